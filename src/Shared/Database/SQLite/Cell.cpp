#include "Shared/Database/SQLite/Cell.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "Shared/Database/Base/DataError.h"

namespace Shared::Database {
namespace {

// This is 2 to the power of 63, the first double too large for int64_t.
constexpr double kInt64Limit = 0x1p63;
// The first double that rounds to an infinite float.
constexpr double kFloatLimit = 0x1.ffffffp127;

[[noreturn]] void Refuse(const Cell& cell, std::string_view wanted) {
  throw DataError(fmt::format("\"{}\" is not {}", ToText(cell), wanted));
}

template <class Number>
Number Parse(const Cell& cell, std::string_view wanted) {
  const std::string text = ToText(cell);
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) Refuse(cell, wanted);

  const char* end = text.data() + text.find_last_not_of(' ') + 1;
  Number number{};
  const auto [stop, error] = std::from_chars(text.data() + first, end, number);
  // The whole text between the outer spaces must be used up: " 12 " gives 12, but "12a" is
  // refused, as is "2.5" when an integer is wanted.
  if (error != std::errc() || stop != end) Refuse(cell, wanted);
  return number;
}

double ToDouble(const Cell& cell) {
  if (std::holds_alternative<std::monostate>(cell)) return 0;
  if (const auto* integer = std::get_if<int64_t>(&cell)) return static_cast<double>(*integer);
  if (const auto* real = std::get_if<double>(&cell)) return *real;
  return Parse<double>(cell, "a number");
}

}  // namespace

int64_t ToInt64(const Cell& cell) {
  if (const auto* integer = std::get_if<int64_t>(&cell)) return *integer;
  if (std::holds_alternative<std::string>(cell)) return Parse<int64_t>(cell, "a whole number");

  // Only nulls, reals and blobs get this far. In the default rounding mode halves go to the even
  // neighbour, so 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(ToDouble(cell));
  // Negating the comparison refuses NaN too, and the test must precede the cast, which is
  // undefined for values out of range.
  if (!(std::abs(rounded) < kInt64Limit)) Refuse(cell, "a 64-bit integer");
  return static_cast<int64_t>(rounded);
}

int ToInt(const Cell& cell) {
  const int64_t integer = ToInt64(cell);
  if (!std::in_range<int>(integer)) Refuse(cell, "a 32-bit integer");
  return static_cast<int>(integer);
}

float ToFloat(const Cell& cell) {
  const double real = ToDouble(cell);
  if (!(std::abs(real) < kFloatLimit)) Refuse(cell, "a finite 32-bit number");
  return static_cast<float>(real);
}

std::string ToText(const Cell& cell) {
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  if (const auto* integer = std::get_if<int64_t>(&cell)) return fmt::to_string(*integer);
  if (const auto* real = std::get_if<double>(&cell)) return fmt::to_string(*real);
  if (std::holds_alternative<Blob>(cell)) throw DataError("a blob stands where a value should");
  return {};
}

double Widen(float value) {
  // Going through the shortest decimal text turns the float 0.1 into the double 0.1, where a plain
  // cast would give 0.10000000149011612.
  const double decimal = ToDouble(fmt::to_string(value));
  // Rounding twice, to a double and then to a float, misses for a very few values.
  return static_cast<float>(decimal) == value ? decimal : value;
}

}  // namespace Shared::Database
