/*
 * Opens and closes a barrier with two motions in turn, a swing of the gate and then a vertical
 * move of the root. Requests go through SetLowered, which drops repeats, clears the motion under
 * way and starts a new one; an instant request also writes the final height itself. Closing
 * returns to the height measured in Prepare, so that has to be taken before anything here moves
 * the root.
 */
#include "InGame/Common/Gate/GateGroup.h"

#include "Engine/Tween/Tween.h"
#include "InGame/Common/Gate/GateBase.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(GateGroup);

void GateGroup::Describe(Fields& fields) {
  fields("_gateGroupRoot", _gateGroupRoot);
  fields("_gate", _gate);
  fields("_lowerHeight", _lowerHeight);
  fields("_closeDuration", _closeDuration);
  fields("_sound", _sound);
}

void GateGroup::Prepare() {
  // The optional itself marks that this has run, so a standing height of 0 still counts, and a
  // later call cannot take a lowered height for the standing one.
  if (_standingHeight) return;
  if (!_gateGroupRoot) _gateGroupRoot = GetTransform();
  _standingHeight = _gateGroupRoot->LocalPosition().y;
  if (_gate) _gate->Init();
}

void GateGroup::SetLowered(bool isLowered, bool isInstant) {
  Prepare();
  // The flag changes before the motion starts, because Swing and Animate read it to choose their
  // direction.
  if (std::exchange(_isLowered, isLowered) == isLowered) return;
  _motion.Clear();
  _motion.Run(isInstant ? Swing(isInstant) : Animate());
  if (!isInstant) return;
  // With a standing height of 2 and a _lowerHeight of -1, open is 1 and closed is 2.
  const float height = *_standingHeight + (isLowered ? _lowerHeight : 0);
  const Vec3 position = _gateGroupRoot->LocalPosition();
  _gateGroupRoot->SetLocalPosition({position.x, height, position.z});
}

Task GateGroup::Swing(bool isInstant) const {
  if (!_gate) co_return;
  Task swing = _isLowered ? _gate->Open(isInstant) : _gate->Close(isInstant);
  co_await swing;
}

Task GateGroup::Animate() {
  if (const auto audio = QMAudioManager::Instance(); audio && !_sound.empty())
    audio->PlaySE(_sound);
  co_await Swing(/*isInstant=*/false);
  // It sinks by its depth from wherever it stands then, and rises back to where it stood.
  if (_isLowered) {
    co_await Tween::LocalMoveY(_gateGroupRoot, _lowerHeight, _closeDuration).SetRelative();
  } else {
    co_await Tween::LocalMoveY(_gateGroupRoot, *_standingHeight, _closeDuration);
  }
}

}  // namespace Ravelin::InGame
