/*
 * Tests how the app gets its master data, from packing the tables to the rows in memory and in the
 * database. `Publish` packs the edited tables into `_files`, `Start` serves these from a local
 * server and restarts the app against it, and the tests then compare the server's requests with
 * what `Word` finds in memory and what `Sql` and `StoredVersion` find on disk. The order matters:
 * a change to `_files` counts only from the next `Start`.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Platform/Desktop/ContentServer.h"
#include "Shared/API/BaseAPIClient.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Database/Master/MasterFile.h"
#include "Shared/Database/Master/Scramble.h"
#include "Shared/Database/Master/Zip.h"
#include "Shared/Database/Packer/MasterPacker.h"
#include "Shared/Database/SQLite/SQLiteHelper.h"
#include "Shared/Database/SqlShell.h"
#include "Support/MasterTables.h"

namespace Ravelin {
namespace {

using namespace ::Shared::Database;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint8_t kScramble = 34;  // Turns every quote into NUL.
constexpr const char* kVersionFile = "master/prd/version.json.encrypted.zip";
constexpr const char* kGameFile = "master/prd/1.0.0_and_game.json.encrypted.zip";

// Scrambles first and zips afterwards, so a test can spoil either layer alone: `Zip::Write` by
// itself gives a sound archive around a text that was never scrambled.
std::string Archive(const std::string& document, const std::string& entry = "data") {
  return Zip::Write(entry, Scramble(document, kScramble));
}

// Takes the inside of the tables' object only. The version file has the same outer key as the game
// file, so this serves for both.
std::string ArchiveOfTables(const std::string& tables) {
  return Archive(R"({"gameMaster": {)" + tables + "}}");
}

// Each test begins with version 1 published and the word "first", but with no server running and
// nothing loaded.
class MasterDownloadTest : public testing::Test {
 protected:
  MasterDownloadTest() { Publish(1, "first"); }

  // The last cell of the release row is the version that the app compares with its stored one.
  // Publishing the same number again with another word gives a server whose content changed
  // without notice.
  void Publish(int masterVersion, const std::string& word) {
    _tables.SetRows("released_master", "1,1.0.0,0," + std::to_string(masterVersion));
    _tables.SetRows("word", "1,greeting," + word);
    _files = PackMasterData(_tables.Path(), kScramble).files;
  }

  /// Starts the app against a server that holds `_files`.
  bool Start(const std::string& env = "prd") {
    // A new server for each start, so `Requests` lists only what this start asked for. The address
    // must be set before the app loads, as each server has its own.
    _server.emplace(_files);
    _app.Set("content.url", _server->Url());
    _app.Restart();
    return LoadDataStore(_app, env);
  }

  // Loads straight from `_tables`: an edit there is seen at the next such start, without a
  // `Publish`.
  bool StartBundled() {
    _app.Set("content.url", "");
    _app.Restart();
    return LoadDataStore(_app);
  }

  // What the game plays with, in memory. `StoredVersion` reads the database instead, and the two
  // may disagree after a rewrite that failed.
  static std::string Word() { return DBModel::I().Game.Word.Value()->Text; }
  static int StoredVersion() {
    return ToInt(SQLiteHelper::I().GetAllData("player_info")[0]["game_version"]);
  }
  std::string Sql(const std::string& sql) const { return RunSqlShell(_app.DataFolder(), sql); }

  // The order of the members counts: `_app` takes a setting from `_tables` when it is built, and
  // is destroyed before the server that it talks to.
  MasterTables _tables;
  Platform::ContentServer::Files _files;
  std::optional<Platform::ContentServer> _server;
  TestApp _app{{TestApp::kNoScene,
                _tables.Setting(),
                {"app.version", "1.0.0"},
                {"content.project", ""},
                {"content.scramble", std::to_string(kScramble)}}};
};

TEST_F(MasterDownloadTest, TheGameMasterIsFetchedOnlyWhenItsVersionRises) {
  ASSERT_TRUE(Start());
  EXPECT_THAT(_server->Requests(), ElementsAre(kVersionFile, kGameFile));
  EXPECT_EQ(Sql("SELECT count(*) FROM sqlite_master;"), "62");

  // The number stays at 1, so only the version file is asked for and the new word goes unnoticed.
  Publish(1, "unannounced");
  ASSERT_TRUE(Start());
  EXPECT_THAT(_server->Requests(), ElementsAre(kVersionFile));
  EXPECT_EQ(Word(), "first");

  // A row that no published table holds. It must be gone after the next download, which shows that
  // the rows are replaced and not merged.
  Sql("INSERT INTO word VALUES (2, 'stale', '');");
  Publish(2, "二番😀");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Word(), "二番😀");
  EXPECT_EQ(Sql("SELECT * FROM word;"), "1|greeting|二番😀");
  EXPECT_EQ(StoredVersion(), 2);
}

TEST_F(MasterDownloadTest, BundledTablesAreRenewedWhenEditedAndOnlyThen) {
  ASSERT_TRUE(StartBundled());
  // Changed behind the app's back: reading this text after a restart proves that the rows came
  // from the database and were not written again.
  Sql("UPDATE word SET text = 'read back';");
  ASSERT_TRUE(StartBundled());
  EXPECT_EQ(Word(), "read back");

  // Packs "served" into `_files` before the table is edited further, so the word tells from which
  // of the two sources the app loaded.
  Publish(1, "served");
  _tables.SetRows("word", "1,greeting,edited");
  ASSERT_TRUE(StartBundled());
  EXPECT_EQ(Word(), "edited");

  ASSERT_TRUE(Start());
  EXPECT_EQ(Word(), "served");
}

TEST_F(MasterDownloadTest, AnIncompleteRewriteLeadsToAFreshDownload) {
  ASSERT_TRUE(Start());
  Sql("DROP TABLE weapon; CREATE VIEW weapon AS SELECT 1 AS id;");  // Cannot be written.
  Publish(2, "second");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Word(), "second") << "This run plays from memory";
  // The version stays at 0 when not every table could be written. That keeps the next start from
  // taking the half-written tables for version 2.
  EXPECT_EQ(StoredVersion(), 0);

  Sql("DROP VIEW weapon;");
  ASSERT_TRUE(Start());
  EXPECT_EQ(StoredVersion(), 2);

  // The stored version now equals the server's, so the missing table alone must bring about the
  // repair.
  Sql("DROP TABLE word;");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Word(), "second");
}

TEST_F(MasterDownloadTest, ABadFileFailsOnceAndDropsNothing) {
  ASSERT_TRUE(Start());
  // Announces version 2, without which the app would not ask for the game file and its cases would
  // test nothing.
  Publish(2, "second");
  const auto good = _files;
  std::string flipped = good.at(kGameFile);
  // One changed bit in the middle keeps the size of the archive as it was, so the damage has to be
  // found from the content.
  flipped[flipped.size() / 2] ^= 1;

  // No `bytes` means that the server lacks the file, while an empty text is a file of no length.
  // The numbers lie just out of reach of their columns: 3000000000 is above 2147483647, the
  // largest 32-bit integer, and 1e39 is above the largest float, about 3.4e38.
  const struct {
    const char* file;
    std::optional<std::string> bytes;
    const char* cause;
  } cases[] = {
      {kVersionFile, {}, "404"},
      {kVersionFile, ArchiveOfTables(R"("version_info": [[], 0, []])"), "released_master has no"},
      {kVersionFile, ArchiveOfTables(R"("version_info": [[], 0])"), "version_info has no row"},
      {kGameFile, "", "empty"},
      {kGameFile, "<html>", "not a zip"},
      {kGameFile, "PK\5\6" + std::string(18, '\0'), "no entry"},
      {kGameFile, flipped, "damaged"},
      {kGameFile, Archive("{}", "folder/data"), "in a folder"},
      {kGameFile, Zip::Write("data", std::string(MasterFile::kMaxDocumentBytes + 1, ' ')), "large"},
      {kGameFile, Zip::Write("data", "\xFF"), "UTF-8"},
      {kGameFile, Archive(std::string(100'000, '[')), "not JSON"},
      {kGameFile, Archive("{}"), "マスタデータが空です"},
      {kGameFile, Archive(R"({"gameMaster": []})"), "gameMaster"},
      {kGameFile, ArchiveOfTables(R"("push": 3)"), "column names"},
      {kGameFile, ArchiveOfTables(R"("push": [["id", "time"], 0, [1]])"), "push, row 1: it ends"},
      {kGameFile, ArchiveOfTables(R"("push": [["time"], 0, ["soon"]])"), "column time"},
      {kGameFile, ArchiveOfTables(R"("push": [["time"], 0, [3000000000]])"), "32-bit"},
      {kGameFile, ArchiveOfTables(R"("push": [["title"], 0, [[]]])"), "nested"},
      {kGameFile, ArchiveOfTables(R"("enemy": [["health"], 0, [1e39]])"), "finite"},
  };
  for (const auto& [file, bytes, cause] : cases) {
    SCOPED_TRACE(cause);
    // Back to the sound files, so that exactly one of them is bad in each case.
    _files = good;
    _files.erase(file);
    if (bytes) _files[file] = *bytes;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Start());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(cause));
    // Asks the database and not the memory: the rows and the version of the first download must
    // outlast every failure.
    EXPECT_EQ(SQLiteHelper::I().GetAllData("word")[0]["text"], Cell("first"));
    EXPECT_EQ(SQLiteHelper::I().CountAllData("released_master"), 1);
    EXPECT_EQ(StoredVersion(), 1);
  }
}

TEST_F(MasterDownloadTest, OutsideTextStaysOneSegmentOfTheAddress) {
  ASSERT_TRUE(Start("testB"));
  EXPECT_EQ(_server->Requests().back(), "master/testB/game.json.encrypted.zip");
  // Encoding the slash as %2F keeps the dots from being a step upwards in the path; the é becomes
  // its two UTF-8 bytes, %C3%A9.
  EXPECT_EQ(DBModel::I().GetMasterDownloadUrl("../a b?é", MasterType::Version),
            _server->Url() + "master/..%2Fa%20b%3F%C3%A9/version.json.encrypted.zip");

  // Encoding does not help here, as dots stay as they are and an empty name leaves no segment.
  // Such names are refused before the first request.
  for (const char* env : {".", "..", ""}) {
    EXPECT_FALSE(Start(env));
    EXPECT_THAT(_server->Requests(), testing::IsEmpty());
  }

  // The app version becomes part of the game file's name, so text from the server needs the same
  // encoding as the environment. The start fails because no file of that name is served.
  _files[kVersionFile] = ArchiveOfTables(R"("version_info": [[], 0, []],
      "released_master": [["app_version", "android_master_version"], 0, ["../dev/x#", 5]])");
  EXPECT_FALSE(Start());
  EXPECT_EQ(DBModel::I().GetMasterDownloadUrl("prd", MasterType::Game),
            _server->Url() + "master/prd/..%2Fdev%2Fx%23_and_game.json.encrypted.zip");
}

TEST_F(MasterDownloadTest, ARetryingRequestGivesUpAfterThreeAttempts) {
  // Started by hand, since the client is tested without loading any data. No file is called
  // "gone", so every attempt fails.
  _server.emplace(_files);
  ::Shared::API::BaseAPIClient client;
  int failures = 0;
  Engine::Scope scope;
  scope.Run(client.GetWithRetry(_server->Url() + "gone", {}, [&] { ++failures; }));
  // Must last long enough for all the attempts and the waits between them. The callback then has
  // run once, at the end, and not once for each attempt.
  _app.Step(20);
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(_server->Requests(), ElementsAre("gone", "gone", "gone"));
}

}  // namespace

}  // namespace Ravelin
