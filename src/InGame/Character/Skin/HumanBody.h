#pragma once

#include "InGame/Character/Skin/Wounds.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Ravelin::InGame {

class SkinnedMeshEjector;

/// How a human body, living or not, takes hits and dies: it shakes, bleeds, comes apart and sinks.
/// A part of the zombies' and the survivors' skins.
class HumanBody {
 public:
  void Describe(Fields& fields);
  void Init(Transform& skin);

  void TakeHit(Ref<SceneObject> causer) const { _wounds.TakeHit(causer); }
  /// Calls back once the body has sunk.
  void BeginDeath(Ref<SceneObject> causer, Callback<> onCompleted) const;
  /// After the body has turned to its killer, so that the pieces fly away from that one.
  void EjectParts() const;

 private:
  Ref<MeshRenderer> _shadow;
  Ref<SkinnedMeshEjector> _skinnedMeshEjector;
  Wounds _wounds{/*shakeStrength=*/0.4f};
  float _deathDuration = 0.5f;
  float _disolveDelay = 1;
  float _disolveHeight = -1;
  bool _shouldEjectParts = false;

  Ref<Transform> _skin;
};

/// A skin of the given family with a human body.
template <class Family>
class HumanSkinView : public Family {
 public:
  void Describe(Fields& fields) override {
    Family::Describe(fields);
    _body.Describe(fields);
  }

  void Init() override {
    _body.Init(this->GetTransform());
    Family::Init();
  }

  void SetVelocity(Vec3 velocity) override { this->SetWalkSpeed(velocity); }

  void PlayDamageEffect(Ref<SceneObject> causer) override {
    Family::PlayDamageEffect(causer);
    _body.TakeHit(causer);
  }

  void PlayDeathEffect(Ref<SceneObject> causer, Callback<> onCompleted) override {
    _body.BeginDeath(causer, std::move(onCompleted));
    Family::PlayDeathEffect(causer, nullptr);
    _body.EjectParts();
  }

 private:
  HumanBody _body;
};

}  // namespace Ravelin::InGame
