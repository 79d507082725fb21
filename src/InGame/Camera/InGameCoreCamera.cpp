/*
 * Sets up the camera by having its detector subscribe to the trigger events that show and hide
 * culled parts.
 */
#include "InGame/Camera/InGameCoreCamera.h"

#include "InGame/Camera/DynamicCullingDetector.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(InGameCoreCamera);

void InGameCoreCamera::Describe(Fields& fields) {
  fields.Required("_dynamicCullingDetector", _dynamicCullingDetector);
}

void InGameCoreCamera::Init() { _dynamicCullingDetector->SetEvent(); }

}  // namespace Ravelin::InGame
