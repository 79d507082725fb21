#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Random.h"

/// Small queries over lists.
namespace Ravelin::LinqExt {

/// Consecutive groups of `size`; the last may be shorter. A size of 0 gives none.
template <class T>
std::vector<std::span<const T>> Chunks(const std::vector<T>& items, std::size_t size) {
  std::vector<std::span<const T>> chunks;
  for (std::size_t first = 0; size > 0 && first < items.size(); first += size) {
    chunks.emplace_back(&items[first], std::min(size, items.size() - first));
  }
  return chunks;
}

/// Null for an empty list.
template <class T>
const T* RandomAt(const std::vector<T>& items) {
  if (items.empty()) return nullptr;
  return &items[Engine::Random::Game().Range(0, static_cast<int>(items.size()))];
}

}  // namespace Ravelin::LinqExt
