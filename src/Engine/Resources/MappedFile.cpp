/*
 * Maps a content file read-only into memory for the lifetime of the object.
 */
#include "Engine/Resources/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "Engine/Resources/Content.h"

namespace Engine {

MappedFile::MappedFile(const ContentFile& file) {
  const int descriptor = open(file.location.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw ContentError(file.name + ": cannot be opened");
  const auto size = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
  // mmap refuses a length of 0, so an empty file ends in the error below.
  void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  // The mapping stays valid without the descriptor.
  close(descriptor);
  if (start == MAP_FAILED) throw ContentError(file.name + ": cannot be read");

  madvise(start, size, MADV_WILLNEED);
  _bytes = {static_cast<char*>(start), size};
}

MappedFile::~MappedFile() { munmap(_bytes.data(), _bytes.size()); }

}  // namespace Engine
