#pragma once

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Lifetime.h"
#include "Engine/Reactive/Timer.h"

namespace Engine {

/// The value of a stream that carries none.
struct Unit {
  bool operator==(const Unit&) const = default;
};

template <class T>
using Handler = std::function<void(const T&)>;

/// Calls a function with a stream's value, or without it when the function takes none.
template <class Function, class T>
decltype(auto) CallWithValue(Function& function, const T& value) {
  if constexpr (std::invocable<Function&, const T&>) {
    return function(value);
  } else {
    return function();
  }
}

template <class T, class Function>
Handler<T> ToHandler(Function function) {
  return
      [function = std::move(function)](const T& value) mutable { CallWithValue(function, value); };
}

/// One subscription to a chain of operators. It owns the chain's own subscriptions and timers.
class Link final : public Binding, public Lifetime, public std::enable_shared_from_this<Link> {
 private:
  void OnEnd() override { EndLifetime(); }
};

template <class T>
class Observable;

/// The operators of every kind of stream. `Stream` supplies `AsObservable`.
/// Functions given to them may take the value or nothing.
template <class Stream, class T>
class Operators {
 public:
  using ValueType = T;

  template <class Predicate>
  Observable<T> Where(Predicate predicate) const {
    return Chain([predicate](Link&, const Handler<T>& next, const T& value) {
      if (CallWithValue(predicate, value)) next(value);
    });
  }

  template <class Function>
  auto Select(Function function) const {
    using Result = std::decay_t<decltype(CallWithValue(function, std::declval<const T&>()))>;
    return Chain<Result>([function](Link&, const Handler<Result>& next, const T& value) {
      next(CallWithValue(function, value));
    });
  }

  /// Drops the values, so that streams of different types can be merged.
  auto AsUnit() const {
    return Select([] { return Unit{}; });
  }

  Observable<T> Skip(int count) const {
    return Chain([count](Link&, const Handler<T>& next, const T& value) mutable {
      if (count == 0) return next(value);
      --count;
    });
  }

  /// Ends the subscription after `count` values.
  Observable<T> Take(int count) const {
    return Chain([count](Link& link, const Handler<T>& next, const T& value) mutable {
      if (count <= 0) return;
      const bool isLast = --count == 0;
      next(value);
      if (isLast) link.End();
    });
  }

  Observable<T> First() const { return Take(1); }

  /// Lets a value through, then drops those of the next `seconds`.
  Observable<T> ThrottleFirst(double seconds, Clock clock = Clock::Game) const {
    constexpr double kAlways = std::numeric_limits<double>::lowest();
    return Chain([=, opensAt = kAlways](Link&, const Handler<T>& next, const T& value) mutable {
      if (Time::Now(clock) + Time::kTolerance < opensAt) return;
      opensAt = Time::Now(clock) + seconds;
      next(value);
    });
  }

  /// Delivers the latest value once no other has come for `seconds`.
  Observable<T> Debounce(double seconds, Clock clock = Clock::Game) const {
    return Chain([=, timer = Subscription()](Link& link, const auto& next, const T& value) mutable {
      timer.Dispose();
      timer = Later(link, seconds, clock, next, value);
    });
  }

  Observable<T> Delay(double seconds, Clock clock = Clock::Game) const {
    return Chain([=](Link& link, const Handler<T>& next, const T& value) {
      Later(link, seconds, clock, next, value);
    });
  }

 private:
  friend Stream;
  Operators() = default;

  /// Each subscription gets its own copy of `step`, which decides what a value leads to.
  template <class Result = T, class Step>
  Observable<Result> Chain(Step step) const {
    Observable<T> source = static_cast<const Stream&>(*this).AsObservable();
    return Observable<Result>([source, step](Link& link, Handler<Result> next) {
      // Shared, so that a delayed value reaches the same downstream state as any other.
      auto shared = std::make_shared<Handler<Result>>(std::move(next));
      auto forward =
          std::make_shared<Handler<Result>>([shared](const Result& value) { (*shared)(value); });
      source.Subscribe(link, [&link, state = step, forward](const T& value) mutable {
        const auto held = link.shared_from_this();
        state(link, *forward, value);
      });
    });
  }

  static Subscription Later(Link& link, double seconds, Clock clock, Handler<T> next, T value) {
    return Timer::After(link, seconds, [next, value] { next(value); }, clock);
  }
};

/// A stream as a value: a recipe that runs anew for each subscriber. It may outlive its source,
/// and is silent then.
template <class T = Unit>
class Observable : public Operators<Observable<T>, T> {
 public:
  /// Starts one subscription. Whatever it starts must be owned by the link.
  using Connect = std::function<void(Link&, Handler<T>)>;

  /// A stream that never delivers.
  Observable() = default;
  explicit Observable(Connect connect) : _connect(std::move(connect)) {}
  /// From a subject or a property.
  template <class Stream>
  Observable(const Operators<Stream, T>& stream)
      : Observable(static_cast<const Stream&>(stream).AsObservable()) {}

  template <class Function>
  Subscription Subscribe(Owner owner, Function function) const {
    const auto link = std::make_shared<Link>();
    Subscription subscription = owner.Adopt(link);
    if (_connect && !link->IsEnded()) _connect(*link, ToHandler<T>(std::move(function)));
    return subscription;
  }

  const Observable& AsObservable() const { return *this; }

 private:
  Connect _connect;
};

/// The values of all the streams, as they come.
template <class First, class... Rest, class T = typename First::ValueType>
Observable<T> Merge(const First& first, const Rest&... rest) {
  std::vector<Observable<T>> sources{first.AsObservable(), rest.AsObservable()...};
  return Observable<T>([sources](Link& link, Handler<T> next) {
    const auto shared = std::make_shared<Handler<T>>(std::move(next));
    for (const Observable<T>& source : sources) {
      source.Subscribe(link, [shared](const T& value) { (*shared)(value); });
    }
  });
}

/// `combine` of the latest values of two streams, whenever either delivers and both have one.
template <class Left, class Right, class Combine>
auto CombineLatest(const Left& left, const Right& right, Combine combine) {
  using A = typename Left::ValueType;
  using B = typename Right::ValueType;
  using Result = std::invoke_result_t<Combine, const A&, const B&>;
  struct Latest {
    Combine function;
    Handler<Result> next;
    std::optional<A> a;
    std::optional<B> b;

    void Deliver() {
      if (a && b) next(function(*a, *b));
    }
  };

  return Observable<Result>([as = left.AsObservable(), bs = right.AsObservable(), combine](
                                Link& link, Handler<Result> next) {
    const auto latest = std::make_shared<Latest>(Latest{combine, std::move(next)});
    as.Subscribe(link, [latest](const A& value) {
      latest->a = value;
      latest->Deliver();
    });
    bs.Subscribe(link, [latest](const B& value) {
      latest->b = value;
      latest->Deliver();
    });
  });
}

}  // namespace Engine
