#pragma once

#include <string>

/// The texts that the framework needs before, or without, master data.
namespace Ravelin::GlobalWord {

/// Leaves one end of a dated term open.
inline constexpr const char* MasterNone = "none";

inline constexpr const char* FailDownloadMasterdataTitle = "Error";
inline constexpr const char* FailDownloadMasterdataWord = "Network is unstable...";
inline constexpr const char* ForceUpdateTitle = "Notice";
inline constexpr const char* ForceUpdateDesc = "Please update to the latest version from the store";
inline constexpr const char* ConfirmationOfTermsPopupDescription =
    "You can start playing if you agree to the following items.";

// These follow from the settings.
std::string TermsURL();
std::string PrivacyPolicyURL();
const std::string& AttributionApiKey();

}  // namespace Ravelin::GlobalWord
