/*
 * Stands in for a remote content server by packing a folder of tables in memory and serving the
 * result, then rewriting the content settings to match.
 */
#include "App/BundledMasterData.h"

#include <utility>

#include "Shared/Database/Packer/MasterPacker.h"

namespace Ravelin {

std::unique_ptr<Platform::ContentServer> ServeBundledMasterData(
    const std::filesystem::path& folder, Platform::Settings::Content& content) {
  if (!content.url.empty()) return nullptr;

  auto package = ::Shared::Database::PackMasterData(folder, static_cast<uint8_t>(content.scramble));
  Platform::ContentServer::Files files;
  for (auto& [path, bytes] : package.files) {
    // `Folder` has left `project` empty or ending in "/", so the two join directly.
    files[content.project + path] = std::move(bytes);
  }

  auto server = std::make_unique<Platform::ContentServer>(std::move(files));
  // From here on `content` names a server, so a second call with it would give null.
  content.url = server->Url();
  content.bundleFingerprint = package.fingerprint;
  return server;
}

}  // namespace Ravelin
