/*
 * Tests the player's save, an encrypted SQLite database that is written by way of a log. `Load`
 * opens it through `DBModel` as the app does; the tests then change rows through the tables of
 * `PlayerModel` or through `SQLiteHelper`, and look at the result with a separate shell, which can
 * also be kept from seeing the log. Two promises run through them: a save that cannot be read is
 * left as it is, byte for byte, and a released save stays readable.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "Shared/Database/Base/RowType.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Database/SQLite/Define.h"
#include "Shared/Database/SQLite/SQLiteHelper.h"
#include "Shared/Database/SqlShell.h"
#include "Shared/Utility/SaveFileUtility.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

using namespace ::Shared::Database;
using namespace std::string_literals;
using Define::SQLITE_ERROR;
using Define::SQLITE_OK;

// Checked by the compiler: it keeps the row list's iterators fit for algorithms that jump and
// subtract, for constant rows too.
static_assert(std::ranges::random_access_range<RowList<const StageDTO>>);

class SaveTest : public testing::Test {
 protected:
  // No frame is stepped here, so the whole loading has to finish within `Run`; if it did not, the
  // result would be false.
  static bool Load() {
    Engine::Scope scope;
    scope.Run(DBModel::I().Reset({}));
    return DBModel::I().IsInitialize();
  }

  static PlayerModel& Player() { return DBModel::I().Player; }
  std::filesystem::path File() const { return _app.DataFolder() / "tmp.png"; }
  // Sees what has been committed to the log as well, whereas `SqlOnTheFileAlone` sees only what
  // was folded into the file. A difference between their answers shows where a commit lies.
  std::string Sql(const std::string& sql) const { return RunSqlShell(_app.DataFolder(), sql); }
  std::string SqlOnTheFileAlone(const std::string& sql) const {
    return RunSqlShellOnTheFileAlone(_app.DataFolder(), sql);
  }

  // Call it with the save already in the state to be refused: the bytes found on entry are the
  // ones that must remain.
  void ExpectRefusedAndUntouched() {
    const std::string before = ReadFile(File());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Load());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot"));
    // A forbidden write might still sit in the log, where comparing the file would miss it.
    // Folding both databases first brings it to light.
    DBModel::I().FoldLog();
    SQLiteHelper::I().FoldLog();
    // Compared within `EXPECT_TRUE`, so that a failure does not print a whole binary file, as
    // `EXPECT_EQ` would.
    EXPECT_TRUE(ReadFile(File()) == before);
  }

  TestApp _app{{TestApp::kNoScene}};
};

TEST_F(SaveTest, ANewSaveIsSeededAndOpensInTheStockShell) {
  ASSERT_TRUE(Load());

  // Maps a number of rows to how many tables have it: of the 23 tables, 9 start empty and 14 with
  // one row. A new table, or a new seed, changes these counts.
  std::map<int, int> tablesByRowCount;
  for (const Table* table : Player().Tables()) {
    ++tablesByRowCount[SQLiteHelper::I().CountAllData(table->TableName())];
  }
  EXPECT_EQ(tablesByRowCount, (std::map<int, int>{{0, 9}, {1, 14}}));
  EXPECT_EQ(Player().PlayerInfo.Value()->MasterEnv, "0");
  EXPECT_EQ(Sql("SELECT id, old_app_version, last_full_screen_ad_watched_at FROM player_info;"),
            "1|0.0.0|0");
  EXPECT_EQ(Sql("SELECT sql FROM sqlite_master WHERE name = 'player_analytics_sent_event';"),
            "CREATE TABLE player_analytics_sent_event ( id INTEGER PRIMARY KEY NOT NULL, "
            "event_name TEXT NOT NULL DEFAULT 0 )");
  // The schema of a plain SQLite file holds its table names as readable text, so finding none
  // shows that the file is encrypted.
  EXPECT_THAT(ReadFile(File()), testing::Not(testing::HasSubstr("player_info")));
}

// Renaming, moving or inserting a field would lose the saves that players already have.
TEST_F(SaveTest, ReleasedColumnsKeepTheirNamesAndPlaces) {
  // What saves in players' hands look like, in the order of the columns. Later columns may be
  // added to a table behind these without touching the list.
  const std::map<std::string, std::string> released = {
      {"player_info",
       "id old_app_version game_version se_volume bgm_volume enable_review enable_noti "
       "enable_sound enable_vibe key coin is_tutorial is_push_on_appealed player_name "
       "is_agree_service_terms last_full_screen_ad_watched_at master_env player_skin_id "
       "player_normal_skin_param_count game_started_at is_share_my_data "
       "watched_home_coin_reward_ad_count shop_unlock_time"},
      {"player_analytics",
       "id in_game_play_count out_game_start_up_count out_game_skin_unlock_count "
       "app_start_count"},
      {"player_analytics_sent_event", "id event_name"},
      {"player_receipt",
       "id iap_id status product_id transaction_id receipt created_date updated_date"},
      {"player_purchase_product",
       "id no_ads is_limited_no_ads limited_no_ads_end_time coin_drop_rate_up "
       "is_limited_coin_drop_rate_up limited_coin_drop_rate_up_end_time"},
      {"player_purchaser_shop", "id iap_id created_date purchase_count"},
      {"player_free_shop", "id daily_coin_recive_time"},
      {"player_ad_shop",
       "id coin_reward_count last_reset_time dollar_reward_count dollar_last_reset_time"},
      {"player_limited_shop", "id iap_id end_time cool_time"},
      {"player_purchaser_popup", "id iap_id disable_popup"},
      {"player_wallet", "id coin dollar"},
      {"player_status", "id level exp upgrade_count"},
      {"player_weapon", "id equip_weapon_id"},
      {"player_weapon_item", "id weapon_id level ad_continuous_upgrade_count"},
      {"player_stage_progress", "id stage wave loop_count raw_loop_count field"},
      {"player_base_camp", "id upgrade_level"},
      {"player_tutorial_task", "id is_completed tutorial_id"},
      {"player_turret_shop", "id local_id stage level"},
      {"player_inter_cool_down", "id last_active_date"},
      {"player_drone", "id is_owned end_time"},
      {"player_status_upgrade_reward_ticket", "id last_active_date ticket_count"},
      {"player_skin", "id skin_id level"},
      {"player_pack_popup_cool_down", "id is_cool_down last_cool_down_begin_date"},
  };
  std::map<std::string, std::string> declared;
  for (const Table* table : Player().Tables()) {
    for (const Column& column : table->Type().Columns()) {
      // Every name is followed by a space, the last one too, so that a match below cannot end in
      // the middle of a longer name.
      declared[table->TableName()] += column.name + ' ';
    }
  }
  for (const auto& [table, columns] : released) {
    // Only the start has to match, which allows for columns added at the end. A table that is no
    // longer declared gives an empty text here and fails.
    EXPECT_THAT(declared[table], testing::StartsWith(columns + ' ')) << table;
  }
}

TEST_F(SaveTest, EveryKindOfFieldSurvivesARestart) {
  // The quote and the SQL would do harm if the text were pasted into a statement. The `s` suffix
  // keeps the NUL and what follows it, where a plain C string would end.
  const std::string name = "生存者 '); DROP TABLE player_info; --\0😀"s;
  ASSERT_TRUE(Load());
  PlayerInfoDTO& info = *Player().PlayerInfo.Value();
  info.Coin = -7;
  // Above 2147483647, so it survives only if 64 bits are kept all the way.
  info.ShopUnlockTime = 3'000'000'000;
  info.EnableVibe = true;
  info.SeVolume = 0.1f;
  info.BgmVolume = 7.038531e-26f;  // Its digits, read as a double, round to the float beside it.
  info.PlayerName = name;
  // Differs from the column's default, "0", so an empty text must come back as such and not be
  // replaced by the default.
  info.MasterEnv = "";
  // All the cells, so that the comparison after the restart covers also the fields that were not
  // set above.
  const std::vector<Cell> saved = Player().PlayerInfo.Type().ToCells(info);
  ASSERT_TRUE(Player().PlayerInfo.SaveAll());

  _app.Restart();
  ASSERT_TRUE(Load());
  const PlayerInfoDTO& loaded = *Player().PlayerInfo.Value();
  EXPECT_EQ(Player().PlayerInfo.Type().ToCells(loaded), saved);
  EXPECT_EQ(loaded.PlayerName, name);
  EXPECT_EQ(loaded.BgmVolume, 7.038531e-26f);
  // The volume has to be stored by its short digits: 0.1f widened to a double would show as
  // 0.100000001490116.
  EXPECT_EQ(Sql("SELECT coin, shop_unlock_time, enable_vibe, se_volume FROM player_info;"),
            "-7|3000000000|1|0.1");
}

TEST_F(SaveTest, RowsKeepTheirAddressesAndOnlyTheChosenOnesAreSaved) {
  ASSERT_TRUE(Load());
  PlayerSkinDAO& skins = Player().PlayerSkin;
  const PlayerSkinDTO* first = &skins.Add({.Id = skins.CreateIndex(), .SkinId = 50});
  // Each added row raises the next index, so this ends with the row of id 100.
  while (skins.CreateIndex() <= 100) {
    skins.Add({.Id = skins.CreateIndex()});
  }
  // After 99 further rows the first must not have moved, as callers hold on to pointers and
  // references to rows.
  EXPECT_EQ(first, skins.Value());

  EXPECT_TRUE(skins.Save([](const PlayerSkinDTO& row) { return row.Id > 98; }));
  // Choosing no row is a success, and does not remove what was saved before.
  EXPECT_TRUE(skins.Save([](const PlayerSkinDTO&) { return false; }));
  EXPECT_TRUE(skins.Save(*first));
  // Only the ids 99 and 100, from the first call, and 1, from the last, were chosen; the other 97
  // rows exist in memory alone.
  EXPECT_EQ(Sql("SELECT id, skin_id FROM player_skin;"), "1|50\n99|0\n100|0");
}

TEST_F(SaveTest, SavesOfOlderAndNewerAppsAreMigratedByColumnCount) {
  // The status table has fewer columns than this app declares, the drone table one more.
  ASSERT_EQ(Sql("CREATE TABLE player_status (id INTEGER PRIMARY KEY, level INTEGER);"
                "INSERT INTO player_status VALUES (1, 12);"
                "CREATE TABLE player_drone (id INTEGER PRIMARY KEY, is_owned, end_time, paint);"
                "INSERT INTO player_drone VALUES (1, 2, NULL, 'red');"),
            "");
  ASSERT_TRUE(Load());

  // The stored 2 reads as true, though the app itself writes 1.
  EXPECT_TRUE(Player().PlayerDrone.Value()->IsOwned);
  Player().PlayerStatus.Value()->UpgradeCount = 3;
  EXPECT_TRUE(Player().PlayerStatus.SaveAll());
  // The missing columns were added: `exp` with its default of 0, and `upgrade_count`, now saved as
  // 3. The drone's row was only read, so its 2, its null and the unknown column are as they were.
  EXPECT_EQ(Sql("SELECT * FROM player_status; SELECT * FROM player_drone;"), "1|12|0|3\n1|2||red");
}

TEST_F(SaveTest, DamageToAnyPageIsRefusedWithoutAWrite) {
  constexpr size_t kPageBytes = 1024;
  ASSERT_TRUE(Load());
  // A text longer than three pages, so that the file also has pages that hold nothing but the
  // continuation of a row.
  Player().PlayerReceipt.Add({.Id = 1, .Receipt = std::string(3 * kPageBytes, 'r')});
  ASSERT_TRUE(Player().PlayerReceipt.SaveAll());
  // Leaves a row to seed in the first table, which must not be written before the damage is seen.
  ASSERT_EQ(SQLiteHelper::I().ExecDeleteAll("player_info"), SQLITE_OK);
  // As the game leaves it: closing folds the log into the file.
  SQLiteHelper::I().Close();
  // With no log beside it, the file read next is the complete save.
  ASSERT_FALSE(std::filesystem::exists(File().string() + "-wal"));
  const std::string good = ReadFile(File());

  // Flips one bit in the middle of each page, at 512, 1536, 2560 and so on, so that no page can go
  // unchecked.
  for (size_t at = kPageBytes / 2; at < good.size(); at += kPageBytes) {
    SCOPED_TRACE(at);
    std::string damaged = good;
    damaged[at] ^= 1;
    WriteFile(File(), damaged);
    ExpectRefusedAndUntouched();
  }
  // Files cut short: to a single byte, to 100 bytes, to half, and by just the last page.
  for (const size_t size : {size_t{1}, size_t{100}, good.size() / 2, good.size() - kPageBytes}) {
    SCOPED_TRACE(size);
    WriteFile(File(), good.substr(0, size));
    ExpectRefusedAndUntouched();
  }
  // The same bytes undamaged load again, so the refusals came from the damage and left nothing
  // behind that blocks a later start.
  WriteFile(File(), good);
  EXPECT_TRUE(Load());
}

TEST_F(SaveTest, AValueOfTheWrongKindIsRefusedWithoutAWrite) {
  // The columns have no types, so SQLite stores the word as text where the app expects a number.
  Sql("CREATE TABLE player_wallet (id, coin); INSERT INTO player_wallet VALUES (1, 'many');");
  ExpectRefusedAndUntouched();
}

TEST_F(SaveTest, AWrongOrMissingKeyOpensNothing) {
  ASSERT_TRUE(Load());
  const Engine::TempFolder package;
  // Points the app at an empty package, so that a test can supply the key file itself or leave it
  // out.
  _app.Set("app.package_folder", package.Path().string());
  _app.Restart();
  ExpectRefusedAndUntouched();  // The package has no data file.

  // Another key than the save's, a blank one, one that is not a text, and a file that is not JSON.
  for (const char* data : {R"({"DBKey": "another"})", R"({"DBKey": ""})", R"({"DBKey": 5})", "?"}) {
    SCOPED_TRACE(data);
    WriteFile(package.Path() / "assets/Data/Data.bytes", data);
    ExpectRefusedAndUntouched();
  }

  // Without a file there is nothing to fail to decrypt, so the bad key itself has to stop the
  // opening before a new file is made.
  std::filesystem::remove(File());
  ExpectRefusedAndUntouched();
  EXPECT_FALSE(std::filesystem::exists(File())) << "No unencrypted save is made";
}

TEST_F(SaveTest, FailedOperationsSaySoAndLeaveNothingBehind) {
  // Counts the open file handles of this process, which Linux lists in that folder. The handle of
  // the listing itself is in both counts and cancels out.
  const auto openFiles = [] {
    return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
  };
  ASSERT_TRUE(Load());
  SQLiteHelper& database = SQLiteHelper::I();
  // Closed before the first count, as it is before the second, so any difference is a handle that
  // a failed operation left open.
  database.Close();
  const auto openAtFirst = openFiles();
  const Column id{"id", AttrType::PrimaryKey, "1"};
  const Column note{"note", AttrType::Text, "0"};
  const std::vector columns = {id, note};

  EXPECT_EQ(database.CreateTable("notes", {}), SQLITE_ERROR);
  EXPECT_EQ(database.CreateTable("notes", std::vector{id, note, note}), SQLITE_ERROR);
  EXPECT_FALSE(database.DropTable("notes"));
  EXPECT_FALSE(database.GetAllData("notes").IsComplete);
  ASSERT_EQ(database.CreateTable("notes", columns), SQLITE_OK);
  EXPECT_EQ(database.CreateTable("notes", std::vector{id, note, note}), SQLITE_ERROR);

  // The second row has a text as its primary key. The first row is good, but must not stay: rows
  // are inserted together or not at all.
  EXPECT_EQ(database.InsertData("notes", columns, {{1L, "kept?"}, {"no id", "x"}}), SQLITE_ERROR);
  EXPECT_EQ(database.CountAllData("notes"), 0);

  // Here a repeated id is no error: the later row replaces the earlier one, so id 2 ends up with
  // "c".
  ASSERT_EQ(database.InsertData("notes", columns, {{1L, "a"}, {2L, "b"}, {2L, "c"}}), SQLITE_OK);
  EXPECT_EQ(database.GetDataById("notes", "2")[0]["note"], Cell("c"));
  // The id is taken as a value and not as SQL; otherwise this condition would match every row.
  EXPECT_TRUE(database.GetDataById("notes", "0 OR 1 = 1").Rows.empty());
  database.Close();
  EXPECT_EQ(openFiles(), openAtFirst);
}

// Folding the log into the file takes syncs, which no frame of play should wait for: the library
// must leave it to the game, and the log must still not grow without end.
TEST_F(SaveTest, TheLogReachesTheFileWhenFoldedOrBeyondItsCap) {
  ASSERT_TRUE(Load());
  SQLiteHelper& database = SQLiteHelper::I();
  const std::vector columns = {Column{"id", AttrType::PrimaryKey, "1"},
                               Column{"note", AttrType::Text, "0"}};
  std::vector<std::vector<Cell>> rows;
  for (int64_t id = 1; id <= 100; ++id) {
    // One set of rows carries 200,000 bytes of text, about 195 pages of 1,024 bytes before any
    // overhead. Inserting it again replaces the same 100 ids, so the log grows while the table
    // does not.
    rows.push_back({id, std::string(2000, 'n')});
  }
  ASSERT_EQ(database.CreateTable("notes", columns), SQLITE_OK);
  for (int commit = 0; commit < 5; ++commit) {
    ASSERT_EQ(database.InsertData("notes", columns, rows), SQLITE_OK);
  }
  // Beyond the 1,000 pages at which the library would fold it by itself.
  EXPECT_GT(database.LogPages(), 1000);
  // The commits are done, yet the file does not even know the table: all of it is still in the
  // log.
  EXPECT_THAT(SqlOnTheFileAlone("SELECT count(*) FROM notes;"),
              testing::HasSubstr("no such table"));

  ASSERT_EQ(database.FoldLog(), SQLITE_OK);
  EXPECT_EQ(database.LogPages(), 1) << "The next commit begins no log afresh";
  EXPECT_EQ(SqlOnTheFileAlone("SELECT count(*) FROM notes;"), "100");

  int mostPages = 0;
  bool isFolded = false;
  // Goes on until a commit leaves the log shorter than it was, the sign that it was folded. The
  // limit of 1000 only ends the test if that never happens.
  for (int commit = 0; commit < 1000 && !isFolded; ++commit) {
    const int pagesBefore = database.LogPages();
    ASSERT_EQ(database.InsertData("notes", columns, rows), SQLITE_OK);
    mostPages = std::max(mostPages, database.LogPages());
    isFolded = database.LogPages() < pagesBefore;
  }
  EXPECT_TRUE(isFolded);
  EXPECT_LE(mostPages, SQLiteHelper::kMostLogPages);
  // Together with the check above, this pins the fold to the last tenth below the cap: earlier
  // would mean more syncs during play than needed.
  EXPECT_GT(mostPages, SQLiteHelper::kMostLogPages * 9 / 10);
}

TEST_F(SaveTest, SwitchesKeepTheirFirstDefaultUntilSet) {
  // Asking for a switch also stores the default given, which is why the opposite default after the
  // restart changes nothing. Only `Set` replaces the value.
  EXPECT_TRUE(SaveFileUtility::Get("fast", true));
  EXPECT_EQ(SaveFileUtility::GetStr("name", "first"), "first");
  _app.Restart();
  EXPECT_TRUE(SaveFileUtility::Get("fast", false));
  SaveFileUtility::Set("fast", false);
  EXPECT_FALSE(SaveFileUtility::Get("fast", true));
  EXPECT_EQ(SaveFileUtility::GetStr("name", "second"), "first");
}

}  // namespace

}  // namespace Ravelin
