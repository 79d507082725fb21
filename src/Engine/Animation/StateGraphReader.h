#pragma once

#include <span>
#include <string>

#include "Engine/Animation/StateGraph.h"

namespace Engine {

struct AnimatorController;

/// Reads the layers of a controller whose parameters and clips are known, turning names to indices.
class StateGraphReader {
 public:
  explicit StateGraphReader(const AnimatorController& controller) : _controller(controller) {}

  /// Without states, each clip becomes one.
  StateGraph ReadGraph(std::string name, std::span<const Data> states, const Data& any) const;
  StateGraph ReadLayer(const Data& layer) const;

 private:
  void ReadState(const Data& data, const StateGraph& graph, AnimatorState& state) const;
  AnimatorTransition ReadTransition(const Data& data, const StateGraph& graph) const;
  AnimatorTransition::Condition ReadCondition(const Data& data) const;

  const AnimatorController& _controller;
};

}  // namespace Engine
