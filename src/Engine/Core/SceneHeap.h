#pragma once

#include <cstddef>
#include <new>

namespace Engine {

/// Memory for scene objects and components, which a crowd visits by the thousand in every frame.
/// Blocks of one size class are cut one after another from the same stretch of memory, so that the
/// objects of a crowd, made in turn and visited in that order, lie side by side; the stretches lie
/// in large pages. A freed block is kept for the next of its size; nothing goes back to the system.
///
/// Only for the main thread. Under the address sanitizer every block comes from the ordinary heap,
/// so that a use after free is still caught.
class SceneHeap {
 public:
  static void* Allocate(std::size_t size, std::align_val_t alignment);
  static void Free(void* block, std::size_t size, std::align_val_t alignment) noexcept;
  /// What its live blocks take, beyond what the ordinary heap reports.
  static std::size_t BytesInUse();
};

/// Gives a class, and those that derive from it, their memory from the scene heap.
class SceneHeapAllocated {
 public:
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* block, std::size_t size) noexcept;
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;
};

/// Lets a standard container or `std::allocate_shared` take its blocks from the scene heap.
template <class T>
struct SceneHeapAllocator {
  using value_type = T;

  SceneHeapAllocator() = default;
  template <class U>
  SceneHeapAllocator(const SceneHeapAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) {
    return static_cast<T*>(SceneHeap::Allocate(count * sizeof(T), std::align_val_t{alignof(T)}));
  }
  void deallocate(T* block, std::size_t count) noexcept {
    SceneHeap::Free(block, count * sizeof(T), std::align_val_t{alignof(T)});
  }
  template <class U>
  bool operator==(const SceneHeapAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace Engine
