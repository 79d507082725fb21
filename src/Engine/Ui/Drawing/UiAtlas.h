#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Render/Color32.h"

namespace Engine {

class Sprite;
class Texture;

/// Rounds up to one of a few steps, so that what grows or moves is not rasterised anew each frame.
float RoundScaleUp(float scale);

/// Sprites and letters, rasterised at the sizes at which they are shown and packed into one
/// texture, so that a whole screen is one draw call. A full page is left to the meshes that still
/// use it. A picture too large to share a page gets a texture of its own, kept while it is shown:
/// packed, a few of them would fill page after page as they grow in a popup's opening.
class UiAtlas : public Singleton<UiAtlas> {
 public:
  struct Glyph {
    Rect uv;
    /// In pixels from the pen; empty for a space.
    Rect box;
  };

  UiAtlas();

  /// The texture that the latest answer refers to.
  std::shared_ptr<const Texture> Page() const;

  Rect White() const { return _white; }

  /// Where a sprite lies, and on which texture.
  struct Picture {
    Rect uv;
    std::shared_ptr<const Texture> texture;
  };
  /// As `Find`, but a large picture comes on a texture of its own.
  Picture Place(const Sprite& sprite, float scale);
  /// `scale` is the pixels to one unit of the sprite.
  Rect Find(const Sprite& sprite, float scale);
  /// `outline` is in pixels; zero gives the letter itself.
  Glyph Find(char32_t character, int pixelSize, float outline);

 private:
  using Key = std::tuple<size_t, int, int>;

  void TurnPage();
  glm::ivec2 RasterSize(const Sprite& sprite, float scale) const;
  Rect Add(glm::ivec2 size, const std::vector<Color32>& pixels);
  glm::ivec2 Allocate(glm::ivec2 size);

  /// A row of pictures of about one height.
  struct Shelf {
    glm::ivec2 next;
    int height = 0;
  };

  std::shared_ptr<Texture> _page;
  std::vector<Shelf> _shelves;
  Rect _white;
  std::map<Key, Rect> _sprites;
  std::map<Key, Glyph> _glyphs;
  std::map<Key, std::weak_ptr<const Texture>> _loose;
};

}  // namespace Engine
