/*
 * Composes the addresses of master files from the settings, an environment and an app version.
 * Callers join Root to one of the paths, having encoded the variable parts with EncodeSegment.
 */
#include "Shared/API/URL.h"

#include <fmt/format.h>

#include "Platform/Services.h"
#include "Platform/Settings.h"
#include "Shared/Database/Base/DataError.h"
#include "Shared/Utility/Global/GlobalMasterEnv.h"

namespace Shared::API::URL {
namespace {

constexpr std::string_view kUnreserved =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::string FilePath(std::string_view env, std::string_view stem) {
  return fmt::format("master/{}/{}.json.encrypted.zip", env, stem);
}

}  // namespace

std::string Root() {
  const Platform::Settings::Content& content = Platform::Get().settings.content;
  // Nothing is put between the parts, and the paths begin with "master/", so the settings must
  // supply the slashes.
  return content.url + content.project;
}

std::string VersionMasterPath(std::string_view env) { return FilePath(env, "version"); }

std::string GameMasterPath(std::string_view env, std::string_view appVersion) {
  // A release-bound environment with version 1.2.0 gives the stem "1.2.0_and_game".
  return FilePath(env, IsReleaseBound(env) ? fmt::format("{}_{}_game", appVersion, OS) : "game");
}

bool IsReleaseBound(std::string_view env) {
  return env == Ravelin::GlobalMasterEnv::Stg || env == Ravelin::GlobalMasterEnv::Prd;
}

std::string EncodeSegment(std::string_view text) {
  // Dots are unreserved and would pass unchanged, yet "." and ".." have a meaning of their own in
  // a path.
  if (text.empty() || text == "." || text == "..") {
    throw Database::DataError(fmt::format("\"{}\" cannot be part of an address", text));
  }
  std::string segment;
  for (const char letter : text) {
    if (kUnreserved.find(letter) != std::string_view::npos) {
      segment += letter;
    } else {
      // Works byte by byte: a slash becomes "%2F". The cast keeps bytes above 127 from being
      // formatted as negative numbers.
      segment += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return segment;
}

}  // namespace Shared::API::URL
