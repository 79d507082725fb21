#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Resources/Fields.h"

namespace Engine {

/// A map in a model file. It notes the keys that are asked for, so that the rest can be refused.
/// Keys are kept as views, and must outlive it.
class ModelEntry {
 public:
  explicit ModelEntry(const Data& data) : _data(data) {}

  const Data& GetData() const { return _data; }

  const Data* Find(std::string_view key);
  const Data& Require(std::string_view key);

  template <class T>
  T Get(std::string_view key, T fallback) {
    if (const Data* data = Find(key)) Read(*data, fallback);
    return fallback;
  }
  int GetCount(std::string_view key, int fallback, int least, int most);
  /// A number that is not negative.
  float GetLength(std::string_view key, float fallback);

  /// Fails at the first key that was never asked for.
  void RefuseOtherKeys() const;

 private:
  const Data& _data;
  std::vector<std::string_view> _asked;
};

/// N numbers, or one for all of them, each above zero.
template <int N>
glm::vec<N, float> ReadSize(const Data& data) {
  const auto size = Read<glm::vec<N, float>>(data);
  if (!glm::all(glm::greaterThan(size, glm::vec<N, float>(0)))) data.Fail("a size must be above 0");
  return size;
}

}  // namespace Engine
