#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Color32.h"
#include "Engine/Ui/Edges.h"

namespace Engine {

struct ContentFile;

/// An SVG picture, which is rasterised at whatever size it is shown.
class Sprite {
 public:
  static constexpr std::string_view kExtension = ".svg";
  static std::shared_ptr<Sprite> Load(const ContentFile& file);

  /// As the game names it: "BuildIn/Sprites/Icons/Coin".
  const std::string& Path() const { return _path; }
  /// The `width` and `height` of the file, in canvas units.
  Vec2 Size() const { return _size; }
  /// From `data-border="left bottom right top"`: the rim that does not stretch.
  const Edges& Border() const { return _border; }
  bool IsSliced() const { return _border.Total() != Vec2(0); }
  /// The same for sprites with the same drawing.
  size_t Fingerprint() const { return _fingerprint; }

  /// With the rows from the top down.
  std::vector<Color32> Rasterize(glm::ivec2 pixels) const;

 private:
  std::string _path;
  /// What is inside the root element.
  std::string _drawing;
  Vec2 _size;
  /// Left, top, width and height, in the drawing's own units.
  Vec4 _viewBox;
  Edges _border;
  size_t _fingerprint = 0;
};

}  // namespace Engine
