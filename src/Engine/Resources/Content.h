#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Singleton.h"
#include "Engine/Resources/Data.h"

namespace Engine {

/// One file of the content.
struct ContentFile {
  /// As the game names it: "Prefabs/Coin".
  std::string path;
  /// As messages name it: "content/Prefabs/Coin.yaml".
  std::string name;
  /// Where it lies on this machine.
  std::string location;

  std::string ReadBytes() const;
  Data ReadData() const;
};

/// Finds content files by path, in the first of its root folders that has them.
class Content : public Singleton<Content> {
 public:
  /// The roots start as the two folders beside the programs' own: "content", which is written by
  /// hand, and "generated", which the build makes from it.
  Content();

  /// Puts a folder before the others, so that its files add to and replace theirs.
  void AddOverlay(std::string folder);
  const std::vector<std::string>& Roots() const { return _roots; }

  /// Nothing when there is no such file, or when the path would leave the content.
  std::optional<ContentFile> Find(std::string_view path, std::string_view extension) const;
  /// The paths of all files with that extension in and below a folder, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

 private:
  std::vector<std::string> _roots;
};

}  // namespace Engine
