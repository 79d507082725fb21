#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Support/TempFolder.h"
#include "Support/Files.h"

namespace Ravelin {

/// Runs SQL on a data folder's save in the stock shell, keyed by the passphrase. Returns all that
/// the shell prints, errors included, without the last line break.
inline std::string RunSqlShell(const std::filesystem::path& folder, const std::string& sql) {
  WriteFile(folder / "script.sql",
            ".output /dev/null\n"
            "PRAGMA key = 'ravelin-development-key'; PRAGMA cipher_compatibility = 3;\n"
            ".output stdout\n" +
                sql + "\n");
  const std::string command = "cd '" + folder.string() + "' && sqlcipher tmp.png <script.sql 2>&1";
  const std::unique_ptr<FILE, int (*)(FILE*)> shell(popen(command.c_str(), "r"), pclose);

  std::string output;
  std::array<char, 256> line{};
  while (std::fgets(line.data(), line.size(), shell.get())) {
    output += line.data();
  }
  if (output.ends_with('\n')) output.pop_back();
  return output;
}

/// The same on a copy of the save without its write-ahead log: what a commit has put into the
/// file itself.
inline std::string RunSqlShellOnTheFileAlone(const std::filesystem::path& folder,
                                             const std::string& sql) {
  const Engine::TempFolder copy;
  std::filesystem::copy_file(folder / "tmp.png", copy.Path() / "tmp.png");
  return RunSqlShell(copy.Path(), sql);
}

}  // namespace Ravelin
