/*
 * Makes a uniquely named folder under the system's temporary one and deletes it on destruction.
 */
#include "Engine/Support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace Engine {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "ravelin-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  _path = pattern;
}

TempFolder::~TempFolder() {
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
  std::filesystem::create_directories((_path / file).parent_path());
  std::ofstream(_path / file, std::ios::binary) << text;
}

}  // namespace Engine
