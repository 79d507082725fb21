#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Desktop/ContentServer.h"
#include "Platform/Settings.h"

namespace Ravelin {

/// Where `content` names no server, packs the CSV files of `folder`, serves them on loopback and
/// points `content` there; otherwise gives null. Throws when a table has a mistake.
std::unique_ptr<Platform::ContentServer> ServeBundledMasterData(
    const std::filesystem::path& folder, Platform::Settings::Content& content);

}  // namespace Ravelin
