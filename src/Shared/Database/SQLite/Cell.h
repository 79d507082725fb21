#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Shared::Database {

using Blob = std::vector<uint8_t>;

/// One stored value, in the database's own types; monostate is null.
using Cell = std::variant<std::monostate, int64_t, double, std::string, Blob>;

// The conversions parse numbers given as text and take null as 0 or "". They throw DataError for a
// value that the type cannot hold.

/// Rounds a fraction to the nearest integer, ties to even.
int64_t ToInt64(const Cell& cell);
int ToInt(const Cell& cell);
float ToFloat(const Cell& cell);
std::string ToText(const Cell& cell);

/// The double with the float's decimal digits, so that 0.1f is stored as 0.1.
double Widen(float value);

}  // namespace Shared::Database
