/*
 * Wraps a YAML node together with its file, so that a complaint about any value can name the file
 * and line. Load makes the root, and Find, Require, Items and Entries hand the file on to the
 * nodes they return. Wrong types, missing fields and numbers out of range all end in a
 * RecipeError.
 */
#include "Synth/RecipeNode.h"

#include <fmt/format.h>

#include <algorithm>

namespace Synth {

RecipeNode::RecipeNode(const YAML::Node& node, std::filesystem::path file)
    : _node(node), _file(std::move(file)) {}

RecipeNode RecipeNode::Load(const std::filesystem::path& file) {
  try {
    return {YAML::LoadFile(file), file};
  } catch (const YAML::BadFile&) {
    throw RecipeError(fmt::format("{}: cannot be read", file.string()));
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0.
    throw RecipeError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
  }
}

void RecipeNode::Allow(std::initializer_list<std::string_view> fields) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(fields, key.Text()) == fields.end()) {
      key.Fail(fmt::format("unknown field '{}'; known: {}", key.Text(), fmt::join(fields, ", ")));
    }
  }
}

std::optional<RecipeNode> RecipeNode::Find(const std::string& field) const {
  if (!IsMap()) Fail("expected a map");
  // The node is const here, so looking up a missing field does not insert it.
  if (const YAML::Node child = _node[field]) return RecipeNode(child, _file);
  return std::nullopt;
}

RecipeNode RecipeNode::Require(const std::string& field) const {
  if (auto child = Find(field)) return *child;
  // Fail always throws, so nothing needs to be returned after it.
  Fail(fmt::format("missing field '{}'", field));
}

std::vector<RecipeNode> RecipeNode::Items() const {
  if (!_node.IsSequence()) Fail("expected a list");
  std::vector<RecipeNode> items;
  for (const auto& item : _node) {
    items.push_back({item, _file});
  }
  return items;
}

std::vector<std::pair<RecipeNode, RecipeNode>> RecipeNode::Entries() const {
  if (!IsMap()) Fail("expected a map");
  std::vector<std::pair<RecipeNode, RecipeNode>> entries;
  for (const auto& entry : _node) {
    entries.emplace_back(RecipeNode(entry.first, _file), RecipeNode(entry.second, _file));
  }
  return entries;
}

std::string RecipeNode::Text() const {
  if (!_node.IsScalar()) Fail("expected a text");
  return _node.Scalar();
}

float RecipeNode::Number(Range range) const {
  float value = 0;
  const bool isNumber = YAML::convert<float>::decode(_node, value);
  // A NaN fails both comparisons and is rejected as well.
  if (isNumber && value >= range.min && value <= range.max) return value;
  Fail(fmt::format("expected a number from {} to {}", range.min, range.max));
}

// The fallback is not checked against the range, so it can mark absence: `loop` allows 0.1 and up
// but falls back to 0.
float RecipeNode::Number(const std::string& field, Range range, float fallback) const {
  const auto child = Find(field);
  return child ? child->Number(range) : fallback;
}

void RecipeNode::Fail(std::string_view problem) const {
  const int line = std::max(_node.Mark().line, 0) + 1;
  throw RecipeError(fmt::format("{}:{}: {}", _file.string(), line, problem));
}

}  // namespace Synth
