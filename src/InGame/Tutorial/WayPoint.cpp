/*
 * Passes on the completion of a stay area as the player's arrival; without an area it never
 * reports one.
 */
#include "InGame/Tutorial/WayPoint.h"

#include "InGame/Common/Area/StayArea.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WayPoint);

void WayPoint::Describe(Fields& fields) {
  fields("_stayArea", _stayArea);
  fields("_type", _type);
  fields("_arrowOffset", _arrowOffset);
  fields("_id", _id);
  fields("_targetObject", _targetObject);
}

void WayPoint::Init() {
  // The exchange marks the first call, as a second subscription would report each arrival twice.
  if (std::exchange(_isInitialized, true) || !_stayArea) return;
  _stayArea->Init();
  _stayArea->OnComplete.Subscribe(this, [this] { _onArrived.Emit(); });
}

}  // namespace Ravelin::InGame
