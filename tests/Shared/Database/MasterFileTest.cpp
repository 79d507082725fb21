/*
 * Tests the two steps that turn a master file into rows: `Scramble`, which must undo itself and
 * reject broken text, and `CacheFromJson`, which fits loosely typed cells to the columns of the
 * tables.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Game/GameMasterModel.h"
#include "Shared/Database/Master/MasterFile.h"
#include "Shared/Database/Master/Scramble.h"
#include "Shared/Database/Version/VersionMasterModel.h"

namespace Ravelin {
namespace {

using namespace ::Shared::Database;
using namespace std::string_literals;

TEST(MasterFileTest, TheScrambleWorksOnUtf16Units) {
  // Each unit is combined with the key by exclusive or: Z is 5A and becomes 0, é is E9 and becomes
  // B3.
  EXPECT_EQ(Scramble("Zé", 0x5A), "\0\u00B3"s);
  EXPECT_EQ(Scramble("\u3042", 0xFF), "\u30BD");
  EXPECT_EQ(Scramble("\U0001F600", 0x5A), "\U00029E5A");  // D83D DE00 becomes D867 DE5A.

  const std::string text = "{\"a\":\"é\0あ😀\U0010FFFF\"}"s;
  // These keys touch only the low byte of a unit, so a surrogate stays in its own half of the
  // range and the pairs survive.
  for (int key = 0; key <= 255; ++key) {
    EXPECT_EQ(Scramble(Scramble(text, key), key), text) << key;
  }
  // Malformed UTF-8 has no UTF-16 units to work on, so it throws.
  for (const char* broken :
       {"\x80", "\xC0\x80", "\xE3\x81", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_THROW(Scramble(broken, 1), DataError);
  }
}

TEST(MasterFileTest, ColumnsAreMatchedByNameAndValuesConverted) {
  // Unknown tables and columns are passed over, whatever they hold, and the rows keep the order of
  // the file, with id 9 before id 4.
  GameMasterModel game;
  game.CacheFromJson(MasterFile::Parse(R"({"gameMaster": {"future": 1, "enemy": [
      ["health", "extra", "id", "prefab_path", "can_chase", "experience"], null,
      ["1.5", {}, 9, null, true, 2.5],
      [null, [], "4", 12, false, 3.5]], "word": [["id"], 0, [1]], "skin": [["id"], 0]}})"));

  const auto fields = [&](size_t index) {
    const EnemyDTO& row = game.Enemy.Values()[index];
    return std::tuple(row.Id, row.Health, row.PrefabPath, row.CanChase, row.Experience,
                      row.EnemyId);
  };
  // Null becomes 0 or an empty text, and a column that the file lacks, such as the enemy's id,
  // takes its default. Halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
  EXPECT_EQ(fields(0), std::tuple(9, 1.5f, ""s, 1, 2, 0));
  EXPECT_EQ(fields(1), std::tuple(4, 0.f, "12"s, 0, 4, 0));
  EXPECT_EQ(game.Word.Value()->Text, "0");
  EXPECT_TRUE(game.Skin.Values().empty());

  game.CacheFromJson(nlohmann::json::object());
  EXPECT_EQ(game.Enemy.Values().size(), 2) << "A table that the file lacks keeps its rows";

  VersionMasterModel version;
  // A row without cells is still a row, made of defaults only. The single quotes belong to the
  // default text.
  version.CacheFromJson(R"({"version_info": [[], 0, []], "released_master": [[], 0, []]})"_json);
  EXPECT_EQ(version.ReleasedMaster.Value()->AppVersion, "'0.0.0'");
}

}  // namespace

}  // namespace Ravelin
