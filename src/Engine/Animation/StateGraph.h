#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

enum class ParameterType { Float, Int, Bool, Trigger };

/// An input of a controller. Whatever its type, its value is kept as a number.
struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
};

/// A way from one state to another, taken when all its conditions hold.
struct AnimatorTransition {
  struct Condition {
    enum class Test { Greater, Less, Equal, Unequal };

    std::size_t parameter = 0;
    Test test = Test::Unequal;
    float value = 0;
  };

  std::size_t to = 0;
  std::vector<Condition> conditions;
  bool hasTrigger = false;
  std::optional<float> after;  ///< The normalised time that the old state must have reached.
  float fade = 0;              ///< Seconds.
};

/// A clip, how it is played and where to go from it.
struct AnimatorState {
  std::string name;
  int hash = 0;
  std::size_t clip = 0;
  float speed = 1;
  std::optional<std::size_t> speedParameter;   ///< Multiplies the speed.
  std::optional<std::size_t> offsetParameter;  ///< Shifts the clip by a share of its length.
  bool isFinal = false;                        ///< The graph's `any` transitions do not leave it.
  std::vector<AnimatorTransition> transitions;
};

/// The states of one layer. The first is where it starts.
struct StateGraph {
  std::string name;
  LayerBlend blend = LayerBlend::Override;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> any;
};

/// A number that stands for a state of a layer, the same in every run.
constexpr int StateHash(std::string_view layer, std::string_view state) {
  std::uint32_t hash = 2166136261;  // FNV-1a.
  for (const std::string_view text : {layer, std::string_view("."), state}) {
    for (const char letter : text) {
      hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619;
    }
  }
  return static_cast<int>(hash);
}

/// The index of the entry with that name.
template <class T>
std::optional<std::size_t> FindNamed(const std::vector<T>& entries, std::string_view name) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace Engine
