#include "Shared/Utility/Extention/ColorExtensions.h"

#include <algorithm>

#include "Engine/Core/Math.h"

namespace Ravelin::ColorExtensions {

using namespace Engine;

namespace {

// The wheel has six sectors, from red over yellow, green, cyan, blue and magenta.
constexpr float kSectors = 6;
constexpr float kDegreesPerSector = 60;

struct Hsv {
  float hue = 0;  ///< In degrees, of any turn.
  float saturation = 0;
  float value = 0;
};

Hsv ToHsv(Color color) {
  const auto [least, most] = std::minmax({color.r, color.g, color.b});
  const float chroma = most - least;
  float sector = Ratio(color.r - color.g, chroma) + 4;
  if (most == color.r) {
    sector = Ratio(color.g - color.b, chroma);
  } else if (most == color.g) {
    sector = Ratio(color.b - color.r, chroma) + 2;
  }
  return {sector * kDegreesPerSector, Ratio(chroma, most), most};
}

Color ToColor(Hsv hsv) {
  // Each channel follows the same ramp round the wheel, from its own starting sector.
  const auto channel = [hsv](float start) {
    const float sector = Repeat(start + hsv.hue / kDegreesPerSector, kSectors);
    return hsv.value * (1 - hsv.saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

Color LerpHSV(Color from, Color to, float t) {
  const Hsv a = ToHsv(from);
  const Hsv b = ToHsv(to);
  // Between opposite hues this turns forward.
  const float turn = -DeltaAngle(b.hue, a.hue);
  return ToColor({.hue = a.hue + turn * Clamp01(t),
                  .saturation = Lerp(a.saturation, b.saturation, t),
                  .value = Lerp(a.value, b.value, t)});
}

}  // namespace Ravelin::ColorExtensions
