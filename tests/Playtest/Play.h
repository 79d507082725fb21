#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Playtest/Interpreter.h"

namespace Playtest {

/// Runs a piece of script on a test's app, for tests that must also reach into the game.
inline testing::AssertionResult Play(Ravelin::SimulatedApp& app, const std::string& script) {
  std::istringstream lines(script);
  if (Interpreter(app, /*seed=*/1).RunPart(lines, "script")) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the script failed; its line is printed above";
}

}  // namespace Playtest
