/*
 * Appends fixed paths to the host from the settings; each path starts with a slash, so the host
 * must not end in one.
 */
#include "Shared/Utility/Global/GlobalWord.h"

#include "Platform/Services.h"
#include "Platform/Settings.h"

namespace Ravelin::GlobalWord {

std::string TermsURL() { return Platform::Get().settings.policyHost + "/rvl/terms.html"; }

std::string PrivacyPolicyURL() { return Platform::Get().settings.policyHost + "/rvl/privacy.html"; }

const std::string& AttributionApiKey() { return Platform::Get().settings.attributionKey; }

}  // namespace Ravelin::GlobalWord
