#pragma once

#include <string>

#include "Engine/Support/TempFolder.h"
#include "Support/TestApp.h"

namespace Ravelin {

/// A copy of the bundled master tables for a test to alter. The app reads them when it starts:
///
///     MasterTables tables;
///     tables.SetParameter("max_loop_count", 1);
///     TestApp app({tables.Setting()});
class MasterTables : public Engine::TempFolder {
 public:
  MasterTables();

  TestApp::Setting Setting() const { return {"content.master_folder", Path().string()}; }

  /// Replaces a table with this CSV text, header included.
  void SetCsv(const std::string& table, const std::string& csv);
  /// Replaces a table's rows, and keeps its header.
  void SetRows(const std::string& table, const std::string& rows);
  /// Removes the rows of every game table, for a test that brings all that it needs.
  void ClearGameRows();
  /// Changes or adds one row of the table "parameter".
  void SetParameter(const std::string& keyword, double number);

  std::string Read(const std::string& table) const;
};

/// Loads the save and the master data in an app that runs no scene, as start-up would. False when
/// either fails.
[[nodiscard]] bool LoadDataStore(SimulatedApp& app, const std::string& env = "prd");

}  // namespace Ravelin
