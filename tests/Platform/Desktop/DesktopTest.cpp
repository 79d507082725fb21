/*
 * Checks the desktop services against the real system: files in a temporary folder, a started
 * program, environment variables and the clock. Each test builds its service directly, without an
 * app. Those that depend on the environment change it through a scoped helper, which puts the old
 * value back when the test ends.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "Engine/Support/TempFolder.h"
#include "Platform/Desktop/DesktopDevice.h"
#include "Platform/Desktop/DesktopStorage.h"
#include "Platform/Desktop/DesktopUrlOpener.h"
#include "Platform/Desktop/FolderLock.h"
#include "Platform/Desktop/SystemClock.h"
#include "Platform/Sandbox/SandboxUrlOpener.h"
#include "Support/Files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using namespace Ravelin;

/// Changes an environment variable for the length of a test.
class ScopedVariable {
 public:
  // Keeps the name as a bare pointer, so it must outlive the object; a literal does. The old value
  // is copied before it is overwritten, and stays empty if there was none, so that the destructor
  // removes the variable instead of setting it.
  ScopedVariable(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
  }
  ~ScopedVariable() {
    _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name);
    // The C library reads the time zone again only when told to, and the test may have changed it.
    tzset();
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(UrlOpener, OpensOnlyWebAndMailLinks) {
  SandboxUrlOpener opener;
  const std::vector<std::string> good = {"http://a", "HTTPS://a/b?c", "mailto:a@b?subject=c"};
  const std::vector<std::string> bad = {
      "",          "file:///etc/passwd", "--help",      "/bin/sh",
      " http://a", "httpx://a",          "http://a\nb", {"http://a\0b", 10}};
  for (const std::string& url : good) {
    EXPECT_TRUE(opener.Open(url)) << url;
  }
  for (const std::string& url : bad) {
    EXPECT_FALSE(opener.Open(url)) << url;
  }
  EXPECT_EQ(opener.Opened(), good);
}

TEST(DesktopUrlOpener, PassesTheLinkAsOneUntouchedArgument) {
  const Engine::TempFolder folder;
  const fs::path program = folder.Path() / "opener";
  const fs::path heard = folder.Path() / "opener.heard";
  // Writes each argument followed by a bar. The text goes to another name first and is then moved,
  // so the file waited for below appears only once it is complete.
  WriteFile(program, "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.new\" && mv \"$0.new\" \"$0.heard\"\n");
  fs::permissions(program, fs::perms::owner_all);

  // A shell would split this at the space and act on the semicolon, the $(id), the quotes and the
  // ampersand.
  const std::string url = "https://a/b c;$(id)'\"&d";
  ASSERT_TRUE(DesktopUrlOpener(program).Open(url));
  // The program runs on its own, so its output is awaited, for about 30 seconds at most.
  for (int tries = 0; tries < 3000 && !fs::exists(heard); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ReadFile(heard), url + "|");
  EXPECT_FALSE(DesktopUrlOpener(folder.Path() / "missing").Open(url));
}

TEST(DesktopStorage, ReadsOnlyFilesWithinThePackage) {
  const Engine::TempFolder folder;
  WriteFile(folder.Path() / "package/assets/a", "inside");
  WriteFile(folder.Path() / "secret", "outside");
  const DesktopStorage storage(folder.Path() / "data", folder.Path() / "package");

  EXPECT_TRUE(fs::is_directory(storage.TemporaryFolder()));
  EXPECT_EQ(storage.ReadPackageFile("assets/a"), "inside");
  const std::string absolute = folder.Path() / "secret";
  // Both paths to the secret lead to a file that exists, so they are refused for where it lies.
  // Joining an absolute path to a folder would drop the folder altogether.
  for (const char* entry : {"", "assets", "assets/b", "assets/../../secret", absolute.c_str()}) {
    EXPECT_FALSE(storage.ReadPackageFile(entry)) << entry;
  }
}

TEST(DesktopStorage, FollowsTheXdgConvention) {
  const ScopedVariable home("HOME", "/home/ada");
  const ScopedVariable absolute("XDG_DATA_HOME", "/data");
  EXPECT_EQ(DesktopStorage::DefaultDataFolder(), "/data/ravelin");
  // A relative path does not count, so the home folder decides. The helpers end in reverse order,
  // which first brings back /data and then the value from before the test.
  const ScopedVariable relative("XDG_DATA_HOME", "data");
  EXPECT_EQ(DesktopStorage::DefaultDataFolder(), "/home/ada/.local/share/ravelin");
}

TEST(FolderLock, RefusesASecondHolderUntilTheFirstLetsGo) {
  const Engine::TempFolder folder;
  // Built in place, so that the lock need not be movable and can be let go by the reset below.
  std::optional<FolderLock> first(std::in_place, folder.Path() / "new");
  EXPECT_THAT([&] { FolderLock second(folder.Path() / "new"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  first.reset();
  EXPECT_NO_THROW(FolderLock second(folder.Path() / "new"));
}

TEST(DesktopTime, TheSettingHoldsOverTheSystemsZone) {
  const ScopedVariable zone("TZ", ":/usr/share/zoneinfo/Europe/Paris");
  EXPECT_EQ(DesktopDevice("").TimeZoneId(), "Europe/Paris");
  EXPECT_EQ(DesktopDevice("Asia/Tokyo").TimeZoneId(), "Asia/Tokyo");
  // Tokyo is nine hours ahead all year, so the expected 32400 seconds hold in any season, whatever
  // zone is set above.
  EXPECT_NEAR(SystemClock("Asia/Tokyo").LocalSeconds() - std::time(nullptr), 9 * 3600, 60);
}

}  // namespace
}  // namespace Platform
