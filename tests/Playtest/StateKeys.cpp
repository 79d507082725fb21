/*
 * Answers a script's questions about the running app out of one table, `kStateKeys`, which pairs
 * each key with a function that reads its value as JSON. `ReadState` looks up a single key and
 * `DescribeState` walks the table from top to bottom, so a new row there serves both. Values that
 * belong to play go through `OfGame`, which yields null while there is no game loop; the others
 * come from the app, its sandbox or the engine and can be read at any time. Nothing is cached:
 * each question reads afresh.
 */
#include "Playtest/StateKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Engine.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/UiQuery.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Attackable.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Drone/DroneVM.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Turret/TurretShopModel.h"
#include "Platform/Sandbox/Sandboxes.h"
#include "Playtest/GameView.h"
#include "Playtest/ScriptError.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"
#include "Support/SimulatedApp.h"

namespace Playtest {
namespace {

using Json = nlohmann::json;
using namespace Ravelin;

/// Something that a script can ask about. Reading it must change nothing, so it must not be the
/// first to use a service either: answer null while there is no value.
struct StateKey {
  // A view, not a copy: it must point at text that lives as long as the table, as string literals
  // do.
  std::string_view name;
  // A plain function pointer, so a lambda given here can capture nothing and must get at its data
  // through `app` or the services.
  Json (*read)(SimulatedApp& app);
  bool isPrinted = true;  ///< Long lists are left out of `state`.
};

/// Spares the reader the noise in the last digits.
double Rounded(double value) {
  // Six decimals: 0.1f widened to a double is 0.10000000149, and comes out as 0.1, which a script
  // can compare with what it spells.
  constexpr double kSteps = 1e6;
  return std::round(value * kSteps) / kSteps;
}

// Where no advert plays, the value is the text "None" and not null, so a script can compare it
// like the name of a format.
Json PlayingAdvert(SimulatedApp& app) {
  const auto& playing = app.Sandbox().adverts.Playing();
  return playing ? Engine::EnumName(playing->format) : "None";
}

// Counts the analytics events by the start of their names, whatever follows the colon. It reads
// the sandbox's record and not the game, so it has a value outside the game loop too.
std::ptrdiff_t CountGameOvers(SimulatedApp& app) {
  return std::ranges::count_if(
      app.Sandbox().events.Names("analytics"),
      [](const std::string& name) { return name.starts_with("GameOver:"); });
}

/// Makes a key of something that has a value only while the game loop runs.
template <auto read>
Json OfGame(SimulatedApp&) {
  // Looked up at each read, since the loop can begin or end between two questions. Without a game,
  // `read` is not called at all, which keeps the services inside it from being used too early.
  const std::optional<GameView> game = GameView::Find();
  return game ? Json(read(*game)) : Json();
}

// Takes the player as well as the camp: all it asks of either is `GetAttackable`.
double HealthOf(const auto& actor) { return Rounded(actor.GetAttackable()->Health().Value()); }

using Game = const GameView&;

// Gives the array [x, z] in whole units; the height is left out. Halves round away from zero, so a
// place at x 2.5, z -2.5 reads as [3, -3].
Json PlayerPlace(Game game) {
  const Vec3 place = game.Player().GetTransform().Position();
  return {std::lround(place.x), std::lround(place.z)};
}

// The names come in the order of the weapon table, not in the order in which the player unlocked
// them.
std::vector<std::string> OwnedWeapons(Game) {
  std::vector<std::string> names;
  for (const WeaponDTO& weapon : DBModel::I().Game.Weapon.Values()) {
    if (WeaponService::I().IsUnlockWeapon(weapon.WeaponId)) names.push_back(weapon.Name);
  }
  return names;
}

// Searches the turret shops of every stage, not only of the current one. It is 0 both when there
// are no shops and when none has been upgraded.
int BestTurretLevel(Game game) {
  int best = 0;
  for (const auto& stage : game.Loop().StageManager->Stages()) {
    for (const auto& spot : stage->Model->TurretShops()) {
      best = std::max(best, spot->UpgradeLevel().Value());
    }
  }
  return best;
}

// docs/playtest.md lists these for the authors of scripts.
const std::vector<StateKey> kStateKeys = {
    {"time", [](SimulatedApp& app) -> Json { return Rounded(app.Time()); }},
    {"scene", [](SimulatedApp&) -> Json { return Engine::Scenes::I().ActiveName(); }},
    {"phase", OfGame<[](Game game) { return EnumName(game.Phase()); }>},
    {"loop", OfGame<[](Game) { return StageProgressService::I().LoopCount(); }>},
    {"field", OfGame<[](Game) { return StageProgressService::I().FieldId(); }>},
    {"stage", OfGame<[](Game) { return StageProgressService::I().CurrentStageId(); }>},
    {"wave", OfGame<[](Game) { return StageProgressService::I().CurrentWave(); }>},
    {"coins", OfGame<[](Game) { return WalletService::I().Coin().Value(); }>},
    {"coins_earned", OfGame<[](Game) { return GameView::Coins().earned; }>},
    {"coins_spent", OfGame<[](Game) { return GameView::Coins().spent; }>},
    {"dollars", OfGame<[](Game) { return WalletService::I().Dollar().Value(); }>},
    {"level", OfGame<[](Game) { return PlayerStatusService::I().Level().Value(); }>},
    {"weapon",
     OfGame<[](Game) { return EnumName(WeaponService::I().CurrentWeaponType().Value()); }>},
    {"weapons", OfGame<OwnedWeapons>},
    {"drone", OfGame<[](Game) { return static_cast<bool>(FindComponent<InGame::DroneVM>()); }>},
    {"best_turret", OfGame<BestTurretLevel>},
    {"enemies", OfGame<[](Game game) { return game.Enemies().size(); }>},
    {"player_place", OfGame<PlayerPlace>},
    {"player_health", OfGame<[](Game game) { return HealthOf(game.Player()); }>},
    {"camp_health", OfGame<[](Game game) { return HealthOf(game.Camp()); }>},
    {"game_overs", [](SimulatedApp& app) -> Json { return CountGameOvers(app); }},
    {"time_scale", [](SimulatedApp&) -> Json { return Rounded(Engine::Time::Scale()); }},
    {"objects", [](SimulatedApp&) -> Json { return Engine::World::I().ObjectCount(); }},
    {"quit", [](SimulatedApp& app) -> Json { return app.Running().IsQuitRequested(); }},
    {"advert", PlayingAdvert},
    {"banner", [](SimulatedApp& app) -> Json { return app.Sandbox().adverts.IsBannerShown(); }},
    {"notifications",
     [](SimulatedApp& app) -> Json { return app.Sandbox().notifications.Scheduled().size(); }},
    {"vibrations", [](SimulatedApp& app) -> Json { return app.Sandbox().haptics.Pulses(); }},
    {"urls", [](SimulatedApp& app) -> Json { return app.Sandbox().urlOpener.Opened(); }},
    {"events", [](SimulatedApp& app) -> Json { return app.Sandbox().events.Names(); }, false},
    {"texts", [](SimulatedApp&) -> Json { return Engine::VisibleTexts(); }},
};

}  // namespace

Json ReadState(SimulatedApp& app, const std::string& key) {
  const auto found = std::ranges::find(kStateKeys, key, &StateKey::name);
  // A misspelt key must fail loudly: a null would look the same as a key that has no value yet.
  if (found == kStateKeys.end())
    throw ScriptError(fmt::format("there is no state key \"{}\"", key));
  // A null from the reader is passed on as it is; whether that counts as a failure is for the
  // caller to decide.
  return found->read(app);
}

std::string DescribeState(SimulatedApp& app) {
  // The ordered kind keeps the keys in the order of the table; a plain `Json` object would sort
  // them by name.
  nlohmann::ordered_json state;
  for (const StateKey& key : kStateKeys) {
    // Keys without a value still appear, as null, so the line names the same keys in every phase
    // of the game.
    if (key.isPrinted) state[std::string(key.name)] = key.read(app);
  }
  // The indent of -1 puts everything on one line. The last argument swaps bytes that are not UTF-8
  // for a replacement character, where the default handler would throw.
  return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Playtest
