#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Preview {

/// What the command line asks for; its help text explains each.
struct PreviewOptions {
  std::vector<std::string> subjects;
  std::string output = "preview.png";
  bool isGameView = false;
  bool isScreen = false;
  glm::ivec2 size;

  int angles = 1;
  std::optional<float> yaw;
  std::optional<float> pitch;
  float zoom = 1;
  std::optional<float> extent;
  Engine::Vec3 focus;
  std::string ground = "#8fc46b";

  float time = 0;
  int frames = 1;
  std::string state;
  std::vector<std::pair<std::string, float>> parameters;
};

}  // namespace Preview
