#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// A fresh folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return _path; }
  /// Makes the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view text) const;

 private:
  std::filesystem::path _path;
};

}  // namespace Engine
