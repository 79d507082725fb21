/*
 * Runs delayed, repeating and conditional calls from a single tick in the frame loop's timer
 * phase. New timers wait in a list until the next tick moves them into a heap for their clock,
 * where the earliest due is on top. Each tick fires game timers, then real-time ones, then checks
 * the watches. The caller's owner adopts the alarm, and entries whose alarm has ended are dropped
 * along the way.
 */
#include "Engine/Reactive/Timer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "Engine/Core/FrameLoop.h"

namespace Engine::Timer {
namespace {

using Alarm = Listener<>;

/// Keeps every timer, and fires those that are due once in each frame.
class Scheduler : public Singleton<Scheduler> {
 public:
  Scheduler() {
    FrameLoop::I().Every(Phase::Timers, this, [this] { Tick(); });
  }

  Subscription Schedule(Owner owner, Clock clock, double delay, std::optional<double> period,
                        std::function<void()> function) {
    auto alarm = std::make_shared<Alarm>(std::move(function));
    const double due = Time::Now(clock) + std::max(0.0, delay);
    _started.push_back({due, _nextOrder++, clock, period, alarm});
    return owner.Adopt(std::move(alarm));
  }

  Subscription Watch(Owner owner, std::function<bool()> condition, std::function<void()> function) {
    auto alarm = std::make_shared<Alarm>(std::move(function));
    _watches.push_back({Time::FrameCount(), std::move(condition), alarm});
    return owner.Adopt(std::move(alarm));
  }

 private:
  struct Entry {
    double due;
    // Settles ties, so that timers due at the same moment fire in the order they were started.
    std::uint64_t order;
    Clock clock;
    std::optional<double> period;
    std::shared_ptr<Alarm> alarm;
  };
  using Heap = std::vector<Entry>;

  struct Watched {
    // Keeps a watch from firing in the frame that started it, even if the tick is still to come.
    std::int64_t startFrame;
    std::function<bool()> condition;
    std::shared_ptr<Alarm> alarm;
  };

  // The standard heap functions put the greatest element on top, so comparing by "later" brings
  // the earliest timer there.
  static bool IsLater(const Entry& a, const Entry& b) {
    return std::tie(a.due, a.order) > std::tie(b.due, b.order);
  }

  void Tick() {
    for (Entry& entry : std::exchange(_started, {})) {
      Push(std::move(entry));
    }
    Fire(Clock::Game);
    Fire(Clock::Real);
    CheckWatches();
  }

  Heap& HeapOf(Clock clock) { return _heaps[static_cast<std::size_t>(clock)]; }

  void Push(Entry entry) {
    Heap& heap = HeapOf(entry.clock);
    // Disposed timers would otherwise pile up while their clock is paused.
    if (heap.size() == heap.capacity()) {
      // Erasing breaks the heap order, so it is rebuilt. Reserving twice the survivors then leaves
      // room before the next sweep: 10 left of 16 give space for at least 20.
      std::erase_if(heap, [](const Entry& old) { return old.alarm->IsEnded(); });
      std::make_heap(heap.begin(), heap.end(), IsLater);
      heap.reserve(2 * heap.size());
    }
    heap.push_back(std::move(entry));
    std::push_heap(heap.begin(), heap.end(), IsLater);
  }

  void Fire(Clock clock) {
    Heap& heap = HeapOf(clock);
    const double now = Time::Now(clock) + Time::kTolerance;
    while (!heap.empty() && heap.front().due <= now) {
      std::pop_heap(heap.begin(), heap.end(), IsLater);
      Entry entry = std::move(heap.back());
      heap.pop_back();

      entry.alarm->Call();
      if (!entry.period || entry.alarm->IsEnded()) {
        entry.alarm->End();
      } else if (*entry.period > Time::kTolerance) {
        // Counting from the due time rather than from now prevents drift. With a period of 0.02, a
        // timer due at 1.00 and a limit of 1.05, it fires for 1.00, 1.02 and 1.04, then waits for
        // 1.06.
        entry.due += *entry.period;
        Push(std::move(entry));
      } else {
        // Pushed back into the heap, it would still be due and this loop would not end. Its due
        // time stays in the past, so it fires again at the next tick.
        _started.push_back(std::move(entry));
      }
    }
  }

  void CheckWatches() {
    // Taking the list first lets callbacks add watches without disturbing the loop. The survivors
    // go back in front of those newcomers, which keeps the order of starting.
    std::vector<Watched> watches = std::exchange(_watches, {});
    for (const Watched& watch : watches) {
      if (watch.alarm->IsEnded() || watch.startFrame == Time::FrameCount()) continue;
      // An empty condition counts as met, which is how a next-frame call works.
      if (watch.condition && !watch.condition()) continue;
      watch.alarm->Call();
      watch.alarm->End();
    }
    std::erase_if(watches, [](const Watched& watch) { return watch.alarm->IsEnded(); });
    _watches.insert(_watches.begin(), std::move_iterator(watches.begin()),
                    std::move_iterator(watches.end()));
  }

  std::array<Heap, 2> _heaps;
  /// Timers wait here for the next tick, so that one started by another cannot fire in the same.
  std::vector<Entry> _started;
  std::vector<Watched> _watches;
  std::uint64_t _nextOrder = 0;
};

}  // namespace

Subscription After(Owner owner, double seconds, std::function<void()> function, Clock clock) {
  return Scheduler::I().Schedule(owner, clock, seconds, std::nullopt, std::move(function));
}

Subscription Repeat(Owner owner, double first, double period, std::function<void()> function,
                    Clock clock) {
  return Scheduler::I().Schedule(owner, clock, first, period, std::move(function));
}

Subscription NextFrame(Owner owner, std::function<void()> function) {
  return When(owner, nullptr, std::move(function));
}

Subscription When(Owner owner, std::function<bool()> condition, std::function<void()> function) {
  return Scheduler::I().Watch(owner, std::move(condition), std::move(function));
}

}  // namespace Engine::Timer
