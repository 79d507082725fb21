#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Resources/Content.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A tree of objects described by a content file, ready to be instantiated any number of times.
/// As a field it is written as its path. docs/content/templates.md has the format.
class Template {
 public:
  /// Turns a file of another format into a template's text.
  using Translator = Data (*)(const ContentFile& file);

  Template() = default;
  /// Empty when there is no such file. A file with a mistake throws a `ContentError`.
  static Template Load(std::string_view path);
  /// Lets the files below a folder serve as templates. Returns true, to initialise a static with.
  static bool AddTranslator(std::string_view folder, Translator translator);

  explicit operator bool() const { return static_cast<bool>(_root); }
  bool operator==(const Template&) const = default;

  /// The objects that instances are copied from. They never wake, and must not be changed.
  const SceneObject& Root() const { return *_root; }
  /// Of the root; empty for an empty template.
  template <class T>
  Ref<T> GetComponent() const {
    return _root ? _root->GetComponent<T>() : nullptr;
  }

 private:
  explicit Template(Ref<SceneObject> root) : _root(root) {}

  Ref<SceneObject> _root;
};

void ReadValue(const Data& data, Template& value);

}  // namespace Engine
