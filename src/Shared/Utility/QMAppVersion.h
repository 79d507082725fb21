#pragma once

#include <string>

/// The version of the installed app.
namespace Ravelin::QMAppVersion {

/// Up to three numbers with dots between them.
std::string GetAppVersion();

}  // namespace Ravelin::QMAppVersion
