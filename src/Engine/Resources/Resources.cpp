/*
 * Loads each resource once and shares it through a cache, whose null entries mark loads in
 * progress and so reveal cycles.
 */
#include "Engine/Resources/Resources.h"

#include <map>

namespace Engine {

struct Resources::Cache : Singleton<Cache> {
  /// Null while a file is being loaded.
  std::map<std::pair<std::string, const Loader*>, Resource<void>> entries;
};

Resource<void> Resources::Load(const Loader& loader, std::string_view path) {
  auto& entries = Cache::I().entries;
  // The loader's address keeps apart two types loaded from the same path.
  const std::pair key(std::string(path), &loader);
  const auto known = entries.find(key);
  if (known != entries.end() && known->second) return known->second;

  const std::optional<ContentFile> file = Content::I().Find(path, loader.extension);
  if (!file) return nullptr;
  if (known != entries.end()) throw ContentError(file->name + ":1: it needs itself, in a cycle");

  // Map references survive the insertions of nested loads.
  Resource<void>& entry = entries[key];
  try {
    entry = loader.load(*file);
  } catch (...) {
    // A null entry left behind would make the next attempt look like a cycle.
    entries.erase(key);
    throw;
  }
  return entry;
}

void Resources::UnloadUnused() {
  // A count of 1 is the cache's own.
  std::erase_if(Cache::I().entries,
                [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace Engine
