#pragma once

#include <vector>

#include "Engine/Core/Singleton.h"

namespace Engine {

class Canvas;

/// The enabled canvases.
class Canvases : public Singleton<Canvases> {
 public:
  /// Back to front, with their layout up to date.
  std::vector<const Canvas*> OnScreen() const;
  std::vector<const Canvas*> InWorld() const;

 private:
  friend class Canvas;

  void Add(const Canvas& canvas);
  void Remove(const Canvas& canvas);
  std::vector<const Canvas*>& ListOf(const Canvas& canvas);

  std::vector<const Canvas*> _onScreen;
  std::vector<const Canvas*> _inWorld;
};

}  // namespace Engine
