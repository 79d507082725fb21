#pragma once

#include <filesystem>

namespace Platform {

/// Keeps other processes out of a folder. The system lets go of it when the process dies, so a
/// crash leaves no stale lock behind.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws when it is in use or cannot be written to.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor = -1;
};

}  // namespace Platform
