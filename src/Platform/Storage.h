#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The folders that the app may write to, and the read-only files that it was installed with.
class Storage {
 public:
  virtual ~Storage() = default;

  /// Holds the saves. It exists.
  virtual std::filesystem::path PersistentFolder() const = 0;
  /// Holds files that may be gone at the next start. It exists.
  virtual std::filesystem::path TemporaryFolder() const = 0;
  /// The bytes of a package entry such as "assets/Data/Data.bytes"; nothing if there is none.
  virtual std::optional<std::string> ReadPackageFile(std::string_view entry) const = 0;
};

}  // namespace Platform
