/*
 * Moves the content within its parent by drags, the wheel and its own momentum. AllowedMoves gives
 * the range of moves that keep it in bounds, and both WayBack and Jump clamp against that. A drag
 * moves the content at once and adds up for Advance, which turns it into a speed while held, then
 * into a fling and a spring back, and unsubscribes at rest. Whatever may upset that rest must call
 * StartMoving.
 */
#include "Engine/Ui/Widgets/ScrollList.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/Layout/LayoutQueue.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiState.h"

namespace Engine {
namespace {

// Rates are per second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnds = 35;
constexpr float kSpringRate = 14;
constexpr float kFingerTracking = 25;
/// Pulled this far beyond an end, the content follows the finger at half its speed.
constexpr float kStretch = 40;
constexpr float kNotchDistance = 130;
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.25f;

Vec2 Clamped(Vec2 move, const Rect& allowed) { return glm::clamp(move, allowed.min, allowed.max); }

}  // namespace

REGISTER_COMPONENT(ScrollList);

void ScrollList::Describe(Fields& fields) {
  fields.Required("content", _content);
  fields("vertical", _isVertical);
}

void ScrollList::ScrollToStart() {
  LayoutQueue::I().Flush();
  const Rect allowed = AllowedMoves();
  Jump({allowed.max.x, allowed.min.y});
}

void ScrollList::OnPointerDown(const PointerEvent& /*event*/) {
  _isHeld = true;
  _velocity = {};
  _draggedThisFrame = {};
  StartMoving();
}

void ScrollList::OnDrag(const PointerEvent& event) {
  // The difference of two converted points leaves a pure distance, in the list's own units
  // whatever its scale.
  const Vec2 drag = GetRect().ScreenToLocal(event.position) -
                    GetRect().ScreenToLocal(event.position - event.delta);
  const Vec2 move = drag * FreeAxes() / (1.f + glm::abs(WayBack()) / kStretch);
  _draggedThisFrame += move;
  Move(move);
}

void ScrollList::OnPointerUp(const PointerEvent& /*event*/) { _isHeld = false; }

bool ScrollList::StealsDrag(Vec2 movement) const {
  return _isVertical && std::abs(movement.y) >= std::abs(movement.x);
}

bool ScrollList::OnWheel(Vec2 notches) {
  if (!_isVertical) return false;
  Jump(Vec2(0, -notches.y) * kNotchDistance);
  return true;
}

void ScrollList::OnWake() {
  // A change of size may leave the content beyond an end with no finger on it, so the motion has
  // to wake by itself.
  _content->OnResized().Subscribe(this, [this] { StartMoving(); });
}

void ScrollList::OnEnable() {
  PointerHandler::OnEnable();
  StartMoving();
}

void ScrollList::OnDisable() {
  PointerHandler::OnDisable();
  _isHeld = false;
  _velocity = {};
}

void ScrollList::Affect(UiState& state) const { state.ClipTo(GetRect().LocalRect()); }

RectTransform& ScrollList::Window() const {
  return *RectTransform::Of(*_content->GetObject().Parent());
}

Rect ScrollList::AllowedMoves() const {
  // In local space, which stays sound while a popup scales the list down to nothing.
  const Rect& window = Window().LocalRect();
  const Rect& size = _content->LocalRect();
  const Vec2 position = _content->GetTransform().LocalPosition();
  const Vec2 toStart(window.min.x - size.min.x - position.x,
                     window.max.y - size.max.y - position.y);
  // Content 300 tall in a window 100 tall has 200 to spare. From the top it may move by 0 to 200,
  // and once moved up by 50, by -50 to 150. Shorter content can only go to its start.
  const Vec2 excess = glm::max(size.Size() - window.Size(), 0.f);
  return {toStart - Vec2(excess.x, 0), toStart + Vec2(0, excess.y)};
}

Vec2 ScrollList::WayBack() const { return Clamped({}, AllowedMoves()) * FreeAxes(); }

void ScrollList::Move(Vec2 by) { _content->SetAnchoredPosition(_content->AnchoredPosition() + by); }

void ScrollList::Jump(Vec2 by) {
  _velocity = {};
  const Rect allowed = AllowedMoves();
  // A list that is locked for the finger can still be scrolled by the game.
  const Vec2 canScroll = glm::max(FreeAxes(), Vec2(glm::greaterThan(allowed.Size(), Vec2(1))));
  Move(Clamped(by, allowed) * canScroll);
}

void ScrollList::StartMoving() {
  if (!_moving.IsActive()) _moving = EveryLateFrame([this] { Advance(); });
}

void ScrollList::Advance() {
  const float delta = Time::Delta(Clock::Real);
  if (delta <= 0) return;
  // The share that is left of something fading at this rate, so that motion is much alike at
  // different frame rates.
  const auto left = [delta](float rate) { return std::exp(-rate * delta); };
  if (_isHeld) {
    // At 60 frames a second about a third of the new speed is taken up each frame. The drag is
    // reset as it is read, so a finger that rests before lifting loses its speed and does not
    // fling.
    _velocity =
        Lerp(std::exchange(_draggedThisFrame, {}) / delta, _velocity, left(kFingerTracking));
    return;
  }

  const Vec2 wayBack = WayBack();
  const bool isBeyondEnds = Length(wayBack) > kRestingDistance;
  _velocity *= FreeAxes() * left(isBeyondEnds ? kFrictionBeyondEnds : kFriction);
  if (isBeyondEnds || Length(_velocity) > kRestingSpeed) {
    Move(_velocity * delta + wayBack * (1 - left(kSpringRate)));
  } else {
    // What remains is at most a quarter of a unit, so one step closes it.
    Move(wayBack);
    _moving.Dispose();
  }
}

}  // namespace Engine
