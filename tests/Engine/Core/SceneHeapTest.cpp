#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Engine/Core/SceneHeap.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

std::uintptr_t Address(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

class SceneHeapTest : public EngineTest {};

TEST_F(SceneHeapTest, ObjectsMadeInTurnLieSideBySideAndAFreedBlockIsUsedAgain) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "Under the address sanitizer every block comes from the ordinary heap";
#endif
  std::vector<Ref<SceneObject>> crowd;
  for (int i = 0; i < 4; ++i) {
    crowd.push_back(CreateObject("Walker"));
  }
  const std::uintptr_t stride = Address(crowd[1].Get()) - Address(crowd[0].Get());
  EXPECT_EQ(stride % 64, 0u);
  EXPECT_GE(stride, sizeof(SceneObject));
  EXPECT_LT(stride, sizeof(SceneObject) + 64);
  EXPECT_EQ(Address(crowd[2].Get()) - Address(crowd[1].Get()), stride);
  EXPECT_EQ(Address(crowd[3].Get()) - Address(crowd[2].Get()), stride);

  const void* freed = crowd[1].Get();
  const std::size_t inUse = SceneHeap::BytesInUse();
  Destroy(*crowd[1]);
  Step(1);
  EXPECT_FALSE(crowd[1]);
  EXPECT_EQ(SceneHeap::BytesInUse(), inUse - stride);
  EXPECT_EQ(CreateObject("Newcomer").Get(), freed);
  EXPECT_EQ(SceneHeap::BytesInUse(), inUse);
}

TEST_F(SceneHeapTest, EveryBlockKeepsItsAlignmentWhateverItsSize) {
  struct Case {
    std::size_t size;
    std::size_t alignment;
  };
  for (const Case& c : {Case{1, 8}, Case{64, 64}, Case{65, 16}, Case{4096, 64}, Case{4097, 64},
                        Case{100, 128}, Case{100'000, 256}}) {
    const auto alignment = std::align_val_t{c.alignment};
    std::vector<void*> blocks;
    for (int i = 0; i < 3; ++i) {
      void* block = SceneHeap::Allocate(c.size, alignment);
      EXPECT_EQ(Address(block) % c.alignment, 0u) << c.size << " bytes at " << c.alignment;
      std::memset(block, 0xab, c.size);
      blocks.push_back(block);
    }
    for (void* block : blocks) {
      SceneHeap::Free(block, c.size, alignment);
    }
  }
}

}  // namespace
}  // namespace Engine
