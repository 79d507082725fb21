#pragma once

#include <map>
#include <memory>

#include "Engine/Render/GpuKey.h"

namespace Engine::Gl {

/// The GPU's copies of meshes or textures, each kept as long as its original lives.
template <class Copy>
class GpuCache {
 public:
  /// The arguments make the copy when there is none yet.
  template <class... Args>
  Copy& Get(const GpuKey& key, const Args&... args) {
    return _copies.try_emplace(key.Token(), args...).first->second;
  }

  Copy* Find(const GpuKey& key) {
    const auto entry = _copies.find(key.Token());
    return entry == _copies.end() ? nullptr : &entry->second;
  }

  void DropOrphans() {
    std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
  }

 private:
  std::map<std::weak_ptr<void>, Copy, std::owner_less<>> _copies;
};

}  // namespace Engine::Gl
