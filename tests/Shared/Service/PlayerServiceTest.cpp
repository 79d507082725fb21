/*
 * Checks the player's saved settings and coins, the choice of the data environment and the reading
 * of numeric parameters. The environment test first plays both remote services through their
 * start-up with ServeEnvironments, then lets the player service choose between their answers.
 */
#include <climits>
#include <tuple>

#include "Shared/Service/ParameterService.h"
#include "Shared/Service/PlayerService.h"
#include "Support/ServiceTest.h"

namespace Ravelin {
namespace {

using PlayerServiceTest = ServiceTest;

PlayerService& Player() { return PlayerService::I(); }

/// Makes both remote services answer with these environments.
void ServeEnvironments(TestApp& app, const char* remote, const char* analytics) {
  app.Set("remote_config.masterEnv", remote);
  app.Set("analytics.masterEnv", analytics);
  Platform::Sandboxes& sandbox = app.Sandbox();
  // The waits let one step finish before the next begins: the dependency check comes before the
  // fetch, and fetched values count only once activated.
  sandbox.analytics.Initialize();
  sandbox.remoteConfig.CheckDependencies({});
  app.Wait(1);
  sandbox.remoteConfig.Fetch({});
  app.Wait(1);
  sandbox.remoteConfig.Activate({});
  app.Wait(1);
}

TEST_F(PlayerServiceTest, DefaultsAreFilledInOnlyOnce) {
  Start();
  EXPECT_TRUE(Player().Sound() && Player().Vibe() && Player().IsShareMyData());
  EXPECT_EQ(Player().PlayerName(), "Player");
  Player().SwitchEnableSound();
  Player().SetShareMyData(false);
  Player().SetShopUnlcokTime(5'000'000'000);
  Player().AddCoin(INT_MAX);
  // The balance stays at INT_MAX instead of wrapping round. Paying 1 leaves INT_MAX - 1, so the
  // next payment of INT_MAX is one coin short and is refused.
  Player().AddCoin(1);
  EXPECT_TRUE(Player().PayCoin(1));
  EXPECT_FALSE(Player().PayCoin(INT_MAX));

  Restart();
  EXPECT_FALSE(Player().Sound());
  EXPECT_TRUE(Player().Vibe());
  EXPECT_FALSE(Player().IsShareMyData());
  EXPECT_EQ(Player().ShopUnlockTime(), 5'000'000'000);
  EXPECT_EQ(Player().Coin(), INT_MAX - 1);
}

TEST_F(PlayerServiceTest, OnlyANewAndUsableEnvironmentForcesADownload) {
  Start();
  EXPECT_EQ(Player().SetMasterEnv(), "prd") << "with neither service started";

  // A usable remote value other than prd or prdCtrl wins. Otherwise a usable analytics value is
  // taken, and prd is the last resort. An empty value, 0, a path or a space makes a value
  // unusable.
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {"stg", "testA", "stg"}, {"prd", "testA", "testA"}, {"prdCtrl", "test_b-2", "test_b-2"},
      {"prdCtrl", "", "prd"},  {"0", "", "prd"},          {"../dev", "", "prd"},
      {"prd", "a b", "prd"},   {"prd", "0", "prd"},
  };
  for (const auto& [remote, analytics, expected] : cases) {
    SCOPED_TRACE(std::string(remote) + ", " + analytics);
    ServeEnvironments(*app, remote, analytics);
    // Worked out before SetMasterEnv, which changes the current environment. A version reset to 0
    // is what forces the download; the last four cases stay on prd and keep 7.
    const bool isNew = Player().MasterEnv() != expected;
    Player().SetGameVersion(7);
    EXPECT_EQ(Player().SetMasterEnv(), expected);
    EXPECT_EQ(Player().GameVersion(), isNew ? 0 : 7);
  }
}

TEST_F(PlayerServiceTest, ParametersAreTruncatedAndDefaultToZero) {
  tables.SetRows("parameter", "1,low,-2.9\n2,half,0.5\n3,half,0\n4,huge,1e20\n");
  Start();
  const auto& parameters = ParameterService::I();
  // Fractions are cut towards zero and values too large for an int stop at INT_MAX. Of two rows
  // named half the first counts, and GetBool sees 0.5 as true although it truncates to 0. Names
  // are case-sensitive.
  EXPECT_EQ(parameters.GetInt("low"), -2);
  EXPECT_EQ(parameters.GetInt("huge"), INT_MAX);
  EXPECT_TRUE(parameters.GetBool("half"));
  EXPECT_EQ(parameters.GetParam("Half"), 0);
}

}  // namespace

}  // namespace Ravelin
