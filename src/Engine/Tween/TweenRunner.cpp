/*
 * Each frame, moves the playing tweens forward by the delta of their clock, drops those that have
 * stopped and clears the lists of some dead targets. `_playing` keeps its tweens alive, while the
 * lists by target hold weak pointers and serve lookups. A tween's `_isListed` mirrors its place in
 * `_playing`, which keeps `Play` from enlisting it twice.
 */
#include "Engine/Tween/TweenRunner.h"

#include <algorithm>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Tween/TweenState.h"

namespace Engine {

TweenRunner::TweenRunner() {
  FrameLoop::I().Every(Phase::Tweens, this, [this] { Update(); });
}

void TweenRunner::SetTarget(const std::shared_ptr<TweenState>& tween, Identity target) {
  if (!target.IsAlive()) return;
  if (target.slot >= _targets.size()) _targets.resize(target.slot + 1);
  auto& [identity, tweens] = _targets[target.slot];
  // A slot can pass to a new target, whose list must not begin with the tweens of the old one.
  if (std::exchange(identity, target) != target) tweens.clear();
  // Pruning waits until the list is full: of 8 entries with 5 expired, 3 stay; with none expired,
  // room is made for 16.
  if (tweens.size() == tweens.capacity()) {
    std::erase_if(tweens, [](const auto& old) { return old.expired(); });
    tweens.reserve(2 * tweens.size());
  }
  tweens.push_back(tween);
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::TweensOf(Identity target) const {
  std::vector<std::shared_ptr<TweenState>> found;
  if (target.slot >= _targets.size() || _targets[target.slot].identity != target) return found;
  for (const auto& entry : _targets[target.slot].tweens) {
    auto tween = entry.lock();
    if (tween && !tween->IsEnded()) found.push_back(std::move(tween));
  }
  return found;
}

void TweenRunner::Update() {
  const float gameDelta = Time::Delta(Clock::Game);
  const float realDelta = Time::Delta(Clock::Real);
  // By index, up to the count at the start: a tween may start others, which wait for the next tick.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
    TweenState& tween = *_playing[i];
    if (!tween._isPlaying) continue;
    tween.Seek(tween._elapsed + (tween.settings.clock == Clock::Game ? gameDelta : realDelta));
  }
  std::erase_if(_playing, [](const auto& tween) {
    // One that is dropped here goes to the end of the order when `Play` enlists it again.
    tween->_isListed = tween->_isPlaying;
    return !tween->_isListed;
  });
  SweepEndedTargets();
}

void TweenRunner::SweepEndedTargets() {
  // Every slot is looked at within about a second, however many there are.
  constexpr std::size_t kFramesForAll = 64;
  // With 640 slots, 74 are looked at in a frame. With none, the loop is skipped and with it the
  // remainder by zero.
  const std::size_t count = std::min(_targets.size(), 64 + _targets.size() / kFramesForAll);
  for (std::size_t i = 0; i < count; ++i) {
    _nextSwept = (_nextSwept + 1) % _targets.size();
    Target& target = _targets[_nextSwept];
    if (!target.tweens.empty() && !target.identity.IsAlive()) {
      target.tweens = {};
    }
  }
}

}  // namespace Engine
