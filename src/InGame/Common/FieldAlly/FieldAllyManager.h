#pragma once

#include "InGame/Common/FieldAlly/FieldAllyManagerModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

class AllyVM;

/// The allies placed below it. They are hidden until the base camp moves; then they come out to
/// see it off, and walk to their own places.
class FieldAllyManager final : public VM<FieldAllyManagerModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<FieldAllyManagerModel> model) override;

  /// Shows them in a crowd at the entry point.
  void SpawnAllies();
  /// Sends each to a spot near the position, and from there to its own place.
  void PlayAlliesEnteringAnimation(Vec3 gatePosition);
  void ShowAllies() const { SetAlliesActive(true); }
  void HideAllies() const { SetAlliesActive(false); }

 private:
  /// An ally with what the manager knows of it. The ally may have died.
  struct Member {
    Ref<AllyVM> Ally;
    std::shared_ptr<AllyModel> Prop;
    /// Where it stood before it was first put into the crowd.
    std::optional<Vec3> OriginalPosition;
  };

  void SetAlliesActive(bool isActive) const;
  void SendOutAndBack(const Member& member, Vec3 meetingPoint) const;
  Vec3 RandomOffset() const;

  Ref<Transform> _enterBeginPosition;
  float _spawnRadius = 1;
  std::vector<Member> _allies;
};

}  // namespace Ravelin::InGame
