#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Singleton.h"

namespace Engine {

class UiElement;

/// The elements whose layout is out of date. They are put right at the end of each frame.
class LayoutQueue : public Singleton<LayoutQueue> {
 public:
  LayoutQueue();

  /// Does it now, for code that needs the places of rectangles it has just changed.
  void Flush();

 private:
  friend class UiElement;

  void Add(UiElement& element);

  std::vector<Ref<UiElement>> _waiting;
};

}  // namespace Engine
