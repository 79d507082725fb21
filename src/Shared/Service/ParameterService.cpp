/*
 * Reads a tunable number by its keyword and converts it to int on request.
 */
#include "Shared/Service/ParameterService.h"

#include <algorithm>
#include <limits>

#include "Shared/Database/DBModel.h"

namespace Ravelin {

float ParameterService::GetParam(std::string_view key) const {
  const auto* parameter =
      DBModel::I().Game.Parameter.Find([&](const auto& row) { return row.Keyword == key; });
  return parameter ? parameter->Number : 0;
}

int ParameterService::GetInt(std::string_view key) const {
  using Limits = std::numeric_limits<int>;
  // Casting a float beyond the int range is undefined, so it is clamped first, in double because
  // float cannot hold the largest int exactly.
  return static_cast<int>(std::clamp<double>(GetParam(key), Limits::min(), Limits::max()));
}

}  // namespace Ravelin
