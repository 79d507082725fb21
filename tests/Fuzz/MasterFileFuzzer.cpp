// Whatever a server sends, the master-data reader either fills the tables or throws DataError.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Game/GameMasterModel.h"
#include "Shared/Database/Master/MasterFile.h"
#include "Shared/Database/Master/Scramble.h"

using namespace Shared::Database;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto key = static_cast<uint8_t>(size);
  if (IsUtf8(input) && Scramble(Scramble(input, key), key) != input) std::abort();

  try {
    // A mutated archive seldom passes its checksum, so bare documents are taken as well.
    const bool isArchive = input.starts_with("PK");
    GameMasterModel().CacheFromJson(isArchive ? MasterFile::Unpack(input, 0)
                                              : MasterFile::Parse(input));
  } catch (const DataError&) {
    // A clear refusal is the right answer to bad input.
  }
  return 0;
}
