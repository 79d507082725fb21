/*
 * Opens the popups for a won or a lost stage over the world map, and checks what they pay, when
 * they close and how the map changes. Open creates, fills and shows a popup and counts its closes;
 * scripted taps and videos then drive it. MapColors and MapDressings turn the map into values that
 * compare in one line. A further test follows the sound setting through an advert and a restart.
 */
#include <map>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/MeshRenderer.h"
#include "InGame/UI/Popup/GameOverPopUp.h"
#include "InGame/UI/Popup/StageClearPopUp.h"
#include "InGame/UI/ScreenTest.h"
#include "InGame/UI/WorldMap/WorldMapObjectVM.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {
namespace {

class ResultPopups : public ScreenTest {
 protected:
  template <class T, class Data>
  Ref<T> Open(const Data& data, const std::string& form = "") {
    // The form is appended to the template's name, so "_Short" opens another layout of the same
    // popup class.
    const Ref<T> popup = PopupManager::Instance()->Create<T>(T::kName + form);
    popup->Init(data);
    popup->Show();
    popup->OnClose().Subscribe(scope, [this] { ++closes; });
    return popup;
  }

  /// A letter for each stage that the map shows, by its colour: Player, Enemy or Boss.
  std::string MapColors() const {
    std::string letters;
    for (const auto& stage : root->GetComponentsInChildren<WorldMapObjectVM>()) {
      const Color color = stage->GroundView()->GetColor();
      const float strongest = std::max({color.r, color.g, color.b});
      // The strongest value is a copy of one channel, so comparing for equality is exact. On a tie
      // green goes before blue, and blue before red.
      letters += strongest == color.g ? 'P' : (strongest == color.b ? 'E' : 'B');
    }
    return letters;
  }

  /// How many of the map's stages keep each dressing for captured ground.
  std::map<std::string, int> MapDressings() const {
    std::map<std::string, int> counts;
    // The tests that use this open no popup, so the map is not on show and the search has to take
    // in hidden stages.
    for (const auto& stage : root->GetComponentsInChildren<WorldMapObjectVM>(Search::All)) {
      for (const Ref<SceneObject>& dressing : stage->GetObject().FindChild("Ours")->Children()) {
        if (dressing->IsActiveSelf()) ++counts[dressing->Name()];
      }
    }
    return counts;
  }

  int closes = 0;
};

/// The map of the last field.
class FrozenResultPopups : public ResultPopups {
 protected:
  // SetUp passes this to SetField before it spawns the world map, so the map is built for field 2.
  int Field() const override { return 2; }
};

TEST_F(ResultPopups, AMissingTemplateLeavesTheGameRunningAndWithinReach) {
  // A failed Create gives null and must not leave a pause behind, as there is no popup to give it
  // back.
  EXPECT_FALSE(PopupManager::Instance()->Create<GameOverPopUp>("Nowhere"));
  EXPECT_FALSE(IsPaused());
  EXPECT_TRUE(Play("tap Pause\nuntil texts has Paused 1"));
}

TEST_F(ResultPopups, AClearPaysOnceHoweverItIsTapped) {
  for (const char* form : {"", "_Short"}) {
    WalletService::I().SetCoin(0);
    Open<StageClearPopUp>(StageClearPopUpData(1, 50, false), form);
    // Reward follows Collect at once and reaches a popup that has already been settled: no advert
    // may start, and the pay stays at 50.
    ASSERT_TRUE(Play("wait 0.5\ntap Collect\ntap Reward\nwait 0.5\nexpect advert == None"));
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(IsPaused());
  }
  EXPECT_EQ(closes, 2);
}

TEST_F(ResultPopups, AVideoPaysTheMultipliedCoinsInstead) {
  const StageClearPopUpData data(1, 50, false);
  // Without a real difference the check on the coins could not tell the multiplied pay from the
  // plain one.
  ASSERT_GT(data.RewardCoins, data.Coins);
  Open<StageClearPopUp>(data);
  app->Wait(0.5);
  ASSERT_TRUE(WatchVideo("Reward"));
  EXPECT_EQ(Coins(), data.RewardCoins);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(PopupManager::Instance()->HasPopup());
}

TEST_F(ResultPopups, OnlyAWholeVideoContinuesAGame) {
  const auto popup = Open<GameOverPopUp>(GameOverPopUpData{1});
  bool isContinued = false;
  // Read while the popup reports its close, so the result has to be set before OnClose fires.
  popup->OnClose().Subscribe(scope, [&] { isContinued = popup->IsRewardWatched(); });
  // A skipped video must leave the popup open, with no close counted, so that Continue can be
  // tapped again.
  ASSERT_TRUE(Play("set sandbox.adverts.viewer skip\nwait 1"));
  ASSERT_TRUE(WatchVideo("Continue"));
  EXPECT_EQ(closes, 0);

  ASSERT_TRUE(Play("set sandbox.adverts.viewer watch\nwait 1"));
  ASSERT_TRUE(WatchVideo("Continue"));
  EXPECT_TRUE(isContinued);
  EXPECT_FALSE(IsPaused());
}

TEST_F(ResultPopups, ARetryIsFinalAndKeepsThePause) {
  for (const char* form : {"", "_Short"}) {
    const auto popup = Open<GameOverPopUp>(GameOverPopUpData{1}, form);
    // The first Retry decides. The second must not close the popup again, and Continue must not
    // start a video or count as a reward.
    ASSERT_TRUE(Play("wait 2.2\ntap Retry\ntap Retry\ntap Continue\nwait 1"));
    EXPECT_TRUE(Play("expect advert == None"));
    EXPECT_FALSE(popup->IsRewardWatched());
    EXPECT_TRUE(IsPaused());
    PopupManager::Instance()->RemoveAll();
    app->Step();
  }
  EXPECT_EQ(closes, 2);
}

TEST_F(ResultPopups, TheMapShowsTheStageChangingHands) {
  struct Case {
    int savedStage;
    bool isAllClear;
    std::string before;
    std::string after;
  };
  // By the time that a field's last popup opens, the saved stage has been reset.
  for (const Case& test : {Case{3, false, "PPEEEEB", "PPPEEEB"}, {1, true, "PPPPPPB", "PPPPPPP"}}) {
    StageProgressService::I().SetStage(test.savedStage);
    Open<StageClearPopUp>(StageClearPopUpData(test.savedStage, 0, test.isAllClear));
    EXPECT_EQ(MapColors(), test.before);
    app->Wait(3);
    EXPECT_EQ(MapColors(), test.after);
    ASSERT_TRUE(Play("tap Collect\nwait 0.5"));
    // The map goes with its popup, so no stage is left to give a letter.
    EXPECT_EQ(MapColors(), "");
  }
}

using SettingsPopup = ScreenTest;

TEST_F(SettingsPopup, SoundStaysOffThroughAnAdvertAndARestart) {
  const Ref<AudioSource> music = QMAudioManager::Instance()->BgmSource();
  ASSERT_FALSE(music->IsMuted());
  ASSERT_TRUE(Play("tap Pause\nwait 0.5\ntap Settings\nwait 0.5\ntap Sound"));
  // An advert that simply switched the sound back on at its end would override the player's
  // choice.
  AdService::I().ShowRewardVideoAd(nullptr, nullptr, nullptr);
  ASSERT_TRUE(Play("until advert == Rewarded 5\nuntil advert == None\nwait 1"));
  EXPECT_TRUE(music->IsMuted());

  Restart();
  // Read after a restart, so the choice must have been saved. Vibration shows that the tap changed
  // nothing else.
  EXPECT_FALSE(PlayerService::I().Sound());
  EXPECT_TRUE(PlayerService::I().Vibe());
}

TEST_F(ResultPopups, CapturedGroundOnTheMapWearsTheDressingOfItsField) {
  const auto stages = static_cast<int>(Stages().size());
  // The whole map is compared, so a second dressing left active on even one stage fails the test.
  EXPECT_EQ(MapDressings(), (std::map<std::string, int>{{"Farm", stages}}));
}

TEST_F(FrozenResultPopups, CapturedGroundOnTheMapWearsTheDressingOfItsField) {
  const auto stages = static_cast<int>(Stages().size());
  EXPECT_EQ(MapDressings(), (std::map<std::string, int>{{"Frozen", stages}}));
}

}  // namespace
}  // namespace Ravelin::InGame
