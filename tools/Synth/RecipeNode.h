#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Synth {

/// A mistake in a recipe. The message starts with its file and line.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The values that a number in a recipe may take.
struct Range {
  float min;
  float max;
};

constexpr Range kFraction{0, 1};
constexpr Range kSeconds{0, 20};
constexpr Range kDecibels{-60, 0};
constexpr Range kAudible{10, 20000};
constexpr Range kPan{-1, 1};

/// A piece of a recipe that knows where it was written.
class RecipeNode {
 public:
  static RecipeNode Load(const std::filesystem::path& file);

  /// Fails unless this is a map that holds none but these fields.
  void Allow(std::initializer_list<std::string_view> fields) const;
  std::optional<RecipeNode> Find(const std::string& field) const;
  RecipeNode Require(const std::string& field) const;

  bool IsMap() const { return _node.IsMap(); }
  std::vector<RecipeNode> Items() const;
  std::vector<std::pair<RecipeNode, RecipeNode>> Entries() const;
  std::string Text() const;
  float Number(Range range) const;
  /// The number in a field, or `fallback` when the field is left out.
  float Number(const std::string& field, Range range, float fallback) const;

  const std::filesystem::path& File() const { return _file; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  RecipeNode(const YAML::Node& node, std::filesystem::path file);

  YAML::Node _node;
  std::filesystem::path _file;
};

}  // namespace Synth
