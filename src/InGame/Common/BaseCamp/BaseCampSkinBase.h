#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class FenceGate;
class PartsSelector;

/// The base camp's building, which grows with its level.
class BaseCampSkinBase : public Component {
 public:
  void Describe(Fields& fields) override;
  virtual void Init() {}
  void SetLevel(int level) const;

 private:
  Ref<PartsSelector> _partsSelector;
};

/// A building with a door, which the intro shuts behind its runner.
class ShelterDoorSkin final : public BaseCampSkinBase {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  const Ref<FenceGate>& GetFenceGate() const { return _fenceGate; }

 private:
  Ref<FenceGate> _fenceGate;
};

}  // namespace Ravelin::InGame
