#pragma once

#include <filesystem>
#include <string>

namespace Shared::Database {

/// Turns the passphrase into the cipher's key, as the library would at every open. That takes
/// longer than a frame, so it is done here once and the library is given the result.
class RawKey {
 public:
  /// The key of `file` in the form x'<key><salt>'. A file that is still empty gets a random salt.
  /// Throws DataError for an empty passphrase, and for a file too short to be a database.
  const std::string& For(const std::filesystem::path& file, const std::string& passphrase);

 private:
  std::string _passphrase;
  std::string _salt;
  std::string _key;
};

}  // namespace Shared::Database
