/*
 * Turns pairs of a dotted key and a text into typed fields of `AppSettings`. `ReadSection`
 * flattens a YAML file into such pairs, and each pair goes through `Set`, as does a single change
 * from outside. `Set` builds a table of setters bound to its own object and runs the one under the
 * key, which parses the text and then assigns the field. An error gains context on its way up:
 * what was expected, then the key, then the file and line.
 */
#include "App/AppSettings.h"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "App/SettingValues.h"
#include "Engine/Resources/Content.h"

namespace Ravelin {
namespace {

using Engine::Data;
using Setter = std::function<void(const std::string& text)>;

constexpr int kLargestWindow = 8192;
// The largest value that a `uint8_t` holds. `ServeBundledMasterData` casts the number to that
// type, where 256 would wrap to 0.
constexpr int kLargestScramble = 255;

// Holds the field by reference, so the setter must not outlive the object that the field is in.
// The parser runs before the assignment: when it throws, the field keeps its old value. Without a
// parser the text is stored as it is.
template <class T, class Parser = std::identity>
Setter Into(T& field, Parser parse = {}) {
  return [&field, parse](const std::string& text) { field = parse(text); };
}

// Both ends count: for a side of the window 0 and 8192 pass, while -1 and 8193 throw.
Setter IntoUpTo(int& field, int most) {
  return Into(field,
              [most](const auto& text) { return SettingValues::WholeNumber(text, 0, most); });
}

/// A remote value that is empty is one that the service does not have.
Setter IntoRemote(std::map<std::string, std::string>& values, const char* key) {
  return [&values, key](const std::string& text) {
    // Erasing first lets an empty text take back an earlier value: `--set analytics.masterEnv=`
    // removes one that came from a settings file.
    values.erase(key);
    if (!text.empty()) values[key] = text;
  };
}

/// Every key, and where its value goes.
std::map<std::string, Setter> SettersOf(AppSettings& app) {
  using namespace SettingValues;
  Platform::Settings& game = app.game;
  Platform::SandboxSettings& sandbox = app.sandbox;
  return {
      {"app.version", Into(game.appVersion)},
      {"app.first_scene", Into(app.firstScene)},
      {"app.package_folder", Into(app.packageFolder)},
      {"window.width", IntoUpTo(app.windowWidth, kLargestWindow)},
      {"window.height", IntoUpTo(app.windowHeight, kLargestWindow)},
      {"window.multisampling", Into(app.multisampling, FlagOrAuto)},
      {"content.url", Into(game.content.url, Folder)},
      {"content.master_folder", Into(app.masterFolder)},
      {"content.project", Into(game.content.project, Folder)},
      {"content.scramble", IntoUpTo(game.content.scramble, kLargestScramble)},
      {"policy.host", Into(game.policyHost, Host)},
      {"device.time_zone", Into(app.timeZone)},
      {"device.clock", Into(app.clockStart, DateTime)},
      {"developer.menu", Into(game.developer.menu, Flag)},
      {"developer.scene", Into(game.developer.scene)},
      {"adverts.sdk_key", Into(game.adverts.sdkKey)},
      {"adverts.banner_unit", Into(game.adverts.bannerUnit)},
      {"adverts.rectangle_unit", Into(game.adverts.rectangleUnit)},
      {"adverts.interstitial_unit", Into(game.adverts.interstitialUnit)},
      {"adverts.rewarded_unit", Into(game.adverts.rewardedUnit)},
      {"attribution.api_key", Into(game.attributionKey)},
      {"remote_config.masterEnv", IntoRemote(sandbox.remoteConfig.values, "masterEnv")},
      {"analytics.masterEnv", IntoRemote(sandbox.analytics.values, "masterEnv")},
      {"analytics.ab_variant", Into(sandbox.analytics.abVariant)},
      {"sandbox.latency", Into(sandbox.latencySeconds, Seconds)},
      {"sandbox.store.init", Into(sandbox.store.init, Outcomes)},
      {"sandbox.store.payment", Into(sandbox.store.payment, Outcomes)},
      {"sandbox.store.restore", Into(sandbox.store.restore, Outcomes)},
      {"sandbox.store.buyer", Into(sandbox.store.buyer, Buyer)},
      {"sandbox.store.defer", Into(sandbox.store.defersPayments, Flag)},
      {"sandbox.store.online", Into(sandbox.store.isOnline, Flag)},
      {"sandbox.adverts.init", Into(sandbox.adverts.init, Outcomes)},
      {"sandbox.adverts.load", Into(sandbox.adverts.load, Outcomes)},
      {"sandbox.adverts.show", Into(sandbox.adverts.show, Outcomes)},
      {"sandbox.adverts.viewer", Into(sandbox.adverts.viewer, Viewer)},
      {"sandbox.adverts.interstitial_seconds", Into(sandbox.adverts.interstitialSeconds, Seconds)},
      {"sandbox.adverts.video_seconds", Into(sandbox.adverts.videoSeconds, Seconds)},
      {"sandbox.analytics.remote_config", Into(sandbox.analytics.remoteConfig, Outcomes)},
      {"sandbox.remote_config.dependencies", Into(sandbox.remoteConfig.dependencies, Outcomes)},
      {"sandbox.remote_config.fetch", Into(sandbox.remoteConfig.fetch, Outcomes)},
      {"sandbox.remote_config.activate", Into(sandbox.remoteConfig.activate, Outcomes)},
      {"sandbox.review.request", Into(sandbox.review.request, Outcomes)},
      {"sandbox.review.launch", Into(sandbox.review.launch, Outcomes)},
  };
}

/// A value as it would be written after `--set`.
std::string TextOf(const Data& value) {
  if (value.IsScalar()) return value.Text();
  // The items are joined with commas, the form that `Outcomes` splits again: the YAML list [fail,
  // succeed] becomes "fail,succeed".
  std::string list;
  for (const Data& item : value.Items()) {
    list += (list.empty() ? "" : ",") + item.Text();
  }
  return list;
}

// Goes through the sections depth first, and the prefix grows with each level: `width` under
// `window` is set as "window.width". Entries take effect one by one, so those before a mistake
// have already been applied when it throws.
void ReadSection(AppSettings& settings, const Data& section, const std::string& prefix) {
  for (const Data& entry : section.Entries()) {
    const std::string key = prefix + entry.Key();
    if (entry.IsMap()) {
      // This call stays outside the `try`: an error from a nested section already has its file and
      // line and must not get them twice.
      ReadSection(settings, entry, key + ".");
      continue;
    }
    try {
      settings.Set(key, TextOf(entry));
    } catch (const SettingError& error) {
      throw SettingError(fmt::format("{}:{}: {}", entry.File(), entry.Line(), error.what()));
    }
  }
}

}  // namespace

// The first root counts, so the content needs at least one.
std::filesystem::path ContentFolder() { return Engine::Content().Roots().front(); }

// A key that the file leaves out keeps its initial value from the struct, such as 0 for
// `windowWidth`.
AppSettings AppSettings::Defaults() {
  AppSettings settings;
  const Engine::ContentFile file{.name = "content/settings.yaml",
                                 .location = ContentFolder() / "settings.yaml"};
  ReadSection(settings, file.ReadData(), "");
  return settings;
}

void AppSettings::Read(const std::filesystem::path& file) {
  if (std::filesystem::is_directory(file)) throw SettingError(file.string() + ": is a folder");
  ReadSection(*this, Engine::ContentFile{.name = file, .location = file}.ReadData(), "");
}

// The table is built on each call because its setters point into this very object. A stored table
// would, after a copy of the settings, still write to the old object.
void AppSettings::Set(const std::string& key, const std::string& value) {
  const auto setters = SettersOf(*this);
  if (!setters.contains(key)) {
    throw SettingError(fmt::format("{}: no such setting; content/settings.yaml lists them", key));
  }
  try {
    setters.at(key)(value);
  } catch (const SettingError& error) {
    // Puts the key in front, as in: window.width: expected a whole number from 0 to 8192, not
    // "wide".
    throw SettingError(fmt::format("{}: {}", key, error.what()));
  }
}

}  // namespace Ravelin
