#pragma once

#include "Engine/Reactive/Observable.h"
#include "Shared/Utility/Global/GlobalParameter.h"

/// The framework's own stream operators.
namespace Ravelin::ObservableExtension {

/// Drops the second tap of a double tap. It counts real time, as buttons work under the pause.
template <class Stream, class T>
Engine::Observable<T> DefendChattering(const Engine::Operators<Stream, T>& stream) {
  return stream.ThrottleFirst(GlobalParameter::DefendChatteringDuringSec, Engine::Clock::Real);
}

}  // namespace Ravelin::ObservableExtension
