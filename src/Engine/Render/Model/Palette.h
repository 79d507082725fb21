#pragma once

#include <map>
#include <string>

#include "Engine/Core/Color.h"

namespace Engine {

class Data;

/// Colours by name.
class Palette {
 public:
  /// Reads "#rrggbb", "#rrggbbaa" or a name, each with an optional "*brightness".
  Color Read(const Data& data) const;

  /// Reads a map of names to colours, which may use this palette's names and those before them.
  /// Where `overrides` has the same name, its colour is taken.
  Palette ReadNames(const Data& data, const Palette& overrides = {}) const;

  /// This palette, with the other's colours added or put in place of its own.
  Palette With(const Palette& other) const;

 private:
  std::map<std::string, Color, std::less<>> _colors;
};

/// Scales red, green and blue.
Color Brightened(const Color& color, float factor);

}  // namespace Engine
