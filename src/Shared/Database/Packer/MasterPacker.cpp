/*
 * Reads the CSV file of each table in two models into one map of sheets, checks them, and packs
 * each model's tables into one string of bytes. Problems gather inside the sheets and are thrown
 * together at two points, after parsing and after the checks that need several rows or tables, so
 * packing starts only when none are left. The packed bytes are then filed under a path for each
 * environment and, for the game tables, each release.
 */
#include "Shared/Database/Packer/MasterPacker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <vector>

#include "Shared/API/URL.h"
#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Game/GameMasterModel.h"
#include "Shared/Database/Master/MasterFile.h"
#include "Shared/Database/Packer/References.h"
#include "Shared/Database/Version/VersionMasterModel.h"
#include "Shared/Utility/Global/GlobalMasterEnv.h"

namespace Shared::Database {
namespace {

namespace fs = std::filesystem;

void ReadSheets(const fs::path& folder, const MasterModel& model, Sheets& sheets) {
  for (const Table* table : model.Tables()) {
    const fs::path file = folder / (table->TableName() + ".csv");
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file.string() + ": the file cannot be read");
    std::ostringstream csv;
    csv << stream.rdbuf();
    // The view into csv lasts only for this iteration, which is enough because Sheet parses it in
    // its constructor. The sheet does keep a reference to the row type.
    sheets.try_emplace(table->TableName(), table->Type(), file.string(), csv.view());
  }
}

// Must run after both models are read, or the files of the second would count as stray. Files with
// another extension are ignored.
void RefuseStrayFiles(const fs::path& folder, const Sheets& sheets) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (file.extension() == ".csv" && !sheets.contains(file.stem().string())) {
      throw DataError(file.string() + ": there is no such table");
    }
  }
}

// Row 1 holds the column names, so the missing row is reported at row 2, where it would be
// written.
void RequireRow(Sheet& sheet) {
  if (sheet.Rows().empty()) sheet.AddProblem(2, "id", "the game cannot start without this row");
}

/// The released app versions, each of which becomes part of a file's name.
std::vector<std::string> ReadReleases(Sheet& sheet) {
  std::vector<std::string> releases;
  for (const auto& [id, row] : sheet.Rows()) {
    const std::string& version = releases.emplace_back(ToText(sheet.At(row, "app_version")));
    // The braces make '\0' one of the characters searched for; in a C string it would end the
    // list.
    const bool hasSeparator = version.find_first_of({'/', '\\', '\0'}) != std::string::npos;
    // Finding nothing but dots covers empty text as well as "." and "..", while "1.2.0" passes.
    if (hasSeparator || version.find_first_not_of('.') == std::string::npos) {
      sheet.AddProblem(row.number, "app_version", "it cannot be part of a file's name");
    }
  }
  return releases;
}

void ThrowProblems(const Sheets& sheets) {
  std::vector<std::string> problems;
  for (const auto& [name, sheet] : sheets) {
    problems.insert(problems.end(), sheet.Problems().begin(), sheet.Problems().end());
  }
  if (!problems.empty()) throw DataError(fmt::to_string(fmt::join(problems, "\n")));
}

nlohmann::json TablesOf(const MasterModel& model, const Sheets& sheets) {
  nlohmann::json tables;
  for (const Table* table : model.Tables()) {
    tables[table->TableName()] = sheets.at(table->TableName()).ToJson();
  }
  return tables;
}

std::vector<std::string_view> Environments() {
  using namespace Ravelin::GlobalMasterEnv;
  std::vector<std::string_view> names(std::begin(All), std::end(All));
  names.emplace_back(Ctrl);
  return names;
}

int Fingerprint(const std::string& bytes) {
  // Setting the lowest bit keeps the result from being 0, even after the cast drops the upper
  // bits: a hash of 6 gives 7.
  return static_cast<int>(std::hash<std::string>()(bytes) | 1);
}

}  // namespace

MasterPackage PackMasterData(const fs::path& folder, uint8_t scramble) {
  const VersionMasterModel version;
  const GameMasterModel game;
  Sheets sheets;
  ReadSheets(folder, version, sheets);
  ReadSheets(folder, game, sheets);
  RefuseStrayFiles(folder, sheets);
  ThrowProblems(sheets);  // First, since a row that was refused would fail the checks below too.

  CheckReferences(sheets);
  for (const Table* table : version.Tables()) {
    RequireRow(sheets.at(table->TableName()));
  }
  const auto releases = ReadReleases(sheets.at(version.ReleasedMaster.TableName()));
  // The checks above only record what they find, so this call is what stops a bad set from being
  // packed.
  ThrowProblems(sheets);

  const std::string versionFile =
      MasterFile::Pack(TablesOf(version, sheets), "version.json.encrypted", scramble);
  const std::string gameFile =
      MasterFile::Pack(TablesOf(game, sheets), "game.json.encrypted", scramble);
  // Only the packed game bytes count here, so a change to the version tables alone leaves the
  // fingerprint as it was.
  MasterPackage package{.fingerprint = Fingerprint(gameFile)};
  for (const std::string_view env : Environments()) {
    package.files[API::URL::VersionMasterPath(env)] = versionFile;
    for (const std::string& release : releases) {
      package.files[API::URL::GameMasterPath(env, release)] = gameFile;
    }
  }
  return package;
}

}  // namespace Shared::Database
