#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// An actor that the player controller can possess. An input comes twice: as read, and turned by
/// the camera's heading.
class IControllable {
 public:
  virtual ~IControllable() = default;

  virtual SceneObject& gameObject() const = 0;
  virtual Transform& transform() const = 0;
  virtual void OnPossessed() {}
  virtual void OnUnPossessed() {}
  virtual void OnMoveInput(Vec3 /*inputAxis*/, Vec3 /*relativeInputAxis*/) {}
  virtual void OnLookInput(Vec3 /*inputAxis*/, Vec3 /*relativeInputAxis*/) {}
};

}  // namespace Ravelin::InGame
