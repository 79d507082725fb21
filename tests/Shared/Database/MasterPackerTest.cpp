/*
 * Tests the packer that turns a folder of CSV tables into the archives for every environment.
 * `MasterTables` gives each test its own tables to edit; `PackMasterData` then either returns the
 * files, which are unpacked again to compare the rows, or throws a `DataError`, whose text must
 * lead an editor to the mistake.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Game/GameMasterModel.h"
#include "Shared/Database/Master/MasterFile.h"
#include "Shared/Database/Packer/MasterPacker.h"
#include "Support/MasterTables.h"

namespace Ravelin {
namespace {

using namespace ::Shared::Database;

// Returns an empty text if the packing succeeds. Only a `DataError` counts as a named problem; any
// other exception fails the test.
std::string ProblemsOf(const MasterTables& tables) {
  try {
    PackMasterData(tables.Path(), 0);
    return {};
  } catch (const DataError& error) {
    return error.what();
  }
}

TEST(MasterPackerTest, TheBundledTablesAreSound) { EXPECT_EQ(ProblemsOf(MasterTables()), ""); }

TEST(MasterPackerTest, ASpreadsheetsExportReachesEveryEnvironmentInIdOrder) {
  MasterTables tables;
  // Has what spreadsheets like to add: a byte order mark, CRLF ends, columns in another order, an
  // empty row, and a quoted cell with a comma, doubled quotes and a line break.
  tables.SetCsv("word",
                "\xEF\xBB\xBFtext,id,keyword\r\n\"a, \"\"b\"\"\nc\",2,007\r\n,,\r\n,1,blank");
  tables.SetRows("released_master", "1,1.0.0,1,1\n2,1.4.0,1,2\n");
  const MasterPackage package = PackMasterData(tables.Path(), 200);

  EXPECT_EQ(package.files.size(), 19 * 2 + 2);
  // Packing the same tables twice must give the same bytes, so nothing that varies from run to
  // run, such as the time, may enter an archive.
  EXPECT_EQ(package.files, PackMasterData(tables.Path(), 200).files);
  // Covers both kinds of name: some environments have a single game file, others one for each
  // released app version.
  for (const char* stem : {"dev/game", "testO/game", "stg/1.0.0_and_game", "prd/1.4.0_and_game"}) {
    GameMasterModel game;
    const std::string path = std::string("master/") + stem + ".json.encrypted.zip";
    game.CacheFromJson(MasterFile::Unpack(package.files.at(path), 200));
    ASSERT_EQ(game.Word.Values().size(), 2);
    // The row with id 1 comes last in the CSV but first here. The keyword 007 keeps its zeros,
    // because the column is text.
    EXPECT_EQ(game.Word.Values()[0].Text, "");
    EXPECT_EQ(game.Word.Values()[1].Keyword, "007");
    EXPECT_EQ(game.Word.Values()[1].Text, "a, \"b\"\nc");
  }
}

TEST(MasterPackerTest, MistakesAreNamedByFileRowAndColumn) {
  const std::string push = "id,time,title,desc\n";
  // Rows are counted with the header as row 1 and with blank lines included: in the first case the
  // good row is 2, the blank one 3 and the faulty one 4. A column goes by its name, but by its
  // position where the quoting is broken. The id 987654 stands for a row that the other table does
  // not have.
  const struct {
    const char* table;
    std::string csv;
    const char* problem;
  } cases[] = {
      {"push", push + "1,5,a,b\n\n2,1.5,a,b",
       "push.csv: row 4, column time: \"1.5\" is not a whole"},
      {"push", push + "1,,a,b", "push.csv: row 2, column time:"},
      {"push", push + "1,3000000000,a,b", "push.csv: row 2, column time:"},
      {"push", push + "1,5,\xE9,b", "push.csv: row 2, column title: the text is not UTF-8"},
      {"push", push + "1,5,a", "push.csv: row 2, column desc: the row has 3 cells, not 4"},
      {"push", push + "1,5,\"a,b", "push.csv: row 2, column 3: the quote is never closed"},
      {"push", push + "1,5,\"a\"b,c", "push.csv: row 2, column 3: a comma"},
      {"push", push + "7,5,a,b\n7,5,a,b", "push.csv: row 3, column id: duplicate id 7"},
      {"push", "id,time,title", "push.csv: row 1, column desc: missing"},
      {"push", "id,time,title,desc,icon", "push.csv: row 1, column icon: unknown"},
      {"push", "id,time,time,title,desc", "push.csv: row 1, column time: repeated"},
      {"push", "", "push.csv: row 1"},
      {"pushes", push, "pushes.csv: there is no such table"},
      {"parameter", "id,keyword,number\n1,a,nan", "parameter.csv: row 2, column number:"},
      {"turret_shop_upgrade", "id,shop_id,turret_id,price\n1,1,987654,5",
       "turret_shop_upgrade.csv: row 2, column turret_id: no row of turret.csv"},
      {"shop_pack_detail",
       "id,shop_pack_detail_id,pack_id,item_type,item_id,item_val\n1,1,1,Weapon,987654,1",
       "shop_pack_detail.csv: row 2, column item_id: no row of weapon.csv"},
      {"released_master", "id,app_version,ios_master_version,android_master_version\n1,../x,1,1",
       "released_master.csv: row 2, column app_version:"},
      {"released_master", "id,app_version,ios_master_version,android_master_version",
       "released_master.csv: row 2, column id:"},
  };
  for (const auto& [table, csv, problem] : cases) {
    // Fresh tables for each case, so that the one replaced here is the only one at fault.
    MasterTables tables;
    tables.SetCsv(table, csv);
    EXPECT_THAT(ProblemsOf(tables), testing::HasSubstr(problem));
  }
}

}  // namespace

}  // namespace Ravelin
