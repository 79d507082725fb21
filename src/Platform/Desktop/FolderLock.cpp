/*
 * Holds an exclusive flock on a file named "lock" for the life of the object. The constructor
 * either returns with the lock held or closes what it opened and throws, so the destructor only
 * ever meets a descriptor that holds the lock.
 */
#include "Platform/Desktop/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace Platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // Close-on-exec, or a browser started from the game would hold the lock after the game ends.
    _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // Without LOCK_NB this would wait for the other process. With it, a held lock fails at once as
    // "would block", which is told apart below.
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // Saved before close, which may overwrite errno.
    error.assign(errno, std::generic_category());
  }

  if (_descriptor >= 0) close(_descriptor);
  if (error == std::errc::operation_would_block) {
    throw std::runtime_error(
        fmt::format("The data folder {} is in use: the game is already running", folder.string()));
  }
  throw std::runtime_error(
      fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace Platform
