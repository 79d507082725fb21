/*
 * Converts between an object of tables and the bytes of a downloaded archive. Unpack unzips,
 * unscrambles and parses; Pack takes the opposite steps in reverse order, with the same key.
 */
#include "Shared/Database/Master/MasterFile.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Master/Scramble.h"
#include "Shared/Database/Master/Zip.h"

namespace Shared::Database::MasterFile {
namespace {

constexpr const char* kTablesMember = "gameMaster";

}  // namespace

nlohmann::json Unpack(std::string_view archive, uint8_t scramble) {
  return Parse(Scramble(Zip::ReadFirstEntry(archive, kMaxDocumentBytes), scramble));
}

nlohmann::json Parse(std::string_view document) {
  nlohmann::json root = nlohmann::json::parse(document, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) throw DataError("the document is not JSON; is content.scramble right?");
  if (root.empty()) throw DataError("マスタデータが空です");

  const auto tables = root.find(kTablesMember);
  // An array or a plain value also ends here, since find gives end() for anything but an object.
  if (tables == root.end() || !tables->is_object()) {
    throw DataError(std::string("the document has no object ") + kTablesMember);
  }
  return std::move(*tables);
}

std::string Pack(const nlohmann::json& tables, const std::string& entryName, uint8_t scramble) {
  const nlohmann::json document = {{kTablesMember, tables}};
  const std::string text = Scramble(document.dump(), scramble);
  // Measured after scrambling, which can lengthen the text: with key 0x80 an 'A' grows from one
  // byte to two.
  if (text.size() > kMaxDocumentBytes) throw DataError(entryName + " is too large for the game");
  return Zip::Write(entryName, text);
}

}  // namespace Shared::Database::MasterFile
