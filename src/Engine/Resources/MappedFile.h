#pragma once

#include <span>

namespace Engine {

struct ContentFile;

/// The bytes of a file, which the system reads in the background and never copies.
class MappedFile {
 public:
  /// Throws a `ContentError` when the file is empty or cannot be read.
  explicit MappedFile(const ContentFile& file);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const char> Bytes() const { return _bytes; }

 private:
  std::span<char> _bytes;
};

}  // namespace Engine
