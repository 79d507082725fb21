#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Reactive/Subject.h"

namespace Engine {

/// The process-wide message bus, keyed by the message's exact class. Delivery is synchronous.
class Bus {
 public:
  template <class Message>
  static void Publish(const Message& message) {
    Topic<Message>::I().subject.Emit(message);
  }

  template <class Message>
  static const Subject<Message>& Receive() {
    return Topic<Message>::I().subject;
  }

 private:
  template <class Message>
  struct Topic : Singleton<Topic<Message>> {
    Subject<Message> subject;
  };
};

}  // namespace Engine
