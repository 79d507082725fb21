#pragma once

#include <span>

#include "ContactSheet.h"
#include "Engine/Engine.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Environment.h"
#include "Engine/Render/Window.h"
#include "Engine/Scene/Runtime.h"
#include "PreviewOptions.h"

namespace Preview {

/// Sets models and templates on a lit floor and takes their pictures.
class Studio {
 public:
  explicit Studio(PreviewOptions options);

  /// Throws when a subject is missing or broken.
  Engine::Texture Shoot();

 private:
  std::vector<std::string> ListSubjects() const;
  void BuildSet();
  /// Instantiates a subject under a stand of its own, and prints its figures.
  Engine::Ref<Engine::SceneObject> Place(const std::string& path, int number);

  void ShootCloseUps(const std::string& path, int number);
  void ShootGameView(std::span<const std::string> paths);
  void ShootScreen(const std::string& path, int number);

  void Aim(const Engine::Vec3& target, float pitch, float distance);
  void Frame(const Engine::Bounds& bounds);
  /// Lets the time pass, taking the film strip's pictures on the way.
  void Film(int number);
  void Advance(float seconds);

  PreviewOptions _options;
  Engine::Runtime _runtime;
  Engine::Window _window;
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Environment> _environment;
  Engine::Ref<Engine::SceneObject> _floor;
  ContactSheet _sheet;
};

}  // namespace Preview
