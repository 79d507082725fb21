/*
 * Lets a test rewrite the CSV tables of its own copy of the content's master folder, and loads the
 * store from them in a running app. The edits end in SetCsv, which writes a whole file anew, so
 * they belong before the load. LoadDataStore then steps the app until the load is over and reports
 * how it went.
 */
#include "Support/MasterTables.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Shared/Database/DBModel.h"
#include "Shared/Database/Packer/Csv.h"
#include "Shared/Service/PlayerService.h"
#include "Support/Files.h"

namespace Ravelin {

using namespace ::Shared::Database;

MasterTables::MasterTables() { std::filesystem::copy(ContentFolder() / "Master", Path()); }

void MasterTables::SetCsv(const std::string& table, const std::string& csv) {
  Write(table + ".csv", csv);
}

void MasterTables::SetRows(const std::string& table, const std::string& rows) {
  const std::string csv = Read(table);
  // A table with no line break counts as all header, as find then returns npos.
  SetCsv(table, csv.substr(0, csv.find('\n')) + '\n' + rows);
}

void MasterTables::ClearGameRows() {
  const GameMasterModel game;
  for (const Table* table : game.Tables()) {
    SetRows(table->TableName(), "");
  }
}

void MasterTables::SetParameter(const std::string& keyword, double number) {
  std::string rows = fmt::format("1,{},{}\n", keyword, number);
  const std::vector<CsvRow> old = ParseCsv(Read("parameter"));
  // Row 0 is the header. The changed row takes id 1, so the others are numbered from 2 in their
  // old order, and a duplicate of the keyword is dropped.
  for (size_t i = 1; i < old.size(); ++i) {
    const std::vector<std::string>& cells = old[i].cells;
    if (cells[1] != keyword) rows += fmt::format("{},{},{}\n", i + 1, cells[1], cells[2]);
  }
  SetRows("parameter", rows);
}

std::string MasterTables::Read(const std::string& table) const {
  return ReadFile(Path() / (table + ".csv"));
}

bool LoadDataStore(SimulatedApp& app, const std::string& env) {
  DBModel& store = DBModel::I();
  Engine::Scope scope;
  scope.Run(store.Init());
  if (!store.IsInitialize()) return false;
  PlayerService::I().Init();

  int failures = 0;
  scope.Run(store.LoadMasterData(env, [&failures] { ++failures; }));
  const bool hasEnded = app.WaitUntil([&] { return failures > 0 || store.IsCompleteReady(); });
  app.Step(3);
  // The flag counts as 0 or 1, so the sum is 1 for one failure or for success alone. The three
  // extra frames give a second answer time to arrive.
  if (!hasEnded || failures + store.IsCompleteReady() != 1) {
    throw std::logic_error("A load must either complete or fail exactly once");
  }
  return store.IsCompleteReady();
}

}  // namespace Ravelin
