/*
 * Builds URL text: a time parameter joined with & or ?, depending on whether the address has a
 * query, and percent-encoding byte by byte.
 */
#include "Shared/Utility/QMUtil.h"

#include <fmt/format.h>

#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin::QMUtil {

std::string GetTimeStampUrl(const std::string& url) {
  const bool hasQuery = url.find('?') != url.npos;
  return fmt::format("{}{}t={}", url, hasQuery ? '&' : '?', QMTimeUtil::GetNow());
}

std::string EscapeUrl(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char c : text) {
    if (kUnreserved.find(c) != kUnreserved.npos) {
      escaped += c;
    } else {
      // The cast keeps bytes above 127 from being negative: é in UTF-8 becomes %C3%A9.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace Ravelin::QMUtil
