#pragma once

#include <vector>

#include "Engine/Render/Model/ModelEntry.h"

namespace Engine {

enum class LineEnds { Open, Closed };

/// Cuts every corner off once. An open line keeps its ends.
template <class Point>
std::vector<Point> CutCorners(const std::vector<Point>& line, LineEnds ends) {
  const bool isOpen = ends == LineEnds::Open;
  const size_t segments = line.size() - (isOpen ? 1 : 0);
  std::vector<Point> cut;
  for (size_t i = 0; i < segments; ++i) {
    const Point& next = line[(i + 1) % line.size()];
    cut.push_back(isOpen && i == 0 ? line[i] : glm::mix(line[i], next, 0.25f));
    cut.push_back(isOpen && i + 1 == segments ? next : glm::mix(line[i], next, 0.75f));
  }
  return cut;
}

/// Reads the points under a key, and rounds them as often as the entry's `round` says.
template <class Point>
std::vector<Point> ReadPolyline(ModelEntry& entry, std::string_view key, LineEnds ends) {
  constexpr int kMostRounds = 5;
  const Data& data = entry.Require(key);
  auto line = Read<std::vector<Point>>(data);
  line.erase(std::unique(line.begin(), line.end()), line.end());
  if (ends == LineEnds::Open && line.size() < 2) data.Fail("needs at least 2 different points");
  if (ends == LineEnds::Closed && line.size() < 3) data.Fail("needs at least 3 different points");
  for (int rounds = entry.GetCount("round", 0, 0, kMostRounds); rounds > 0; --rounds) {
    line = CutCorners(line, ends);
  }
  return line;
}

}  // namespace Engine
