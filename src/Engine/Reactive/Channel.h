#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Listener.h"

namespace Engine {

/// The listeners of one subject or property. Delivery is synchronous, re-entrant and in the order
/// of subscription. Who subscribes during a delivery misses it; who is disposed gets no more.
template <class T>
class Channel {
 public:
  using Entry = std::shared_ptr<Listener<const T&>>;

  void Add(Entry listener) {
    if (_deliveries > 0) {
      _listeners.push_back(std::move(listener));
    } else {
      AppendBinding(_listeners, std::move(listener));
    }
  }

  /// The caller keeps the channel and the value alive. With `onlyLatest`, a delivery that a
  /// listener sets off replaces the rest of this one.
  void Deliver(const T& value, bool onlyLatest = false) {
    const std::uint64_t serial = ++_serial;
    ++_deliveries;
    for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
      _listeners[i]->Call(value);
      if (onlyLatest && serial != _serial) break;
    }
    --_deliveries;
  }

  /// Ends every subscription, as the source is gone.
  void Close() {
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
      _listeners[i]->End();
    }
  }

 private:
  std::vector<Entry> _listeners;
  std::uint64_t _serial = 0;
  int _deliveries = 0;
};

/// A source's hold on its channel, which is made only when someone subscribes.
template <class T>
class ChannelSlot {
 public:
  ChannelSlot() = default;
  ChannelSlot(const ChannelSlot&) = delete;
  ChannelSlot& operator=(const ChannelSlot&) = delete;
  ~ChannelSlot() {
    if (_channel) _channel->Close();
  }

  const std::shared_ptr<Channel<T>>& Open() const {
    if (!_channel) _channel = std::make_shared<Channel<T>>();
    return _channel;
  }

  /// Both the channel and the value are copied, as a listener may destroy the source.
  void Deliver(const T& value, bool onlyLatest = false) const {
    if (!_channel) return;
    const std::shared_ptr<Channel<T>> held = _channel;
    held->Deliver(T(value), onlyLatest);
  }

 private:
  mutable std::shared_ptr<Channel<T>> _channel;
};

}  // namespace Engine
