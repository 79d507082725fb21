/*
 * Answers what can be seen and touched on the canvases at this moment. Sightings walks the
 * canvases and pairs each visible graphic with a screen point; the queries then filter that list
 * by text, name or handler. ReachedHandler runs a hit test at the point to tell whether something
 * else would take the touch.
 */
#include "Engine/Ui/UiQuery.h"

#include <ranges>

#include "Engine/Core/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/Pointer/HitTest.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text/Markup.h"
#include "Engine/Ui/UiWalk.h"
#include "Engine/Ui/Widgets/Joystick.h"
#include "Engine/Ui/Widgets/Pressable.h"
#include "Engine/Ui/Widgets/Text.h"

namespace Engine {
namespace {

constexpr float kFaintestVisible = 0.01f;

struct Sighting {
  Graphic* graphic;
  Vec2 point;
};

// Takes the state by value, because clipping it to this graphic must not affect the walk.
std::optional<Vec2> VisibleMiddle(const Canvas& canvas, const Graphic& graphic, UiState state) {
  const Rect screen{{}, Screen::I().Size.Value()};
  state.ClipTo(graphic.GetRect().LocalRect());
  // On a screen canvas the part off the screen is cut away first: on a screen 100 wide, a graphic
  // from 80 to 140 gives 90, not 110. A world canvas has its clip in other units, so there only
  // the projected middle is tested.
  const Rect seen = canvas.IsInWorld() ? *state.clip : state.clip->Intersection(screen);
  if (seen.IsEmpty() || state.alpha < kFaintestVisible) return std::nullopt;

  const std::optional<Vec2> point = canvas.ToScreen(seen.Center());
  return point && screen.Contains(*point) ? point : std::nullopt;
}

/// Back to front. Includes graphics that are themselves clear, such as a plain area to tap.
std::vector<Sighting> Sightings() {
  std::vector<Sighting> sightings;
  for (const auto& canvases : {Canvases::I().InWorld(), Canvases::I().OnScreen()}) {
    for (const Canvas* canvas : canvases) {
      if (canvas->GetTransform().WorldScale().x == 0) continue;
      UiWalk::All(*canvas, [&](Graphic& graphic, const UiState& state) {
        const std::optional<Vec2> point = VisibleMiddle(*canvas, graphic, state);
        if (point) sightings.push_back({&graphic, *point});
      });
    }
  }
  return sightings;
}

// Tests the text's own alpha, as a clear graphic can still be among the sightings.
std::string TextOf(const Graphic& graphic) {
  const auto* text = dynamic_cast<const Text*>(&graphic);
  return text && text->Alpha() >= kFaintestVisible ? StripMarkup(text->GetText()) : "";
}

// A button can thus be found by its label, by the name of one of its graphics or by the name of
// the object that holds the handler.
bool AnswersTo(const Graphic& graphic, std::string_view textOrName) {
  if (graphic.GetObject().Name() == textOrName || TextOf(graphic) == textOrName) return true;
  const Ref<PointerHandler> handler = HandlerFor(graphic.GetObject());
  return handler && handler->GetObject().Name() == textOrName;
}

/// The graphic's own handler, if a touch at its point goes there.
Ref<PointerHandler> ReachedHandler(const Sighting& sighting) {
  const Ref<PointerHandler> handler = HandlerFor(sighting.graphic->GetObject());
  return handler && HitTest(sighting.point).handler == handler ? handler : nullptr;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Sighting& sighting : Sightings()) {
    std::string text = TextOf(*sighting.graphic);
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

// Goes from front to back and returns at the first match that a touch reaches. The first match of
// any kind is kept as the fallback, so a covered widget still gives a point.
std::optional<Vec2> FindWidgetPoint(std::string_view textOrName) {
  std::optional<Vec2> frontMost;
  const std::vector<Sighting> sightings = Sightings();
  for (const Sighting& sighting : sightings | std::views::reverse) {
    if (!AnswersTo(*sighting.graphic, textOrName)) continue;
    if (ReachedHandler(sighting)) return sighting.point;
    if (!frontMost) frontMost = sighting.point;
  }
  return frontMost;
}

std::vector<Vec2> ButtonPoints() {
  std::vector<Vec2> points;
  std::vector<Ref<Pressable>> found;
  for (const Sighting& sighting : Sightings()) {
    const auto button = HandlerFor(sighting.graphic->GetObject()).As<Pressable>();
    // Several graphics can share one button, which should give one point.
    if (!button || !button->IsInteractable() || std::ranges::count(found, button) > 0) continue;
    if (!ReachedHandler(sighting)) continue;
    // Noted only once it is reached, so if one graphic of a button is covered, a later one can
    // still supply the point.
    found.push_back(button);
    points.push_back(sighting.point);
  }
  return points;
}

Ref<Joystick> JoystickAt(Vec2 point) { return HitTest(point).handler.As<Joystick>(); }

}  // namespace Engine
