/*
 * Looks up keys while noting each one, so that a misspelt key fails instead of being ignored.
 */
#include "Engine/Render/Model/ModelEntry.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

const Data* ModelEntry::Find(std::string_view key) {
  // Noted even when the key is absent, since the list also tells the author what the entry takes.
  if (std::ranges::find(_asked, key) == _asked.end()) _asked.push_back(key);
  return _data.Find(key);
}

const Data& ModelEntry::Require(std::string_view key) {
  Find(key);
  return _data[key];
}

int ModelEntry::GetCount(std::string_view key, int fallback, int least, int most) {
  const int count = Get(key, fallback);
  if (count < least || count > most) {
    // The error is placed at the key's value, so a fallback has to lie within the limits itself.
    Require(key).Fail(fmt::format("must be from {} to {}", least, most));
  }
  return count;
}

float ModelEntry::GetLength(std::string_view key, float fallback) {
  const float length = Get(key, fallback);
  if (length < 0) Require(key).Fail("must not be negative");
  return length;
}

// Call it after the last lookup, or valid keys are refused.
void ModelEntry::RefuseOtherKeys() const {
  for (const Data& value : _data.Entries()) {
    if (std::ranges::find(_asked, value.Key()) != _asked.end()) continue;
    value.Fail(fmt::format("unknown key; this entry takes {}", fmt::join(_asked, ", ")));
  }
}

}  // namespace Engine
