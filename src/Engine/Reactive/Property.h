#pragma once

#include "Engine/Reactive/Channel.h"
#include "Engine/Reactive/Observable.h"

namespace Engine {

/// A value that can be watched. A subscriber gets the current value at once, then every change.
/// When a subscriber changes the value again, those after it hear only the newer one, so the last
/// value anyone has heard is always the current one.
template <class T>
class ReadOnlyProperty : public Operators<ReadOnlyProperty<T>, T> {
 public:
  const T& Value() const { return _value; }

  template <class Function>
  Subscription Subscribe(Owner owner, Function function) const {
    return Listen(owner, ToHandler<T>(std::move(function)));
  }

  Observable<T> AsObservable() const {
    return Observable<T>([this, alive = std::weak_ptr(_channel.Open())](Link& link, auto next) {
      if (!alive.expired()) Listen(link, std::move(next));
    });
  }

 protected:
  explicit ReadOnlyProperty(T value) : _value(std::move(value)) {}

  void Store(T value) {
    _value = std::move(value);
    _channel.Deliver(_value, /*onlyLatest=*/true);
  }

 private:
  Subscription Listen(Owner owner, Handler<T> handler) const {
    const auto listener = std::make_shared<Listener<const T&>>(std::move(handler));
    _channel.Open()->Add(listener);
    Subscription subscription = owner.Adopt(listener);
    listener->Call(T(_value));
    return subscription;
  }

  T _value;
  ChannelSlot<T> _channel;
};

/// A `ReadOnlyProperty` as its holder sees it.
template <class T>
class Property : public ReadOnlyProperty<T> {
 public:
  Property() : ReadOnlyProperty<T>(T{}) {}
  explicit Property(T value) : ReadOnlyProperty<T>(std::move(value)) {}

  /// Setting the value that it holds tells no one.
  void Set(T value) {
    if (!(this->Value() == value)) this->Store(std::move(value));
  }

  /// Tells the subscribers even when nothing changes.
  void SetAndNotify(T value) { this->Store(std::move(value)); }
};

}  // namespace Engine
