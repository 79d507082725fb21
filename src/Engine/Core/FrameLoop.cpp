/*
 * Runs the functions hooked into each phase and drops sleeping or ended ones from its list. Every
 * creates a call, wakes it, which lists it, and hands it to its owner. SetAwake sets the flag and
 * at most appends; removal waits for the end of RunPhase, so indices hold during the loop.
 */
#include "Engine/Core/FrameLoop.h"

#include "Engine/Core/SceneHeap.h"

namespace Engine {

static_assert(sizeof(FrameCall) == 64, "A phase should read one cache line for each call");

void FrameCall::SetAwake(const std::shared_ptr<FrameCall>& call, bool isAwake) {
  call->_isAwake = isAwake;
  // A call that sleeps and wakes before its phase has cleaned up is still listed, and must not be
  // entered twice.
  if (!isAwake || call->_isListed || call->IsEnded()) return;
  call->_isListed = true;
  FrameLoop::I().CallsOf(call->_phase).push_back(call);
}

Subscription FrameLoop::Every(Phase phase, Owner owner, std::function<void()> function) {
  auto call =
      std::allocate_shared<FrameCall>(SceneHeapAllocator<FrameCall>(), phase, std::move(function));
  FrameCall::SetAwake(call, true);
  return owner.Adopt(std::move(call));
}

void FrameLoop::RunPhase(Phase phase) {
  Calls& calls = CallsOf(phase);
  bool hasIdle = false;
  // By index, up to the count at the start: a call may add others, which wait for the next frame.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
    // Refers to the call itself, not to the list's pointer, which moves if the list grows
    // meanwhile.
    FrameCall& call = *calls[i];
    if (call._isAwake) call.Call();
    hasIdle |= !call._isAwake || call.IsEnded();
  }
  if (!hasIdle) return;
  std::erase_if(calls, [](const auto& call) {
    call->_isListed = call->_isAwake && !call->IsEnded();
    return !call->_isListed;
  });
}

}  // namespace Engine
