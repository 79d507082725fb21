/*
 * Rounds to one decimal before looking for the 0, so 2.96 gives "3.0" and then "3".
 */
#include "Shared/Utility/Extention/StrExt.h"

#include <fmt/format.h>

namespace Ravelin::StrExt {

std::string ToFloatString(float value) {
  const std::string text = fmt::format("{:.1f}", value);
  return text.ends_with('0') ? fmt::format("{:.0f}", value) : text;
}

}  // namespace Ravelin::StrExt
