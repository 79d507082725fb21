/*
 * Checks how a YAML file overrides the default settings and how its mistakes are reported.
 * ReadSettings writes the text to mine.yaml in a temporary folder and reads it over the defaults,
 * which is why the expected errors name that file.
 */
#include <gmock/gmock.h>

#include "App/AppSettings.h"
#include "Engine/Support/TempFolder.h"
#include "Support/Files.h"

namespace Ravelin {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

AppSettings ReadSettings(const std::string& yaml) {
  const Engine::TempFolder folder;
  WriteFile(folder.Path() / "mine.yaml", yaml);
  AppSettings settings = AppSettings::Defaults();
  settings.Read(folder.Path() / "mine.yaml");
  return settings;
}

TEST(AppSettings, AFileChangesOnlyWhatItNames) {
  const AppSettings settings = ReadSettings(
      "app: {version: 1.10}\n"
      "content:\n"
      "  url: https://cdn.example\n"
      "developer.menu: true\n"
      "sandbox: {adverts: {load: [fail, succeed]}}\n");
  // Read as a number, 1.10 would become 1.1, so the version has to be kept as text.
  EXPECT_EQ(settings.game.appVersion, "1.10");
  // The file leaves out the closing slash; reading adds it.
  EXPECT_EQ(settings.game.content.url, "https://cdn.example/");
  EXPECT_TRUE(settings.game.developer.menu);
  // A key left out keeps its default even though its section is named.
  EXPECT_EQ(settings.game.content.project, AppSettings::Defaults().game.content.project);
  EXPECT_EQ(Platform::OutcomeScript(settings.sandbox.adverts.load).Next(), Platform::Outcome::Fail);
  EXPECT_NO_THROW(ReadSettings("# Nothing differs.\n"));
}

TEST(AppSettings, AMistakeNamesItsFileLineAndKey) {
  // Each case holds the text, the place and the cause to expect. The last is broken YAML: its
  // empty cause matches any message, and no line number is demanded.
  const std::vector<std::array<std::string, 3>> cases = {
      {"app:\n  version: 2\n  colour: red\n", "mine.yaml:3", "app.colour"},
      {"content:\n  scramble: 256\n", "mine.yaml:2", "from 0 to 255"},
      {"developer: {menu: perhaps}\n", "mine.yaml:1", "developer.menu"},
      {"device:\n  clock: noon\n", "mine.yaml:2", "device.clock"},
      {"sandbox:\n  adverts:\n    load: fail,explode\n", "mine.yaml:3", "explode"},
      {"app:\n  version: [1\n", "mine.yaml:", ""},
  };
  for (const auto& [yaml, place, cause] : cases) {
    EXPECT_THAT([&] { ReadSettings(yaml); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(place), HasSubstr(cause))));
  }
  EXPECT_THAT([] { AppSettings().Read("/no/such.yaml"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("/no/such.yaml")));
}

}  // namespace
}  // namespace Ravelin
