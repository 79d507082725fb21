#include "Engine/Ui/Layout/LayoutQueue.h"

#include <utility>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Ui/UiElement.h"

namespace Engine {
namespace {

/// Each pass settles one level of nesting. Layouts that fight each other must not hang the frame.
constexpr int kMostPasses = 16;

}  // namespace

LayoutQueue::LayoutQueue() {
  FrameLoop::I().Every(Phase::Settle, this, [this] { Flush(); });
}

void LayoutQueue::Flush() {
  for (int pass = 0; pass < kMostPasses && !_waiting.empty(); ++pass) {
    for (const Ref<UiElement>& element : std::exchange(_waiting, {})) {
      if (!element) continue;
      element->_isLayoutRequested = false;
      element->UpdateLayout();
    }
  }
}

void LayoutQueue::Add(UiElement& element) { _waiting.emplace_back(element); }

}  // namespace Engine
