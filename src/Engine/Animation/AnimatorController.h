#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/StateGraph.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

/// Clips and the states that play them, shared by all animators that use the same file.
/// docs/content/animation.md has the format.
struct AnimatorController {
  static constexpr std::string_view kExtension = ".yaml";
  static std::shared_ptr<AnimatorController> Load(const ContentFile& file);

  explicit AnimatorController(const Data& data);

  std::vector<AnimatorParameter> parameters;
  std::vector<PoseChannel> channels;
  /// The first moves nothing, and serves the states without a clip.
  std::vector<AnimationClip> clips;
  std::vector<StateGraph> layers;

 private:
  /// What was written, with what it extends merged in; kept for controllers that extend this one.
  struct Source {
    std::vector<Data> parameters;
    std::vector<Data> clips;
    std::vector<Data> states;
    Data any;
    std::vector<Data> layers;
  };

  static Source ReadSource(const Data& data);

  Source _source;
};

/// As a field, a controller is its path, or is written out in place.
void ReadValue(const Data& data, Resource<AnimatorController>& controller);

}  // namespace Engine
