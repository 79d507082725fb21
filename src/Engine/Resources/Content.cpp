/*
 * Turns content paths into files on disk by way of an ordered list of root folders. Find() stops
 * at the first root that has the file, while List() merges the names from all of them. A
 * ContentFile carries what was found and reads it as bytes or as parsed data.
 */
#include "Engine/Resources/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An absolute path would replace the root it is joined to, and a NUL would cut the name short in
// system calls.
bool StaysInside(const fs::path& path) {
  return path.is_relative() && path.native().find('\0') == std::string::npos &&
         std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

}  // namespace

std::string ContentFile::ReadBytes() const {
  const std::ifstream stream(location, std::ios::binary);
  if (!stream) throw ContentError(name + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

Data ContentFile::ReadData() const { return Data::Parse(ReadBytes(), name); }

Content::Content() {
  // The link names the running program, so /x/bin/game gives /x.
  const fs::path home = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  _roots = {home / "content", home / "generated"};
}

void Content::AddOverlay(std::string folder) { _roots.insert(_roots.begin(), std::move(folder)); }

std::optional<ContentFile> Content::Find(std::string_view path, std::string_view extension) const {
  const std::string file = std::string(path).append(extension);
  if (!StaysInside(file)) return std::nullopt;
  for (const std::string& root : _roots) {
    const fs::path location = fs::path(root) / file;
    std::error_code error;
    if (fs::is_regular_file(location, error)) {
      return ContentFile{std::string(path), "content/" + file, location};
    }
  }
  return std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
  if (!StaysInside(folder)) return {};
  // A set sorts the paths and drops those that several roots share.
  std::set<std::string> paths;
  for (const std::string& root : _roots) {
    std::error_code error;
    // With an error code, a root that lacks the folder yields nothing instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, error)) {
      if (entry.path().extension() != extension) continue;
      paths.insert(entry.path().lexically_relative(root).replace_extension());
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace Engine
