// Whatever a template file holds, the loader either builds it or throws ContentError.

#include <cstdint>
#include <string_view>

#include "Engine/Support/TestEngine.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A file is read once by each engine, so every input needs its own.
  const TestEngine engine;
  engine.Write("Fuzzed.yaml", std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    Template::Load("Fuzzed");
  } catch (const ContentError&) {
    // A clear refusal is the right answer to bad input.
  }
  return 0;
}
