/*
 * Turns data into anchors and alignments. Both go through one table of names and also accept a
 * point written as a list; an anchor can be a map of its two corners as well.
 */
#include "Engine/Ui/Anchor.h"

#include <span>
#include <vector>

#include "Engine/Resources/Fields.h"

namespace Engine {
namespace {

struct NamedAnchor {
  std::string_view name;
  Anchor anchor;
};

// An alignment may use just this many entries from the front of the table, so a new point must go
// among them and raise the count.
constexpr size_t kPointCount = 9;
/// The points come first.
constexpr NamedAnchor kNamedAnchors[] = {
    {"top-left", Anchor::At({0, 1})},
    {"top", Anchor::At({0.5f, 1})},
    {"top-right", Anchor::At({1, 1})},
    {"left", Anchor::At({0, 0.5f})},
    {"center", Anchor::Center()},
    {"right", Anchor::At({1, 0.5f})},
    {"bottom-left", Anchor::At({0, 0})},
    {"bottom", Anchor::At({0.5f, 0})},
    {"bottom-right", Anchor::At({1, 0})},
    {"stretch", Anchor::Stretch()},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

// A list is read as a point, anything else as one of the names in `choices`.
Anchor ReadNameOrPoint(const Data& data, std::span<const NamedAnchor> choices) {
  if (data.IsList()) return Anchor::At(Read<Vec2>(data));

  std::vector<std::string_view> names;
  for (const NamedAnchor& choice : choices) {
    names.push_back(choice.name);
  }
  // The names were gathered in the order of `choices`, so the index of the name is also that of
  // its anchor.
  return choices[ReadChoice(data, names)].anchor;
}

}  // namespace

void ReadValue(const Data& data, Anchor& anchor) {
  if (!data.IsMap()) {
    anchor = ReadNameOrPoint(data, kNamedAnchors);
    return;
  }
  Fields fields;
  fields.Required("min", anchor.min);
  fields.Required("max", anchor.max);
  fields.Read(data, data.Entries());
}

void ReadValue(const Data& data, Alignment& alignment) {
  // For a point `min` and `max` are equal, so either is the fraction: `top-right` gives (1, 1).
  alignment.fraction = ReadNameOrPoint(data, std::span(kNamedAnchors).first(kPointCount)).min;
}

}  // namespace Engine
