/*
 * Turns touches into calls on pointer handlers, keeping one press for each finger that landed on a
 * free one. The hit test at the start picks the handler, and later moves go to it wherever the
 * finger is. Once the finger has wandered far enough, a handler further up may take it over: the
 * old one gets a release, the new one a press and a drag. Wheel turns keep no state, and climb
 * from the handler under the pointer until one uses them.
 */
#include "Engine/Ui/Pointer/PointerRouter.h"

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Pointer/HitTest.h"

namespace Engine {
namespace {

/// How far a finger may wander, in units of the reference screen, and still mean a tap.
constexpr float kDragThreshold = 14;

bool IsListening(const Ref<PointerHandler>& handler) {
  return handler && handler->IsActiveAndEnabled();
}

Ref<PointerHandler> HandlerAbove(const Ref<PointerHandler>& handler) {
  return HandlerFor(handler->GetObject().Parent());
}

}  // namespace

PointerRouter::PointerRouter() {
  Input::I().OnTouch().Subscribe(this, [this](const Touch& touch) {
    switch (touch.phase) {
      case TouchPhase::Began:
        return Begin(touch);
      case TouchPhase::Moved:
        return Move(touch);
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        return End(touch);
    }
  });
  Input::I().OnWheel().Subscribe(this, [this](const WheelTurn& turn) { Turn(turn); });
}

void PointerRouter::Begin(const Touch& touch) {
  const Ref<PointerHandler> handler = HitTest(touch.position).handler;
  // A second finger on a held handler gets no entry, so its moves and its end are ignored too.
  if (!handler || IsHeld(handler)) return;

  const PointerEvent event{touch.finger, touch.position, touch.position};
  _presses[touch.finger] = {handler, event};
  handler->OnPointerDown(event);
}

void PointerRouter::Move(const Touch& touch) {
  const auto entry = _presses.find(touch.finger);
  if (entry == _presses.end() || !IsListening(entry->second.handler)) return;

  PointerEvent& tracked = entry->second.event;
  tracked.delta = touch.position - std::exchange(tracked.position, touch.position);
  const Press press = entry->second;
  const Ref<PointerHandler> thief = FindThief(press);
  if (!thief) return press.handler->OnDrag(press.event);

  // Stored before the handlers are called, as the entry may be gone once one of them has run.
  entry->second.handler = thief;
  // The event's isClick is still false here, so losing the finger does not look like a tap.
  press.handler->OnPointerUp(press.event);
  if (IsListening(thief)) thief->OnPointerDown(press.event);
  // Asked again, because OnPointerDown may have disabled it.
  if (IsListening(thief)) thief->OnDrag(press.event);
}

void PointerRouter::End(const Touch& touch) {
  // Taking the entry out first means that the handler no longer counts as held while OnPointerUp
  // runs.
  const auto entry = _presses.extract(touch.finger);
  if (!entry || !IsListening(entry.mapped().handler)) return;

  auto& [handler, event] = entry.mapped();
  event.delta = touch.position - std::exchange(event.position, touch.position);
  event.isClick = touch.phase == TouchPhase::Ended && HitTest(touch.position).handler == handler;
  handler->OnPointerUp(event);
}

void PointerRouter::Turn(const WheelTurn& turn) {
  Ref<PointerHandler> handler = HitTest(turn.position).handler;
  while (handler && !handler->OnWheel(turn.notches)) {
    handler = HandlerAbove(handler);
  }
}

Ref<PointerHandler> PointerRouter::FindThief(const Press& press) const {
  const Vec2 movement = press.event.position - press.event.pressPosition;
  // The threshold follows the screen's height: at twice that of the reference it is 28 pixels.
  const float pixelsPerUnit = Screen::I().Size.Value().y / Screen::kReferenceSize.y;
  if (Length(movement) < kDragThreshold * pixelsPerUnit) return nullptr;

  // The search starts at the handler that has the finger. If that one claims the movement, it is
  // found to be held and the answer is nobody, so a handler above it cannot take the finger.
  for (auto handler = press.handler; handler; handler = HandlerAbove(handler)) {
    if (handler->StealsDrag(movement)) return IsHeld(handler) ? nullptr : handler;
  }
  return nullptr;
}

bool PointerRouter::IsHeld(const Ref<PointerHandler>& handler) const {
  return std::ranges::any_of(_presses,
                             [&](const auto& entry) { return entry.second.handler == handler; });
}

}  // namespace Engine
