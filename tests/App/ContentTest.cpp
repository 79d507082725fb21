#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Shared/Database/Packer/Csv.h"
#include "Shared/Utility/QMResource.h"
#include "Support/Files.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

/// Follows the names that nothing checks until a player gets that far. Ids between tables are the
/// packer's business.
class ContentTest : public testing::Test {
 protected:
  /// The distinct values of a column of the bundled master data, without the empty one.
  static std::set<std::string> ValuesOf(const std::string& table, const std::string& column) {
    const auto rows = ParseCsv(Content::I().Find("Master/" + table, ".csv").value().ReadBytes());
    const auto& header = rows.at(0).cells;
    const auto index = std::ranges::find(header, column) - header.begin();
    std::set<std::string> values;
    for (std::size_t row = 1; row < rows.size(); ++row) {
      values.insert(rows[row].cells.at(index));
    }
    values.erase("");
    return values;
  }

  /// The rows of a table of the bundled master data, each as a map from column to cell.
  static std::vector<std::map<std::string, std::string>> RowsOf(const std::string& table) {
    const auto rows = ParseCsv(Content::I().Find("Master/" + table, ".csv").value().ReadBytes());
    std::vector<std::map<std::string, std::string>> named;
    for (std::size_t row = 1; row < rows.size(); ++row) {
      auto& cells = named.emplace_back();
      for (std::size_t column = 0; column < rows[0].cells.size(); ++column) {
        cells[rows[0].cells[column]] = rows[row].cells.at(column);
      }
    }
    return named;
  }

  /// Expects a sound effect for whatever `pattern` captures in the files below `folder`, and
  /// adds the names to `named`.
  static void ExpectSoundsNamedIn(const std::filesystem::path& folder, const char* extension,
                                  const char* pattern, std::set<std::string>& named) {
    const std::regex naming(pattern);
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (file.path().extension() != extension) continue;
      const std::string text = ReadFile(file.path());
      for (std::sregex_iterator match(text.begin(), text.end(), naming), end; match != end;
           ++match, ++found) {
        const std::string name = match->str(1);
        EXPECT_TRUE(QMResource::LoadAudioClip("Sounds/SE/" + name)) << name << " in " << file;
        named.insert(name);
      }
    }
    EXPECT_GT(found, 0) << "nothing matches " << pattern;
  }

  TestApp app{{TestApp::kNoScene}};
};

TEST_F(ContentTest, EverySceneAndTemplateLoads) {
  for (const char* folder : {"Scenes", "Prefabs", "BuildIn/Prefabs"}) {
    const auto paths = Content::I().List(folder, ".yaml");
    EXPECT_FALSE(paths.empty()) << folder;
    for (const std::string& path : paths) {
      // A base may refer to objects that only the templates extending it bring.
      if (path.ends_with("/Base")) continue;
      EXPECT_NO_THROW(Template::Load(path)) << path;
    }
  }
}

TEST_F(ContentTest, EveryPathInTheMasterDataLeadsToAFile) {
  struct PathColumn {
    const char* table;
    const char* column;
    const char* folder;
    const char* extension = ".yaml";
  };
  constexpr PathColumn kColumns[] = {
      {"drone", "prefab_name", "BuildIn/Prefabs/Drone/"},
      {"drop_item_data", "item_type", "BuildIn/Prefabs/DropItem/"},
      {"enemy", "prefab_path", "BuildIn/Prefabs/Enemy/"},
      {"shop", "img_name", "BuildIn/", ".svg"},
      {"stage", "prefab_name", "BuildIn/Prefabs/Stage/"},
      {"status_upgrade_reward", "upgrade_type_a", "BuildIn/Prefabs/StatusUpgradeCell/"},
      {"status_upgrade_reward", "upgrade_type_b", "BuildIn/Prefabs/StatusUpgradeCell/"},
      {"status_upgrade_reward", "upgrade_type_c", "BuildIn/Prefabs/StatusUpgradeCell/"},
      {"turret", "prefab_path", "Prefabs/Turret/"},
      {"weapon", "image_path", "BuildIn/Sprites/Weapon/", ".svg"},
      {"weapon", "item_particle_type", "BuildIn/Prefabs/ItemParticleView/"},
      {"weapon", "item_path", "BuildIn/Prefabs/ItemWeaponView/"},
      {"weapon", "prefab_path", "BuildIn/Prefabs/Weapon/"},
      {"weapon", "prefab_path", "BuildIn/Prefabs/WeaponSkin/"},
      {"weapon", "prefab_path", "BuildIn/Prefabs/WeaponVM/"},
      {"weapon", "type", "BuildIn/Prefabs/WeaponProjectile/"},
  };
  for (const auto& [table, column, folder, extension] : kColumns) {
    for (const std::string& name : ValuesOf(table, column)) {
      EXPECT_TRUE(Content::I().Find(folder + name, extension))
          << table << "." << column << ": there is no " << folder << name << extension;
    }
  }
}

TEST_F(ContentTest, EverySoundThatIsPlayedExistsAndEveryEffectIsPlayed) {
  const auto settings = Content::I().Find("settings", ".yaml").value();
  const auto content = std::filesystem::canonical(settings.location).parent_path();
  std::set<std::string> named;
  ExpectSoundsNamedIn(content, ".yaml", R"((?:SoundEffect: \{_name|\b_\w*[sS]ound): (\w+))", named);
  ExpectSoundsNamedIn(content, ".yaml", R"(Sounds/SE/(\w+))", named);
  ExpectSoundsNamedIn(content / "../src", ".cpp", R"re((?:PlaySE\(|\.sound = )"(\w+)")re", named);

  // A recipe that nothing plays is dead weight in every build.
  for (const auto& file : std::filesystem::directory_iterator(content / "BuildIn/Sounds/SE")) {
    EXPECT_TRUE(named.contains(file.path().stem().string())) << file.path().filename();
  }
}

TEST_F(ContentTest, EnemiesOfABurstLeaveTheirNestApart) {
  // All of a burst come out at the same point and take the same way to the road at first, so
  // they must be a body's width apart or they walk inside one another.
  constexpr float kBodyWidth = 0.8f;
  std::map<std::string, float> speeds;
  for (auto& enemy : RowsOf("enemy")) {
    speeds[enemy["enemy_id"]] = std::stof(enemy["walk_speed"]);
  }
  for (auto& burst : RowsOf("spawner")) {
    const int count = std::stoi(burst["count"]);
    if (count < 2) continue;
    const float gap = speeds.at(burst["enemy_id"]) * std::stof(burst["duration"]) / count;
    EXPECT_GE(gap + 1e-4f, kBodyWidth) << "spawner row " << burst["id"];
  }
}

/// A busy wave draws a crowd of ordinary enemies and a shower of coins; bosses come one at a time.
TEST_F(ContentTest, EnemiesAndCoinsKeepToTheirTriangleBudgets) {
  const auto trianglesOf = [](const std::string& path) {
    const Ref<SceneObject> object = Instantiate(Template::Load(path));
    const int count = CombineMeshes(*object).TriangleCount();
    Destroy(object);
    EXPECT_GT(count, 0) << path << " draws nothing";
    return count;
  };
  int enemies = 0;
  for (const std::string& path : Content::I().List("BuildIn/Prefabs/Enemy", ".yaml")) {
    if (path.ends_with("/Base")) continue;
    const std::string text = Content::I().Find(path, ".yaml").value().ReadBytes();
    if (text.find("extends: Prefabs/Enemy/Boss") != std::string::npos) continue;
    EXPECT_LT(trianglesOf(path), 400) << path;
    ++enemies;
  }
  EXPECT_GE(enemies, 10);
  EXPECT_LT(trianglesOf("BuildIn/Prefabs/DropItem/Coin"), 40);
}

}  // namespace
}  // namespace Ravelin
