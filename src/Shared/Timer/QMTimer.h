#pragma once

#include <cstdint>
#include <utility>

#include "Engine/Core/Time.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Shared::Timer {

/// A stopwatch on game time.
class QMTimer {
 public:
  void Start() {
    _startedAt = Ravelin::QMTimeUtil::GetNow();
    _currentGameTime = Engine::Time::Now();
  }

  /// The seconds since the start or the previous call.
  double GetElapsedGameTime() {
    return Engine::Time::Now() - std::exchange(_currentGameTime, Engine::Time::Now());
  }

  double CurrentGameTime() const { return _currentGameTime; }
  /// On the app clock.
  std::int64_t StartedAt() const { return _startedAt; }

 private:
  std::int64_t _startedAt = 0;
  double _currentGameTime = 0;
};

}  // namespace Shared::Timer
