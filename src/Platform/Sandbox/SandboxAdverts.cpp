/*
 * Simulates an advert service from a script of outcomes. Loads and shows are answered through the
 * responder, and a successful show starts a playback that suspends game time while a countdown
 * runs in each frame. Playback ends in Close, by the countdown or early, and Report tells
 * subscribers about the steps. Report looks up the format with at(), so a unit must be in `_units`
 * before anything is reported about it.
 */
#include "Platform/Sandbox/SandboxAdverts.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"

namespace Platform {
namespace {

constexpr double kInterstitialRevenue = 0.005;
constexpr double kVideoRevenue = 0.012;

}  // namespace

void SandboxAdverts::Initialize(const std::string& /*sdkKey*/, Engine::Callback<> onInitialized) {
  // A failed start makes no callback at all, so the caller cannot tell it from silence.
  _responder.Answer(_script.init, [onInitialized](bool succeeded) {
    if (succeeded) onInitialized();
  });
}

void SandboxAdverts::CreateBanner(AdFormat format, const std::string& unitId,
                                  BannerPosition /*position*/) {
  // A banner counts as loaded at once, with no event. Creating it again under the same id resets
  // its shown flag.
  _units[unitId] = {.format = format, .isLoaded = true};
}

void SandboxAdverts::Load(AdFormat format, const std::string& unitId) {
  // Adds the unit if it is new. One that is already loaded stays ready until the answer arrives.
  _units[unitId].format = format;
  _responder.Answer(_script.load, [this, unitId](bool succeeded) {
    _units[unitId].isLoaded = succeeded;
    Report(succeeded ? AdEventType::Loaded : AdEventType::LoadFailed, unitId);
  });
}

bool SandboxAdverts::IsReady(const std::string& unitId) const {
  return _units.contains(unitId) && _units.at(unitId).isLoaded;
}

void SandboxAdverts::Show(const std::string& unitId) {
  // The load is spent on asking, even if the show then fails, so another Show without a new load
  // ends in DisplayFailed. Indexing also adds an unknown unit, which Report needs to find.
  const bool wasLoaded = std::exchange(_units[unitId].isLoaded, false);
  _responder.Answer(_script.show, [this, unitId, wasLoaded](bool succeeded) {
    // `_playing` is checked when the answer arrives, not when asked. If two loaded units are shown
    // in one frame, the first plays and the second reports DisplayFailed.
    if (succeeded && wasLoaded && !_playing) {
      Play(unitId);
    } else {
      Report(AdEventType::DisplayFailed, unitId);
    }
  });
}

bool SandboxAdverts::IsBannerShown(AdFormat format) const {
  return std::ranges::any_of(_units, [format](const auto& entry) {
    return entry.second.format == format && entry.second.isBannerShown;
  });
}

void SandboxAdverts::CloseEarly() {
  // The advert may already have ended by itself, and Close reads `_playing` without a check.
  if (_playing) Close(/*isRewarded=*/false);
}

void SandboxAdverts::SetBannerShown(const std::string& unitId, bool isShown) {
  if (_units.contains(unitId)) _units.at(unitId).isBannerShown = isShown;
}

void SandboxAdverts::Play(const std::string& unitId) {
  const AdFormat format = _units.at(unitId).format;
  const bool isVideo = format == AdFormat::Rewarded;
  const double seconds = isVideo ? _script.videoSeconds : _script.interstitialSeconds;
  _playing = {.format = format, .unitId = unitId, .seconds = seconds, .secondsLeft = seconds};

  Engine::Time::SetSuspended(true);
  Engine::FrameLoop::I().Every(Engine::Phase::Platform, _playbackScope, [this] { CountDown(); });
  Report(AdEventType::Displayed, unitId);
  Report(AdEventType::RevenuePaid, unitId, isVideo ? kVideoRevenue : kInterstitialRevenue);
}

void SandboxAdverts::CountDown() {
  // Game time is suspended during playback, so only the real clock moves the countdown.
  _playing->secondsLeft -= Engine::Time::Delta(Engine::Clock::Real);
  const bool isVideo = _playing->format == AdFormat::Rewarded;
  const bool isSkipped = isVideo && _script.viewer == AdViewer::Skip;
  // A skipped video of 30 seconds closes with 15 left and no reward. Interstitials run down to
  // zero and earn none either.
  const double closesAt = isSkipped ? _playing->seconds / 2 : 0;
  if (_playing->secondsLeft <= closesAt) Close(/*isRewarded=*/isVideo && !isSkipped);
}

void SandboxAdverts::Close(bool isRewarded) {
  // Copied because the reset destroys the original. Playback, countdown and suspension all end
  // before the reports, so a subscriber finds nothing playing and may ask for the next advert.
  const std::string unitId = _playing->unitId;
  _playing.reset();
  _playbackScope.Clear();
  Engine::Time::SetSuspended(false);

  // The reward goes out before Hidden, so whoever hears Hidden has already been told of it.
  if (isRewarded) Report(AdEventType::RewardReceived, unitId);
  Report(AdEventType::Hidden, unitId);
}

void SandboxAdverts::Report(AdEventType type, const std::string& unitId, double revenue) {
  _events.Emit(
      {.type = type, .format = _units.at(unitId).format, .unitId = unitId, .revenue = revenue});
}

}  // namespace Platform
