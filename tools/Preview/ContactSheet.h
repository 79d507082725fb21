#pragma once

#include <vector>

#include "Engine/Render/Texture.h"

namespace Preview {

/// Pictures of one size in a grid, each with its subject's number in the corner.
class ContactSheet {
 public:
  void Add(Engine::Texture picture, int number);
  /// A row holds whole subjects, each of `picturesPerSubject`.
  Engine::Texture Compose(int picturesPerSubject) const;

 private:
  struct Cell {
    Engine::Texture picture;
    int number;
  };

  std::vector<Cell> _cells;
};

}  // namespace Preview
