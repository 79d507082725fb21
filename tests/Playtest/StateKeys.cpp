#include "Playtest/StateKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Engine.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/UiQuery.h"
#include "Platform/Sandbox/Sandboxes.h"
#include "Playtest/ScriptError.h"
#include "Support/SimulatedApp.h"

namespace Playtest {
namespace {

using Json = nlohmann::json;
using Ravelin::SimulatedApp;

/// Something that a script can ask about. Reading it must change nothing, so it must not be the
/// first to use a service either: answer null while there is no value.
struct StateKey {
  std::string_view name;
  Json (*read)(SimulatedApp& app);
  bool isPrinted = true;  ///< Long lists are left out of `state`.
};

/// Spares the reader the noise in the last digits.
double Rounded(double value) {
  constexpr double kSteps = 1e6;
  return std::round(value * kSteps) / kSteps;
}

Json PlayingAdvert(SimulatedApp& app) {
  const auto& playing = app.Sandbox().adverts.Playing();
  return playing ? Engine::EnumName(playing->format) : "None";
}

// docs/playtest.md lists these for the authors of scripts.
const std::vector<StateKey> kStateKeys = {
    {"time", [](SimulatedApp& app) -> Json { return Rounded(app.Time()); }},
    {"scene", [](SimulatedApp&) -> Json { return Engine::Scenes::I().ActiveName(); }},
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
  if (found == kStateKeys.end())
    throw ScriptError(fmt::format("there is no state key \"{}\"", key));
  return found->read(app);
}

std::string DescribeState(SimulatedApp& app) {
  nlohmann::ordered_json state;
  for (const StateKey& key : kStateKeys) {
    if (key.isPrinted) state[std::string(key.name)] = key.read(app);
  }
  return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Playtest
