#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Template.h"

namespace Engine {

/// The text of one object of a template, with everything that it extends, nests and overrides
/// merged in.
struct Blueprint {
  struct Part {
    /// The last entry that named the component; its key is the class.
    Data source;
    std::vector<Data> fields;
  };

  std::string name;
  /// The files whose top this object is; references written there look no higher.
  std::vector<std::string> rootOf;
  /// `active`, `layer`, `position`, `rotation` and `scale`.
  std::vector<Data> settings;
  std::vector<Part> components;
  std::vector<Blueprint> children;

  /// Null when there is no such file. Each file is parsed once.
  static const Blueprint* Load(std::string_view path);
  static std::vector<std::pair<std::string, Template::Translator>>& Translators();
};

}  // namespace Engine
