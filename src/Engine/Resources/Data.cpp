/*
 * Parses YAML into a tree of shared nodes, each of which remembers its file, line and key. Parse()
 * lets the Builder copy the parser's tree node by node, checking size and keys as it goes.
 * Afterwards the tree is only read: accessors check the kind of a node first and report a mismatch
 * through Fail(), which adds the position to the message.
 */
#include "Engine/Resources/Data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace Engine {

struct Data::Node {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  int line = 0;
  std::shared_ptr<const std::string> file;
  std::string key;
  std::string text;
  std::vector<Data> children;
};

/// Turns the parser's tree into ours.
class Data::Builder {
 public:
  explicit Builder(std::string file) : _file(std::make_shared<std::string>(std::move(file))) {}

  Data Build(const YAML::Node& source, const std::string& key, int line, int depth) {
    const auto node = std::make_shared<Node>(Node{.line = line, .file = _file, .key = key});
    // Shares the node that is filled in below, so it can already report errors with file, line and
    // key.
    const Data data(node);
    // An alias can hold itself, or multiply a few lines into millions.
    if (depth > kDeepest || ++_count > kMostNodes) data.Fail("nested too deeply or too large");

    // A YAML null matches none of these branches and stays Null.
    if (source.IsScalar()) {
      node->kind = Node::Kind::Scalar;
      node->text = source.Scalar();
    } else if (source.IsSequence()) {
      node->kind = Node::Kind::List;
      for (const YAML::Node& item : source) {
        node->children.push_back(Build(item, key, LineOf(item), depth + 1));
      }
    } else if (source.IsMap()) {
      node->kind = Node::Kind::Map;
      for (const auto& entry : source) {
        // Takes the line of the key, since the value may start further down. The value is built
        // before the checks so that they can blame it by position.
        Data value = Build(entry.second, entry.first.Scalar(), LineOf(entry.first), depth + 1);
        if (!entry.first.IsScalar()) value.Fail("a key must be a plain name");
        // Searches the entries kept so far, so the second of two equal keys is blamed. The cost of
        // a map grows with the square of its size.
        if (data.Find(value.Key())) value.Fail("given twice");
        node->children.push_back(std::move(value));
      }
    }
    return data;
  }

 private:
  static constexpr int kDeepest = 100;
  static constexpr int kMostNodes = 200'000;

  // The parser counts lines from 0.
  static int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

  std::shared_ptr<const std::string> _file;
  int _count = 0;
};

Data::Data() {
  // All empty Data share one node. It needs a file name, even an empty one, because File()
  // dereferences it.
  static const auto nothing = std::make_shared<Node>(Node{.file = std::make_shared<std::string>()});
  _node = nothing;
}

Data Data::Parse(const std::string& text, std::string file) {
  try {
    // The root has an empty key, which Fail() leaves out. A ContentError from the Builder passes
    // the handler below unchanged.
    return Builder(file).Build(YAML::Load(text), "", 1, 0);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

bool Data::IsNull() const { return _node->kind == Node::Kind::Null; }
bool Data::IsScalar() const { return _node->kind == Node::Kind::Scalar; }
bool Data::IsList() const { return _node->kind == Node::Kind::List; }
bool Data::IsMap() const { return _node->kind == Node::Kind::Map; }

const std::string& Data::Text() const {
  // The usual cause of a missing value is a colour whose "#" began a comment.
  if (IsNull()) Fail("expected a value (one that starts with # needs quotes)");
  if (!IsScalar()) Fail("expected a single value");
  return _node->text;
}

std::span<const Data> Data::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return _node->children;
}

std::span<const Data> Data::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
  return _node->children;
}

// The result points into the node's children, so it lasts only while some Data holds that node.
const Data* Data::Find(std::string_view key) const {
  for (const Data& entry : Entries()) {
    if (entry.Key() == key) return &entry;
  }
  return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
  const Data* found = Find(key);
  if (!found) Fail(fmt::format("`{}` is missing", key));
  return *found;
}

const std::string& Data::Key() const { return _node->key; }
const std::string& Data::File() const { return *_node->file; }
int Data::Line() const { return _node->line; }

// Gives, for example, "content/Prefabs/Coin.yaml:3: size: expected a list".
void Data::Fail(std::string_view problem) const {
  const std::string field = Key().empty() ? "" : Key() + ": ";
  throw ContentError(fmt::format("{}:{}: {}{}", File(), Line(), field, problem));
}

}  // namespace Engine
