#pragma once

#include <string>
#include <string_view>

#include "Shared/Utility/QMUnlockUtil.h"

/// Odds and ends of the framework.
namespace Ravelin::QMUtil {

using QMUnlockUtil::IsUnlockTargetAppVer;
using QMUnlockUtil::ParseVer;

/// Adds the time to the query, so that no cache on the way answers with an old copy.
std::string GetTimeStampUrl(const std::string& url);

/// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace Ravelin::QMUtil
