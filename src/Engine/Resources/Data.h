#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in a content or settings file. The message names the file, the line and the field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An immutable piece of a parsed YAML file that knows where it was written. Cheap to copy.
/// Asking it for the wrong kind of content throws a `ContentError`.
class Data {
 public:
  /// Nothing, written nowhere.
  Data();
  /// `file` is the name to use in messages.
  static Data Parse(const std::string& text, std::string file);

  /// True for a key without a value.
  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;

  const std::string& Text() const;
  /// The items of a list. Null counts as an empty one.
  std::span<const Data> Items() const;
  /// The values of a map in written order, each with its `Key`. Null counts as an empty one.
  std::span<const Data> Entries() const;
  /// Null when the map has no such key.
  const Data* Find(std::string_view key) const;
  /// The value of a key that must be there.
  const Data& operator[](std::string_view key) const;

  /// The key that this stands under; for the item of a list, that of the list.
  const std::string& Key() const;
  const std::string& File() const;
  int Line() const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Node;
  class Builder;
  explicit Data(std::shared_ptr<const Node> node) : _node(std::move(node)) {}

  std::shared_ptr<const Node> _node;
};

}  // namespace Engine
