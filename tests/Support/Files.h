#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Ravelin {

/// Empty when there is no such file.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Also makes the folders on the way.
inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace Ravelin
