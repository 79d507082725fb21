#pragma once

#include <memory>
#include <string_view>

#include "Engine/Resources/Content.h"

namespace Engine {

/// A loaded file, shared by all who use it. As a field it is written as its path.
template <class T>
using Resource = std::shared_ptr<const T>;

/// Loads content by path, each file once. A resource type supplies
///
///     static constexpr std::string_view kExtension = ".yaml";
///     static std::shared_ptr<T> Load(const ContentFile& file);
class Resources {
 public:
  /// Null when there is no such file. A file with a mistake throws a `ContentError`.
  template <class T>
  static Resource<T> Load(std::string_view path) {
    static constexpr Loader kLoader{
        T::kExtension, [](const ContentFile& file) -> Resource<void> { return T::Load(file); }};
    return std::static_pointer_cast<const T>(Load(kLoader, path));
  }

  /// Releases the resources that nothing refers to any more.
  static void UnloadUnused();

 private:
  struct Loader {
    std::string_view extension;
    Resource<void> (*load)(const ContentFile&);
  };
  struct Cache;

  static Resource<void> Load(const Loader& loader, std::string_view path);
};

/// Reads a resource from its path; no value means none.
template <class T>
void ReadValue(const Data& data, Resource<T>& resource) {
  resource = data.IsNull() ? nullptr : Resources::Load<T>(data.Text());
  if (!resource && !data.IsNull()) {
    data.Fail("there is no content/" + data.Text() + std::string(T::kExtension));
  }
}

}  // namespace Engine
