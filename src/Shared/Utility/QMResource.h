#pragma once

#include <concepts>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Ui/Sprite.h"
#include "Shared/Prelude.h"
#include "Shared/Utility/Global/ResourcesData.h"

namespace Ravelin {

/// Where an asset is said to come from. Every load reads the built-in content all the same.
enum class LoadType { AssetBundle, BuildIn, Encrypt, WorkSpace };

/// A plain text file of the content.
struct TextAsset {
  static constexpr std::string_view kExtension = ".txt";
  static std::shared_ptr<TextAsset> Load(const ContentFile& file) {
    return std::make_shared<TextAsset>(file.ReadBytes());
  }

  std::string text;
};

/// Loads by a path below "BuildIn". The result is empty when nothing of the type lies there.
namespace QMResource {

/// `T` is `Template`, a component class (giving that of a template's root) or a resource type.
template <class T>
auto Load(const std::string& path, LoadType = LoadType::BuildIn) {
  const std::string fullPath = ResourcesData::BuildInPath + ("/" + path);
  if constexpr (std::same_as<T, Template>) {
    return Template::Load(fullPath);
  } else if constexpr (std::derived_from<T, Component>) {
    return Template::Load(fullPath).GetComponent<T>();
  } else {
    return Resources::Load<T>(fullPath);
  }
}

inline Template LoadPrefab(const std::string& path, LoadType loadType = LoadType::BuildIn) {
  return Load<Template>(path, loadType);
}

inline Resource<AudioClip> LoadAudioClip(const std::string& path,
                                         LoadType loadType = LoadType::BuildIn) {
  return Load<AudioClip>(path, loadType);
}

inline Resource<TextAsset> LoadTextAsset(const std::string& path,
                                         LoadType loadType = LoadType::BuildIn) {
  return Load<TextAsset>(path, loadType);
}

inline Resource<Sprite> LoadSprite(const std::string& path, LoadType loadType = LoadType::BuildIn) {
  return Load<Sprite>(path, loadType);
}

}  // namespace QMResource
}  // namespace Ravelin
