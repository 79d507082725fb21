/*
 * Hands out a copy of the version text held in the platform settings.
 */
#include "Shared/Utility/QMAppVersion.h"

#include "Platform/Services.h"
#include "Platform/Settings.h"

namespace Ravelin::QMAppVersion {

std::string GetAppVersion() { return Platform::Get().settings.appVersion; }

}  // namespace Ravelin::QMAppVersion
