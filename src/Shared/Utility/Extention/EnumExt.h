#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumName.h"
#include "Engine/Core/Random.h"

/// Enumerations as sets of members.
namespace Ravelin::EnumExt {

/// The member with that name or number, if there is one.
template <class T>
std::optional<T> TryParse(std::string_view text) {
  int number = 0;
  const char* const first = text.data();
  const char* const last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, number);
  const bool isNumber = error == std::errc() && end == last;
  return Engine::ParseEnum<T>(isNumber ? Engine::EnumName(static_cast<T>(number)) : text);
}

/// In ascending order.
template <class T>
std::vector<T> GetValues() {
  std::vector<T> members;
  for (const std::string_view name : Engine::kEnumNames<T>) {
    if (const auto member = Engine::ParseEnum<T>(name)) members.push_back(*member);
  }
  return members;
}

template <class T>
int GetLength() {
  return static_cast<int>(GetValues<T>().size());
}

template <class T>
T Random() {
  return GetValues<T>()[Engine::Random::Game().Range(0, GetLength<T>())];
}

}  // namespace Ravelin::EnumExt
