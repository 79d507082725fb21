/*
 * Turns an SVG file into a sprite and draws that sprite as pixels at a requested size. Load reads
 * size, view box and border from the root tag, checks them, and keeps the markup inside the root
 * as a string. Rasterize wraps that markup in a new root, has SDL_image draw it and converts the
 * result to RGBA. A missing root, unreadable numbers or a failed drawing throws a ContentError.
 */
#include "Engine/Ui/Sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <sstream>

#include "Engine/Resources/Content.h"

namespace Engine {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The opening tag of an SVG file's root element.
class RootTag {
 public:
  RootTag(std::string_view source, std::string fileName) : _fileName(std::move(fileName)) {
    const size_t start = source.find("<svg");
    const size_t end = source.find('>', start);
    const size_t closing = source.rfind("</svg>");
    // If the opening tag is missing or unfinished, `end` is npos, which is above any position of
    // `closing`, so this one test covers that too.
    if (closing == std::string_view::npos || closing < end) Fail("there is no <svg> element");

    _line += static_cast<int>(std::ranges::count(source.substr(0, start), '\n'));
    _text = source.substr(start, end - start);
    // Numbers looks for a space before a name and reads values split by spaces, so "0,0,64,32" and
    // attributes on lines of their own need this.
    std::ranges::replace_if(_text, [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');
    // A view into `source`, which must outlive this object; Load copies it into the sprite.
    _contents = source.substr(end + 1, closing - end - 1);
  }

  std::string_view Contents() const { return _contents; }

  /// An attribute made of `count` numbers; none when it is absent.
  std::optional<Vec4> Numbers(std::string_view name, int count) const {
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t start = _text.find(opening);
    if (start == std::string::npos) return std::nullopt;

    std::istringstream value(_text.substr(start + opening.size()));
    Vec4 numbers;
    for (int i = 0; i < count; ++i) {
      if (!(value >> numbers[i])) Fail(fmt::format("{} needs {} number(s)", name, count));
    }
    return numbers;
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}", _fileName, _line, problem));
  }

 private:
  std::string _fileName;
  int _line = 1;
  std::string _text;
  std::string_view _contents;
};

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const ContentFile& file) {
  const std::string source = file.ReadBytes();
  const RootTag root(source, file.name);
  const auto viewBox = root.Numbers("viewBox", 4);
  const Vec4 box = viewBox.value_or(Vec4());
  const Vec4 border = root.Numbers("data-border", 4).value_or(Vec4());

  auto sprite = std::make_shared<Sprite>();
  sprite->_path = file.path;
  sprite->_drawing = root.Contents();
  // Size and view box stand in for each other: a lone viewBox of "0 0 64 32" gives a size of 64 by
  // 32, and a lone width and height give a box from the origin.
  sprite->_size = {root.Numbers("width", 1).value_or(Vec4(box.z)).x,
                   root.Numbers("height", 1).value_or(Vec4(box.w)).x};
  sprite->_viewBox = viewBox.value_or(Vec4(0, 0, sprite->_size));
  sprite->_border = {border.x, border.y, border.z, border.w};
  sprite->_fingerprint = std::hash<std::string>()(source);

  // Checks size and box together, since Rasterize divides by the box's width and height.
  const Vec2 least = glm::min(sprite->_size, Vec2(sprite->_viewBox.z, sprite->_viewBox.w));
  if (least.x <= 0 || least.y <= 0) root.Fail("<svg> needs a width and a height, or a viewBox");
  if (sprite->_border.Shrink({{}, sprite->_size}).IsEmpty()) {
    root.Fail("data-border leaves no middle to stretch");
  }
  return sprite;
}

// The translation applies before the scale. With a view box of 10 20 40 40 and 80 by 20 pixels,
// the scale is 2 and 0.5, so the corner (10, 20) lands on (0, 0) and (50, 60) on (80, 20).
std::vector<Color32> Sprite::Rasterize(glm::ivec2 pixels) const {
  // The library would keep the proportions and round the size; a root of our own makes it exact.
  const std::string svg =
      fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                  R"svg(<g transform="scale({2:f} {3:f}) translate({4:f} {5:f})">{6}</g></svg>)svg",
                  pixels.x, pixels.y, static_cast<float>(pixels.x) / _viewBox.z,
                  static_cast<float>(pixels.y) / _viewBox.w, -_viewBox.x, -_viewBox.y, _drawing);
  // The stream reads `svg` in place, so the string has to live until the image is loaded.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const SurfaceHandle surface(IMG_LoadTyped_RW(stream, /*freesrc=*/1, "SVG"), SDL_FreeSurface);
  // The conversion below reads exactly `pixels` from the surface, so any other size must stop
  // here.
  if (!surface || glm::ivec2(surface->w, surface->h) != pixels) {
    throw ContentError(fmt::format("content/{}.svg: cannot be drawn: {}", _path, IMG_GetError()));
  }

  std::vector<Color32> image(static_cast<size_t>(pixels.x) * pixels.y);
  SDL_ConvertPixels(pixels.x, pixels.y, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.data(), pixels.x * int{sizeof(Color32)});
  return image;
}

}  // namespace Engine
