// Every test must leave the process as it found it, so that the tests of one program pass in any
// order and in one run, not only each in a process of its own. After each test this checks what a
// test could most easily leave behind for the next, and fails the test that did.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneHeap.h"
#include "Engine/Core/Singleton.h"

namespace Engine {
namespace {

std::vector<std::string> Environment() {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    variables.emplace_back(*variable);
  }
  std::ranges::sort(variables);
  return variables;
}

std::vector<std::string> Difference(const std::vector<std::string>& from,
                                    const std::vector<std::string>& to) {
  std::vector<std::string> missing;
  std::ranges::set_difference(from, to, std::back_inserter(missing));
  return missing;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    joined += "\n  " + line;
  }
  return joined;
}

class CleanSlate : public testing::EmptyTestEventListener {
  struct Slate {
    std::size_t singletons = SingletonBase::Count();
    std::size_t sceneHeap = SceneHeap::BytesInUse();
    std::vector<std::string> environment = Environment();
    std::filesystem::path folder = std::filesystem::current_path();
    /// The zone in which the C library gives local times.
    std::string zone = std::string(tzname[0]) + " " + tzname[1];
  };

  void OnTestStart(const testing::TestInfo& /*test*/) override {
    // The game silences its log for the rest of the process; each test starts with it on, as in a
    // new process.
    Log::SetEnabled(true);
    _before = Slate();
  }

  void OnTestEnd(const testing::TestInfo& /*test*/) override {
    const Slate after;
    EXPECT_EQ(after.singletons, _before.singletons)
        << "engine singletons outlived the test, and the next would find them: only use the engine "
           "within a Runtime, as TestEngine and TestApp do";
    EXPECT_EQ(after.sceneHeap, _before.sceneHeap) << "scene objects outlived the test";
    EXPECT_TRUE(after.environment == _before.environment)
        << "the test changed the environment; it lost:"
        << Joined(Difference(_before.environment, after.environment))
        << "\nand gained:" << Joined(Difference(after.environment, _before.environment));
    EXPECT_EQ(after.folder, _before.folder) << "the test changed the working folder";
    EXPECT_EQ(after.zone, _before.zone) << "the test changed the time zone";
  }

  Slate _before;
};

// Runs before the test program's main, so that it watches every test.
[[maybe_unused]] const bool kWatching = [] {
  // Until it is first asked, the C library names no zone; the first to ask would seem to change it.
  tzset();
  testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
  return true;
}();

}  // namespace
}  // namespace Engine
