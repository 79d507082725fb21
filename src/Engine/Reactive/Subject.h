#pragma once

#include "Engine/Reactive/Channel.h"
#include "Engine/Reactive/Observable.h"

namespace Engine {

/// An event: whoever is subscribed hears what is emitted, before `Emit` returns.
/// Hand out a `const Subject&` to those who may only listen.
template <class T = Unit>
class Subject : public Operators<Subject<T>, T> {
 public:
  template <class Function>
  Subscription Subscribe(Owner owner, Function function) const {
    return Listen(owner, ToHandler<T>(std::move(function)));
  }

  void Emit(const T& value) { _channel.Deliver(value); }
  void Emit()
    requires std::same_as<T, Unit>
  {
    Emit(Unit{});
  }

  Observable<T> AsObservable() const {
    return Observable<T>([this, alive = std::weak_ptr(_channel.Open())](Link& link, auto next) {
      if (!alive.expired()) Listen(link, std::move(next));
    });
  }

 private:
  Subscription Listen(Owner owner, Handler<T> handler) const {
    auto listener = std::make_shared<Listener<const T&>>(std::move(handler));
    _channel.Open()->Add(listener);
    return owner.Adopt(std::move(listener));
  }

  ChannelSlot<T> _channel;
};

}  // namespace Engine
