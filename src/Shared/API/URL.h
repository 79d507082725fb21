#pragma once

#include <string>
#include <string_view>

/// Where master data lies on the content server. A path is relative to the root, and is made of
/// its arguments as they are: pass text from outside through EncodeSegment first.
namespace Shared::API::URL {

inline constexpr std::string_view OS = "and";

/// The server's address followed by the project's folder, both from the settings.
std::string Root();

std::string VersionMasterPath(std::string_view env);
/// `appVersion` counts only in an environment that IsReleaseBound.
std::string GameMasterPath(std::string_view env, std::string_view appVersion);

/// Whether the environment has a game master for each released app version, rather than just one.
bool IsReleaseBound(std::string_view env);

/// The text as one segment of a path. Throws DataError for "", "." and "..", which cannot be one.
std::string EncodeSegment(std::string_view text);

}  // namespace Shared::API::URL
