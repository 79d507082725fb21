#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Engine/Core/SceneHeap.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

std::uintptr_t Address(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

class SceneHeapTest : public EngineTest {};

/// Ends a test's own process, with what failed in it on the error stream, where the test that
/// started the process shows it.
[[noreturn]] void ExitWithTheFailures() {
  const testing::TestResult& result =
      *testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int i = 0; i < result.total_part_count(); ++i) {
    const testing::TestPartResult& part = result.GetTestPartResult(i);
    if (part.failed())
      std::fprintf(stderr, "%s:%d: %s\n", part.file_name(), part.line_number(), part.message());
  }
  std::_Exit(result.Failed() ? 1 : 0);
}

// The heap belongs to the process and keeps what it was given back, so blocks that earlier tests
// freed would be handed out first. How fresh blocks are laid out is looked at in a process of its
// own: the "threadsafe" style runs the test again in a new one, for just this statement.
TEST_F(SceneHeapTest, ObjectsMadeInTurnLieSideBySideAndAFreedBlockIsUsedAgain) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "Under the address sanitizer every block comes from the ordinary heap";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto inAFreshProcess = [&] {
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
    ExitWithTheFailures();
  };
  EXPECT_EXIT(inAFreshProcess(), testing::ExitedWithCode(0), "");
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
