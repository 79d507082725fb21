/*
 * Builds a small world of five stages for the game-loop tests and supplies the steps that play it.
 * The constructor writes stage templates into an overlay folder and fills the tables with matching
 * rows, which a test may then change before it launches. Launching makes a save, restarts the app
 * on it and waits for the game loop to appear. The steps after that teleport the player, kill
 * enemies or run short scripts, and return assertion results, so that longer steps can stop at the
 * first failure.
 */
#include "InGame/Core/GameLoopTest.h"

#include "Engine/Resources/Content.h"
#include "InGame/Common/Area/BeginFightArea.h"
#include "InGame/Common/Capture/CaptureAreaBaseVM.h"
#include "Shared/Service/TutorialService.h"
#include "Support/Files.h"

namespace Ravelin::InGame {
namespace {

// Stage n starts at z = 32n, and what its template holds is placed relative to that: the nest of
// stage 2 stands at 64 + 26 = 90.
constexpr int kStageLength = 32;

// Written out as it stands, so its braces are single. The battleground below goes through fmt,
// where every literal brace has to be doubled.
constexpr char kStart[] = R"(
extends: BuildIn/Prefabs/Stage/Base
components:
  StageVM: {_stageId: 0}
children:
  CampSpot: {position: [0, 0, 10]}
  Intro: {template: Prefabs/Field/Intro}
)";

constexpr char kBattleground[] = R"(
extends: BuildIn/Prefabs/Stage/Base
position: [0, 0, {z}]
components:
  StageVM: {{_stageId: {id}}}
children:
  Nests:
    children:
      Nest:
        template: Prefabs/Field/Nest
        position: [-6, 0, 26]
        components:
          EnemySpawnerVM: {{_spawnerId: {id}}}
  Roamers:
    children:
      Near: {{template: BuildIn/Prefabs/Enemy/Zombie, position: [0, 0, 8]}}
      Far: {{template: BuildIn/Prefabs/Enemy/Zombie, position: [0, 0, 12]}}
  Stragglers:
    children:
      Straggler: {{template: BuildIn/Prefabs/Enemy/Zombie, position: [0, 0, 28]}}
)";

// Only the additions to a battleground. It has no `extends` of its own because Extend puts that
// line in front.
constexpr char kBoss[] = R"(
components:
  StageVM: {_bossAppearCinema: Appear, _bossReleaseCinema: Release}
children:
  Bosses:
    children:
      Boss: {template: BuildIn/Prefabs/Enemy/BossFarm, position: [0, 0, 27]}
  BossShots: {template: Prefabs/Field/BossShots, position: [0, 0, 27]}
)";

std::string StagePath(int position) {
  return fmt::format("BuildIn/Prefabs/Stage/Test{}", position);
}

/// Moves a file of the overlay aside, and puts one that extends it in its place.
void Extend(Engine::TempFolder& overlay, const std::string& path, const std::string& yaml) {
  std::string base = path;
  while (std::filesystem::exists(overlay.Path() / (base + ".yaml"))) {
    base += "Base";
  }
  std::filesystem::rename(overlay.Path() / (path + ".yaml"), overlay.Path() / (base + ".yaml"));
  overlay.Write(path + ".yaml", fmt::format("extends: {}\n{}", base, yaml));
}

}  // namespace

// Later calls rely on earlier ones here: a stage can be altered only once it is written, and the
// scene only once it is copied into the overlay. The table rows are defaults that a test replaces
// before it starts the game.
GameLoopTest::GameLoopTest() {
  std::string layout;
  std::string stages;
  for (int position = 0; position <= kBossStage; ++position) {
    WriteStage(position);
    // A stage's window reaches from one position before it to two after it.
    layout +=
        fmt::format("{},0,{},0,0,0,{},{}\n", position + 1, position, position - 1, position + 3);
    const int hasCampSpot = position == 0 || position == kCampStage;
    const int showsBoss = position == kCampStage;
    // The name Test{1} has to match the file that StagePath gives for the same position.
    stages +=
        fmt::format("{0},{1},{2},0,0,0,None,0,None,0,0,0,0,0,0,0,0,0,10,0,Test{1},{3},0.5,2,0,0\n",
                    position + 1, position, hasCampSpot, showsBoss);
  }
  AlterStage(kBossStage, kBoss);
  overlay.Write("Scenes/InGame.yaml", ReadFile(ContentFolder() / "Scenes/InGame.yaml"));

  tables.SetRows("map_layout", layout);
  tables.SetRows("stage", stages);
  tables.SetRows("stage_boss", fmt::format("1,{},1,1,Big One\n", kBossStage));
  // The last column is the price of the next level: 60, 60 and 500, then 0 for the last, which has
  // nothing left to sell.
  tables.SetRows("base_camp",
                 "1,0,200,20,2,60\n2,1,300,20,2,60\n3,2,400,20,2,500\n4,3,500,20,2,0\n");
  // Emptied so that no offer or advert interrupts a test. Those that want one fill in its table
  // again.
  for (const char* table : {"wave_inter_ad", "wave_status_upgrade_reward", "purchaser_popup_timing",
                            "trial_weapon_reward", "home_coin_reward", "world_map"}) {
    tables.SetRows(table, "");
  }
  tables.SetParameter("fullscreen_ad_rate", 0);
  tables.SetParameter("show_review_stage", 0);
  SetWaves({"0,2,0.5,1", "1,2,0.5,1"});
  SetZombieSpeed(1);
}

void GameLoopTest::WriteStage(int position) {
  overlay.Write(StagePath(position) + ".yaml",
                position == 0 ? kStart
                              : fmt::format(kBattleground, fmt::arg("id", position),
                                            fmt::arg("z", position * kStageLength)));
}

// Splits each wave at its first comma, which it must have, and puts a column with 1 in between.
// "0,2,0.5,1" for nest 1 becomes the row "1,1,0,1,2,0.5,1", led by a running id. Nest ids equal
// stage positions, and nest 1001 gives the intro stage the same waves under its id of the next
// loop.
void GameLoopTest::SetWaves(const std::vector<std::string>& waves) {
  constexpr int kIdsPerLoop = 1000;
  std::string rows;
  int id = 0;
  for (int nest : {kIntroStage, kPlainStage, kCampStage, kBossStage, kIdsPerLoop + kIntroStage}) {
    for (const std::string& wave : waves) {
      const std::size_t comma = wave.find(',');
      rows += fmt::format("{},{},{},1{}\n", ++id, nest, wave.substr(0, comma), wave.substr(comma));
    }
  }
  tables.SetRows("spawner", rows);
}

// Only the zombie's speed varies. The boss keeps its speed of 1.
void GameLoopTest::SetZombieSpeed(float speed) {
  tables.SetRows("enemy", fmt::format("1,1,Zombie,20,{},10,5,0,10,1,1\n"
                                      "2,91,BossFarm,500,1,10,5,0,10,1,1\n",
                                      speed));
}

void GameLoopTest::AlterStage(int position, const std::string& yaml) {
  Extend(overlay, StagePath(position), yaml);
}

void GameLoopTest::AlterScene(const std::string& yaml) { Extend(overlay, "Scenes/InGame", yaml); }

void GameLoopTest::Save(int stage, int wave) {
  Start();
  // Runs through the enum by value, so the tasks between the first and the last must be numbered
  // without gaps.
  for (auto task = TutorialTaskType::HowToMove; task <= TutorialTaskType::AvoidEnemy;
       task = static_cast<TutorialTaskType>(static_cast<int>(task) + 1)) {
    TutorialService::I().Complete(task);
  }
  StageProgressService::I().SetStage(stage);
  StageProgressService::I().SetWave(wave);
}

GameLoopTest::Result GameLoopTest::Launch() {
  app->Kill();
  app->Set("app.first_scene", "Loading");
  app->Set("sandbox.adverts.video_seconds", "0.5");
  app->Start();
  // Added right after the start and before the first wait, so that the test's files are in place
  // when the game scene is loaded after the Loading scene.
  Content::I().AddOverlay(overlay.Path());
  if (app->WaitUntil([] { return Playtest::GameView::Find().has_value(); }, 10)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the game loop did not start";
}

GameLoopTest::Result GameLoopTest::StartAt(int stage, int wave) {
  Save(stage, wave);
  return Launch();
}

GameLoopTest::Result GameLoopTest::StartFightAt(int stage, int wave) {
  const Result started = StartAt(stage, wave);
  return started ? BeginFight() : started;
}

GameLoopTest::Result GameLoopTest::Reaches(Phase phase, double seconds) {
  return Play(fmt::format("until phase == {} {}", EnumName(phase), seconds));
}

GameLoopTest::Result GameLoopTest::BeginFight() {
  StandAt(*CurrentStage().Stage->GetBeginFightArea());
  const Result result = Reaches(Phase::Fight);
  // Also done when the fight did not begin, so the player never stays in the circle. The result is
  // taken beforehand.
  StandAside();
  return result;
}

GameLoopTest::Result GameLoopTest::FightUntil(Phase phase) {
  // Kills at every poll, because enemies keep arriving. The phase is checked first, so that
  // nothing is killed once the wanted phase is there. The outcome of the wait is dropped: the
  // zero-second check after it gives a result with a proper message.
  std::ignore = app->WaitUntil([phase] {
    if (Game().Phase() != phase) KillEnemies();
    return Game().Phase() == phase;
  });
  return Reaches(phase, 0);
}

GameLoopTest::Result GameLoopTest::RaiseFlag() {
  // Held from before the capture, so the wait keeps watching this stage's flag even if another
  // becomes the current one.
  const StageData& stage = CurrentStage();
  StandAt(*stage.Stage->CaptureArea());
  if (app->WaitUntil([&] { return stage.Model->CaptureArea->IsCaptured().Value(); }, 10)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the flag did not go up";
}

GameLoopTest::Result GameLoopTest::Collect() {
  return Play("until texts has Collect 30\nwait 2.5\ntap Collect\nuntil texts lacks Collect 2");
}

GameLoopTest::Result GameLoopTest::WinStage() {
  // Each step runs only if the one before succeeded, and the first failure is what the caller
  // gets.
  Result result = BeginFight();
  if (result) result = FightUntil(Phase::Capture);
  if (result) result = RaiseFlag();
  if (result) result = Collect();
  return result ? Reaches(Phase::Intermission) : result;
}

GameLoopTest::Result GameLoopTest::AwaitGameOverPopup() {
  return Play("expect phase == GameOver\nuntil texts has \"waves that passed\" 10");
}

GameLoopTest::Result GameLoopTest::Continue() {
  const Result shown = AwaitGameOverPopup();
  if (!shown) return shown;
  // Returns only when the phase has changed and time runs again, so the caller's next step does
  // not begin under the popup's pause.
  return Play("wait 1\ntap Continue\nuntil phase != GameOver 5\nuntil time_scale > 0.1 5");
}

GameLoopTest::Result GameLoopTest::Retry() {
  const Result shown = AwaitGameOverPopup();
  return shown ? Play("wait 2.5\ntap Retry\nuntil phase != GameOver 5\nwait 0.1") : shown;
}

void GameLoopTest::StandAt(const Component& place) {
  Game().Player().Teleport(place.GetTransform().Position(), {});
}

void GameLoopTest::StandAside() {
  PlayerCharacterVM& player = Game().Player();
  // Keeps the player's z and moves only sideways, to x = 12: clear of the enemies placed at x = 0
  // and on the far side from the nest at -6.
  player.Teleport({12, 0, player.GetTransform().Position().z}, {});
}

void GameLoopTest::KillEnemies() {
  for (const Ref<EnemyVM>& enemy : Game().Enemies()) {
    enemy->GetAttackable()->Kill();
  }
}

int GameLoopTest::CountEvents(std::string_view prefix) {
  return static_cast<int>(std::ranges::count_if(
      app->Sandbox().events.Names("analytics"),
      [prefix](const std::string& name) { return name.starts_with(prefix); }));
}

}  // namespace Ravelin::InGame
