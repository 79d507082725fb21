// ravelin-master: turns the master tables into the tree that a content server holds.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <stdexcept>

#include "App/AppSettings.h"
#include "Shared/Database/Packer/MasterPacker.h"

namespace {

namespace fs = std::filesystem;

/// A server that is reading the folder meanwhile sees the old file or the new one, never a part.
void Replace(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  const fs::path draft = fs::path(file) += ".part";
  if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error(file.string() + ": the file cannot be written");
  }
  fs::rename(draft, file);
}

void Pack(const fs::path& source, const fs::path& out, int scramble) {
  const auto package = Shared::Database::PackMasterData(source, static_cast<uint8_t>(scramble));
  for (const auto& [path, bytes] : package.files) {
    Replace(out / path, bytes);
  }
  std::cout << "Wrote " << package.files.size() << " files to " << out.string() << '\n';
}

}  // namespace

// Whatever fails, setting up the parser included, ends as one message.
int main(int argc, char** argv) try {
  std::string source;
  std::string out;
  std::optional<int> scramble;

  CLI::App program("Prepares Ravelin's master data for a content server.", "ravelin-master");
  program.require_subcommand(1);
  CLI::App& pack = *program.add_subcommand("pack", "Check the tables and write the master/ tree");
  pack.add_option("SOURCE_DIR", source, "One CSV file for each table")
      ->required()
      ->check(CLI::ExistingDirectory);
  pack.add_option("OUT_DIR", out, "The project's folder on the server")->required();
  pack.add_option("--scramble", scramble, "By default, content.scramble of content/settings.yaml")
      ->check(CLI::Range(0, int{std::numeric_limits<uint8_t>::max()}));
  CLI11_PARSE(program, argc, argv);

  Pack(source, out, scramble ? *scramble : Ravelin::AppSettings::Defaults().game.content.scramble);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
