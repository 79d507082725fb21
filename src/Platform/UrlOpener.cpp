/*
 * Hands a link to the platform's Launch only if it begins with one of three schemes, in any letter
 * case, and holds no control character. A refused link gives false, and the log entry leaves out
 * its text.
 */
#include "Platform/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "Engine/Core/Log.h"

namespace Platform {
namespace {

constexpr std::array<std::string_view, 3> kAllowedPrefixes = {"http://", "https://", "mailto:"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerCasePrefix) {
  const auto toLower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(text.substr(0, lowerCasePrefix.size()), lowerCasePrefix, {}, toLower);
}

bool IsAllowed(std::string_view url) {
  const auto isControl = [](unsigned char letter) { return std::iscntrl(letter) != 0; };
  const auto isPrefix = [url](std::string_view prefix) {
    return StartsWithIgnoringCase(url, prefix);
  };
  return std::ranges::any_of(kAllowedPrefixes, isPrefix) && std::ranges::none_of(url, isControl);
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
  if (IsAllowed(url)) return Launch(url);
  Engine::Log::Error("Refused to open a link that is not http, https or mailto");
  return false;
}

}  // namespace Platform
