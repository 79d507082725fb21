
/*
 * Runs tutorial tasks against the in-game screens, and one small local task against the base class
 * alone. A task comes from the manager's GiveTask, which must yield null once that task has been
 * given; Begin starts it and scripted taps carry it to its end. The manager holds what has been
 * given, so a test's calls to Give depend on their order.
 */
#include "InGame/Tutorial/TutorialManager.h"
#include "InGame/Tutorial/TutorialTaskAvoidEnemy.h"
#include "InGame/Tutorial/TutorialTaskGoInventoryAndLevelUpWeapon.h"
#include "InGame/UI/ScreenTest.h"
#include "Shared/Service/WeaponService.h"

namespace Ravelin::InGame {

namespace {

class TutorialTasks : public ScreenTest {
 protected:
  template <class T>
  std::shared_ptr<T> Give() {
    // Spawned at the first Give, after SetUp has built the screens. A second Give in the same test
    // reuses it and so meets the memory of the first.
    if (!TutorialManager::Instance())
      Spawn("components: {TutorialManager: {IsDontDestroy: false}}");
    return TutorialManager::Instance()->GiveTask<T>();
  }
};

TEST_F(TutorialTasks, UpgradeLessonPaysExactlyAndLeavesOnlyTheGuidedTaps) {
  const int price = WeaponService::I().GetWeaponUpgradeDto(1, 1)->Coin;
  // Starting at 7 rather than 0 tells topping up to the price from adding it, which would leave
  // price + 7.
  WalletService::I().SetCoin(7);
  const auto task = Give<TutorialTaskGoInventoryAndLevelUpWeapon>();
  task->Begin();
  EXPECT_EQ(Coins(), price);
  ASSERT_TRUE(Play("wait 0.5\ntap Pause\nwait 0.5"));
  EXPECT_FALSE(IsPaused());

  // As a pay circle would.
  WalletService::I().SetCoin(0);
  // The purse is empty before these taps, yet the lesson must still end, with neither debt nor
  // change left over.
  ASSERT_TRUE(Play("tap Inventory\nwait 0.5\ntap Close\nwait 0.5\ntap UpgradeWeapon"));
  EXPECT_TRUE(task->IsEnded());
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Give<TutorialTaskGoInventoryAndLevelUpWeapon>());

  ASSERT_TRUE(Play("tap Close\nwait 0.5"));
  EXPECT_FALSE(IsPaused());
}

/// Counts the signals that it hears while it runs.
class Lesson final : public TutorialTaskBase {
 public:
  Subject<> signal;
  int heard = 0;

 private:
  void OnBegin() override {
    TutorialTaskBase::OnBegin();
    // The registration ties this subscription to the current beginning. If the second Begin kept
    // the first one alive, a single Emit would count 2.
    signal.Subscribe(_tokenRegistration, [this] { ++heard; });
  }
};

TEST(TutorialTask, BegunAgainItWaitsOnlyForWhatItsLastBeginningAsked) {
  Lesson lesson;
  lesson.Begin();
  lesson.Begin();
  lesson.signal.Emit();
  EXPECT_EQ(lesson.heard, 1);
  lesson.Cancel();
  lesson.signal.Emit();
  EXPECT_EQ(lesson.heard, 1);
}

TEST_F(TutorialTasks, WarningIsGivenOnce) {
  Give<TutorialTaskAvoidEnemy>()->Begin();
  EXPECT_FALSE(Give<TutorialTaskAvoidEnemy>());
  ASSERT_TRUE(Play("wait 0.5\ntap \"Got it\"\nwait 0.5"));
  EXPECT_FALSE(IsPaused());
}

}  // namespace

}  // namespace Ravelin::InGame
