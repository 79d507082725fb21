/*
 * Reads the first entry of a zip archive held in memory, and builds a one-entry archive in memory,
 * by way of libzip. Sources, archives and entries are owned by smart pointers, so a DataError
 * thrown midway frees them. Where libzip takes over a source reference on success, zip_source_keep
 * follows, so that the smart pointer's own release stays balanced.
 */
#include "Shared/Database/Master/Zip.h"

#include <zip.h>

#include <array>
#include <memory>

#include "Shared/Database/Base/DataError.h"

namespace Shared::Database::Zip {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

constexpr size_t kChunkBytes = 16 << 10;
constexpr zip_uint16_t kEarliestDosDate = 1 << 5 | 1;  // The first of January 1980.
constexpr zip_uint32_t kDeflateLevel = 6;

void Require(bool holds, const char* problem) {
  if (!holds) throw DataError(problem);
}

// The source refers to the bytes without copying them, so they must outlive it.
Source SourceOf(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  Require(source != nullptr, "there is no memory for the archive");
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Require(archive != nullptr, "it is not a zip archive");
  zip_source_keep(source.get());  // The archive has taken over the caller's reference.
  return archive;
}

/// Counts what really arrives, since the size that an archive declares may be a lie.
template <class Read>
std::string ReadAll(size_t maxBytes, Read read) {
  std::string bytes;
  std::array<char, kChunkBytes> chunk{};
  // Zero ends the entry, and a negative count is a libzip error that must not reach append as a
  // size.
  while (const zip_int64_t count = read(chunk.data(), chunk.size())) {
    Require(count > 0, "the archive is damaged");
    bytes.append(chunk.data(), count);
    Require(bytes.size() <= maxBytes, "the archive's entry is too large");
  }
  return bytes;
}

}  // namespace

std::string ReadFirstEntry(std::string_view archiveBytes, size_t maxBytes) {
  const Archive archive = Open(SourceOf(archiveBytes), ZIP_RDONLY);
  const char* name = zip_get_name(archive.get(), 0, 0);
  Require(name != nullptr, "the archive has no entry");
  Require(std::string_view(name).find('/') == std::string_view::npos,
          "the archive's first entry lies in a folder");

  // Declared after the archive, so that it is closed before the archive is discarded.
  const Entry entry(zip_fopen_index(archive.get(), 0, 0), zip_fclose);
  Require(entry != nullptr, "the archive's first entry cannot be opened");
  return ReadAll(maxBytes, [&](char* to, size_t size) { return zip_fread(entry.get(), to, size); });
}

std::string Write(const std::string& entryName, std::string_view bytes) {
  constexpr const char* kProblem = "the archive cannot be written";
  const Source output = SourceOf({});
  Archive archive = Open(output, ZIP_TRUNCATE);

  const Source input = SourceOf(bytes);
  Require(zip_file_add(archive.get(), entryName.c_str(), input.get(), 0) == 0, kProblem);
  zip_source_keep(input.get());
  // A fixed time keeps the clock out of the archive, so that equal input can give equal bytes.
  zip_file_set_dostime(archive.get(), 0, 0, kEarliestDosDate, 0);
  zip_set_file_compression(archive.get(), 0, ZIP_CM_DEFLATE, kDeflateLevel);
  // Only now does libzip read the input and write the output. After a failure the archive still
  // exists, and its smart pointer discards it.
  Require(zip_close(archive.get()) == 0, kProblem);
  static_cast<void>(archive.release());  // Closing has freed it.

  // The output has outlived the archive through the reference kept in Open.
  Require(zip_source_open(output.get()) == 0, kProblem);
  return ReadAll(std::string::npos,
                 [&](char* to, size_t size) { return zip_source_read(output.get(), to, size); });
}

}  // namespace Shared::Database::Zip
