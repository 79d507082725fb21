/*
 * Serves small blocks from per-size free lists and stretches, and passes the rest to the ordinary
 * heap. Allocate first reuses the block of its class that was freed last, then cuts the next one
 * from the class's stretch, and takes a new stretch, or a new run, when that is used up. Blocks
 * carry no header, so Free finds the class from the size and alignment it is given: they must be
 * those of the allocation. All state sits in one Heap without a lock.
 */
#include "Engine/Core/SceneHeap.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

constexpr std::size_t kLine = 64;
/// Blocks above this size come from the ordinary heap.
constexpr std::size_t kLargest = 4096;
/// What one size class takes from a run at a time.
constexpr std::size_t kStretch = std::size_t{64} << 10;
/// A large page.
constexpr std::size_t kRun = std::size_t{2} << 20;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* freed = nullptr;
  std::byte* next = nullptr;
  std::byte* end = nullptr;
};

/// A run aligned to its own size, so that the system can back it with one large page.
std::byte* MapRun() {
  void* mapped =
      mmap(nullptr, 2 * kRun, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<std::byte*>(mapped);
  const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(start) % kRun;
  // With a mapping that starts 0.5 MiB past a boundary, 1.5 MiB go at the head and 0.5 MiB at the
  // tail. The head is always shorter than a run, so the tail is never empty.
  const std::size_t head = misalignment ? kRun - misalignment : 0;
  if (head > 0) munmap(start, head);
  std::byte* run = start + head;
  munmap(run + kRun, kRun - head);
  madvise(run, kRun, MADV_HUGEPAGE);  // Only advice: with small pages it works the same.
  return run;
}

struct Heap {
  std::array<SizeClass, kLargest / kLine> classes;
  std::byte* runNext = nullptr;
  std::byte* runEnd = nullptr;
  std::size_t bytesInUse = 0;

  std::byte* TakeStretch() {
    // Both are null at first, so the first call maps a run. The equality test suffices because a
    // run is exactly 32 stretches.
    if (runNext == runEnd) {
      runNext = MapRun();
      runEnd = runNext + kRun;
    }
    return std::exchange(runNext, runNext + kStretch);
  }
};

Heap& TheHeap() {
  // Blocks may be freed while other statics are torn down, so it is never destroyed.
  [[clang::no_destroy]] static Heap heap;
  return heap;
}

#if __has_feature(address_sanitizer)
constexpr bool kIsOn = false;
#else
constexpr bool kIsOn = true;
#endif

bool IsPooled(std::size_t size, std::align_val_t alignment) {
  return kIsOn && size > 0 && size <= kLargest && static_cast<std::size_t>(alignment) <= kLine;
}

// Sizes 1 to 64 give class 0, 65 gives 1 and 4096 gives 63, the last. A size of 0 would wrap
// around, so IsPooled must have ruled it out.
std::size_t ClassOf(std::size_t size) { return (size - 1) / kLine; }
std::size_t RoundedSize(std::size_t size) { return (ClassOf(size) + 1) * kLine; }

}  // namespace

void* SceneHeap::Allocate(std::size_t size, std::align_val_t alignment) {
  if (!IsPooled(size, alignment)) return ::operator new(size, alignment);
  Heap& heap = TheHeap();
  SizeClass& sizeClass = heap.classes[ClassOf(size)];
  const std::size_t rounded = RoundedSize(size);
  heap.bytesInUse += rounded;
  if (FreeBlock* block = sizeClass.freed) {
    sizeClass.freed = block->next;
    return block;
  }
  // A tail too short for a block is given up: blocks of 192 bytes fit 341 times into a stretch and
  // leave 64 bytes.
  if (!sizeClass.next || sizeClass.next + rounded > sizeClass.end) {
    sizeClass.next = heap.TakeStretch();
    sizeClass.end = sizeClass.next + kStretch;
  }
  return std::exchange(sizeClass.next, sizeClass.next + rounded);
}

void SceneHeap::Free(void* block, std::size_t size, std::align_val_t alignment) noexcept {
  if (!block) return;
  if (!IsPooled(size, alignment)) return ::operator delete(block, size, alignment);
  Heap& heap = TheHeap();
  heap.bytesInUse -= RoundedSize(size);
  SizeClass& sizeClass = heap.classes[ClassOf(size)];
  // The link is written into the freed block itself, which has room since none is smaller than 64
  // bytes.
  sizeClass.freed = new (block) FreeBlock{sizeClass.freed};
}

std::size_t SceneHeap::BytesInUse() { return TheHeap().bytesInUse; }

void* SceneHeapAllocated::operator new(std::size_t size) {
  return SceneHeap::Allocate(size, std::align_val_t{alignof(std::max_align_t)});
}

void* SceneHeapAllocated::operator new(std::size_t size, std::align_val_t alignment) {
  return SceneHeap::Allocate(size, alignment);
}

void SceneHeapAllocated::operator delete(void* block, std::size_t size) noexcept {
  SceneHeap::Free(block, size, std::align_val_t{alignof(std::max_align_t)});
}

void SceneHeapAllocated::operator delete(void* block, std::size_t size,
                                         std::align_val_t alignment) noexcept {
  SceneHeap::Free(block, size, alignment);
}

}  // namespace Engine
