#pragma once

// The names of enumerators, taken from the compiler so that no list of them is written twice.
// This serves every `enum class` whose values lie from 0 to 47.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {
namespace Detail {

template <auto Value>
constexpr std::string_view EnumeratorName() {
  // Ends in "[Value = Space::Enum::Name]", or in "[Value = (Space::Enum)7]" when there is no name.
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  const std::size_t last = text.find_last_of(":)");
  return text[last] == ':' ? text.substr(last + 1) : std::string_view();
}

template <class Enum, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

}  // namespace Detail

/// Indexed by value; empty where no enumerator has that value.
template <class Enum>
inline constexpr auto kEnumNames =
    Detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, 48>());

/// Empty for a value without a name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (std::size_t i = 0; i < kEnumNames<Enum>.size() && !name.empty(); ++i) {
    if (kEnumNames<Enum>[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace Engine
