#include "Engine/Support/EngineTest.h"
#include "InGame/Core/TimeManager.h"

namespace Ravelin::InGame {
namespace {

using TimeManagerTest = EngineTest;

TEST_F(TimeManagerTest, RunsAgainOnlyAfterTheLastResumeAndSlowMotionCannotLiftAPause) {
  TimeManager& time = *CreateObject("Time")->AddComponent<TimeManager>();
  time.SetDefaultTimeScale(2);
  time.PlaySlowMotion(0.25f);
  EXPECT_EQ(Time::Scale(), 0.5f);

  time.Pause();
  time.Pause();
  time.StopSlowMotion();
  time.Resume();
  EXPECT_EQ(Time::Scale(), TimeManager::kPausedTimeScale);
  time.Resume();
  EXPECT_EQ(Time::Scale(), 2);

  time.Resume();  // One too many is not saved up for the next pause.
  time.Pause();
  EXPECT_TRUE(time.IsPaused().Value());
}

}  // namespace
}  // namespace Ravelin::InGame
