#include "Engine/Core/Singleton.h"

namespace Engine {
namespace {

struct Entry {
  std::unique_ptr<SingletonBase> singleton;
  void (*forget)();
};

[[clang::no_destroy]] constinit std::vector<Entry> entries;

}  // namespace

void SingletonBase::Keep(std::unique_ptr<SingletonBase> singleton, void (*forget)()) {
  entries.push_back({std::move(singleton), forget});
}

std::size_t SingletonBase::Count() { return entries.size(); }

void SingletonBase::DestroyAll() {
  // All fall silent before any is destroyed, so no callback or task meets a missing one.
  for (std::size_t i = entries.size(); i-- > 0;) {
    entries[i].singleton->EndLifetime();
  }
  while (!entries.empty()) {
    Entry entry = std::move(entries.back());
    entries.pop_back();
    entry.singleton.reset();
    entry.forget();
  }
}

}  // namespace Engine
