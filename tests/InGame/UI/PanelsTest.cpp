/*
 * Exercises the panel stack, which pauses the game and puts the banner away behind other panels,
 * and the parts of the HUD: wave bar, boss bar, level gauge, announcements and coin offer. Tests
 * feed them through models, services and messages, then read fills, anchors and texts from
 * children found by path. Showing and hiding take time, so some waits outlast a fade while others
 * deliberately end inside it.
 */
#include "Common/Messages.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Ui/Ui.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/Wave/WaveManagerModel.h"
#include "InGame/UI/ScreenTest.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/UI/ImageFilled.h"

namespace Ravelin::InGame {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using PanelStack = ScreenTest;

TEST_F(PanelStack, TheGameAndTheBannerComeBackOnlyWhenEverythingIsClosed) {
  // Closing Settings uncovers Pause, which must still hold the game and keep the banner away. Both
  // come back when Resume closes that last panel.
  ASSERT_TRUE(Play(R"(
    expect banner == true
    tap Pause
    wait 0.5
    tap Settings
    wait 0.5
    tap Close
    wait 0.5
    expect texts lacks Vibration
    expect banner == false
    expect time_scale < 0.01
    tap Resume
    wait 0.5
    expect texts lacks Paused
    expect banner == true
    expect time_scale == 1
  )"));
}

TEST_F(PanelStack, ShowingThePausePanelTwicePausesOnce) {
  Panels().ShowPanel(PanelType::Pause);
  // A second show must not take a second pause, because the one hide below gives back just one.
  Panels().ShowPanel(PanelType::Pause);
  Panels().RefreshPanel(PanelType::Pause);
  EXPECT_TRUE(IsPaused());
  Panels().HidePanel(PanelType::Pause);
  EXPECT_FALSE(IsPaused());
}

TEST_F(PanelStack, AShowCancelsAHideThatIsUnderWay) {
  Panels().HidePanelAll();
  EXPECT_TRUE(IsPaused());
  // Short enough to fall inside the fade-out. The full second after the show would let a hide that
  // was not cancelled finish and switch the HUD off.
  app->Wait(0.1);
  Panels().ShowPanel(PanelType::Home);
  app->Wait(1);
  EXPECT_TRUE(Hud().GetObject().IsActiveSelf());
  EXPECT_EQ(Hud().GetComponent<CanvasGroup>()->Alpha(), 1);
  EXPECT_FALSE(IsPaused());
}

class HomePanel : public ScreenTest {
 protected:
  static Ref<SceneObject> Find(std::string_view path) { return Hud().GetObject().FindChild(path); }

  static std::shared_ptr<WaveManagerModel> Waves(int count) {
    const auto waves = std::make_shared<WaveManagerModel>();
    waves->SetCurrentStage(Stages().at(2));
    // The wave data stay at their defaults, as the number of waves is what shapes the bar.
    waves->SetWaveDatas(std::vector<WaveData>(count));
    return waves;
  }

  static std::vector<float> GaugeFills() {
    std::vector<float> fills;
    for (const auto& gauge : Find("WaveBar/Track/Gauges")->GetComponentsInChildren<Image>()) {
      fills.push_back(gauge->FillAmount());
    }
    return fills;
  }
};

TEST_F(HomePanel, TheWaveBarFollowsAFightAndIsRebuiltForTheNext) {
  const auto waves = Waves(3);
  waves->SetWave(1);
  Hud().ShowWaveUI(waves);
  waves->SetWaveProgress(0.25f);
  // Waves count from 0, so wave 1 is the second of three: the first gauge is full, the second
  // stands at its progress of 0.25 and the third is empty. Two markers separate three gauges, and
  // the first of them is won.
  EXPECT_THAT(GaugeFills(), ElementsAre(1, 0.25f, 0));
  const auto markers = Find("WaveBar/Track/Markers")->Children();
  ASSERT_EQ(markers.size(), 2);
  EXPECT_TRUE(markers[0]->FindChild("Won")->IsActiveSelf());
  EXPECT_FALSE(markers[1]->FindChild("Won")->IsActiveSelf());

  Hud().HideWaveUI();
  Hud().ShowWaveUI(Waves(2));
  // Long enough for the hide just before to do its harm if the new show had not ended it.
  app->Wait(2);
  EXPECT_THAT(GaugeFills(), ElementsAre(0, 0));
  EXPECT_TRUE(Play("expect texts has \"Area 2\""));

  Hud().ShowWaveUI(Waves(0));
  // The step lets the previous fight's gauges be destroyed; with no waves, none may remain.
  app->Step();
  EXPECT_THAT(GaugeFills(), IsEmpty());
}

TEST_F(HomePanel, TheBossBarStillCountsABossWhoseBodyIsGone) {
  const auto spawnBoss = [] {
    return Instantiate<EnemyVM>(Template::Load("BuildIn/Prefabs/Enemy/Zombie"));
  };
  const std::vector bosses{spawnBoss(), spawnBoss()};
  const auto bar = Find("BossBar/Room/Health")->GetComponent<RectTransform>();
  Hud().ShowBossHealthUI(bosses);
  // The bar shows the mean share of both bosses: (0.5 + 1) / 2 = 0.75.
  bosses[0]->GetAttackable()->SetHealthWithScale(0.5f);
  EXPECT_FLOAT_EQ(bar->AnchorMax().x, 0.75f);

  Destroy(bosses[0]->GetObject());
  app->Step();
  // The lost boss counts as 0 and stays in the divisor: (0 + 0.5) / 2 = 0.25. Leaving it out would
  // give 0.5.
  bosses[1]->GetAttackable()->SetHealthWithScale(0.5f);
  EXPECT_FLOAT_EQ(bar->AnchorMax().x, 0.25f);
}

TEST_F(HomePanel, TheGaugeIsFullAtTheLastLevel) {
  EXPECT_TRUE(Play("expect texts has 0/"));
  // Far more than the levels need, to run into the cap, where the text must read MAX and not 0/0.
  PlayerStatusService::I().AddExp(100'000'000);
  ASSERT_TRUE(PlayerStatusService::I().IsMaxLevel());
  EXPECT_EQ(Find("Level/Fill")->GetComponent<ImageFilled>()->FillAmount(), 1);
  EXPECT_TRUE(Play("expect texts has MAX\nexpect texts lacks 0/0"));
}

TEST_F(HomePanel, ALevelGainedIsHeard) {
  Scope scope;
  std::vector<std::string> sounds;
  Audio::I().OnPlayed().Subscribe(
      scope, [&sounds](const Audio::Played& played) { sounds.push_back(played.clip.Name()); });
  PlayerStatusService::I().AddExp(1);
  EXPECT_THAT(sounds, Not(Contains(HasSubstr("level_up"))));
  // One point is already in, so a whole MaxExp is sure to pass the threshold.
  PlayerStatusService::I().AddExp(PlayerStatusService::I().MaxExp().Value());
  EXPECT_THAT(sounds, Contains(HasSubstr("level_up")));
}

TEST_F(HomePanel, ASecondAnnouncementGetsItsFullTime) {
  Bus::Publish(AnnouceMessage{"FIRST"});
  app->Wait(1.5);
  Bus::Publish(AnnouceMessage{"SECOND"});
  // SECOND must still show 1.2 seconds after it came, which is 2.7 after FIRST, and be gone after
  // 2.2 of its own. A timer left over from FIRST would take it away too early.
  EXPECT_TRUE(Play("wait 1.2\nexpect texts has SECOND\nwait 1\nexpect texts lacks SECOND"));
}

TEST_F(HomePanel, CoinsAreOfferedToAPlayerWhoIsShortAfterTheFirstStage) {
  const Ref<SceneObject> offer = Find("CoinReward");
  StageProgressService::I().SetGlobalStageId(2);
  Hud().RefreshCoinReward();
  Hud().ShowCoinRewardButton();
  EXPECT_FALSE(offer->IsActiveSelf());

  StageProgressService::I().SetStage(2);
  Hud().RefreshCoinReward();
  WalletService::I().SetCoin(100'000);
  WalletService::I().SetCoin(0);  // While it is fading out.
  app->Wait(1);
  ASSERT_TRUE(offer->IsActiveSelf());

  // Read before the video, since the button goes afterwards. The purse is at 0, so the coins held
  // then are the reward alone.
  const std::string promised = offer->GetComponentInChildren<Text>()->GetText();
  ASSERT_TRUE(WatchVideo("CoinReward"));
  EXPECT_EQ(fmt::format("+{}", Coins()), promised);
  EXPECT_FALSE(offer->IsActiveSelf());
}

}  // namespace
}  // namespace Ravelin::InGame
