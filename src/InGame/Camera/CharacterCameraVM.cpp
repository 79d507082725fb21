/*
 * Ties the camera's model to the scene in a loop. In each late frame the rig's position goes into
 * the model, which moves it towards its aim, and the published result is put back on the rig. The
 * camera itself is placed on the rig in Init, from named parameters.
 */
#include "InGame/Camera/CharacterCameraVM.h"

#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

namespace {

Vec3 ReadAxes(std::string_view stem) {
  const auto read = [stem](char axis) {
    // The stem "camera_pos" and the axis x ask for "camera_pos_x".
    return ParameterService::I().GetParam(fmt::format("{}_{}", stem, axis));
  };
  return {read('x'), read('y'), read('z')};
}

}  // namespace

REGISTER_COMPONENT(CharacterCameraVM);

void CharacterCameraVM::Describe(Fields& fields) {
  ActorCamera::Describe(fields);
  fields("_interpSpeed", _interpSpeed);
  fields("_lookTargetBlendScale", _lookTargetBlendScale);
}

void CharacterCameraVM::Init(std::shared_ptr<CharacterCameraModel> model) {
  _camera->GetTransform().SetLocalPosition(ReadAxes("camera_pos"));
  _camera->GetTransform().SetLocalEulerAngles(ReadAxes("camera_rot"));
  ActorCamera::Init(std::move(model));
  // These go through _prop, so they must follow the base Init, which takes the model. They replace
  // the model's own defaults.
  _prop->SetInterpSpeed(_interpSpeed);
  _prop->SetLookTargetBlendScale(_lookTargetBlendScale);
}

void CharacterCameraVM::Bind() {
  _prop->Position().Subscribe(this,
                              [this](Vec3 position) { GetTransform().SetPosition(position); });
}

void CharacterCameraVM::SetEvent() {
  EveryLateFrame([this] { _prop->UpdateTransform(GetTransform().Position()); });
}

}  // namespace Ravelin::InGame
