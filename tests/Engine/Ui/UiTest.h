/*
 * Gives UI tests a canvas built from YAML, lookups by object name, and simulated fingers. Call
 * Show first: the lookups search the canvas it stored last. Show and Finger each step a frame, so
 * layout and input have been handled when they return.
 */
#pragma once

#include "Engine/Support/EngineTest.h"
#include "Engine/Support/InputEvents.h"
#include "Engine/Ui/Ui.h"
#include "Engine/Ui/UiQuery.h"
#include "Engine/Ui/UiState.h"

namespace Engine {

/// A screen canvas and a finger.
class UiTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{320, 568};

  /// `children` is an indented YAML map.
  void Show(std::string_view children) {
    // The text goes straight after "children:", so it has to start with a line break and an
    // indent.
    canvas = Spawn(fmt::format("components: {{Canvas: {{}}}}\nchildren:{}", children));
    Step();
  }

  template <class T>
  Ref<T> Get(std::string_view name) const {
    // The name must exist below the canvas, as the result is used without a check.
    return canvas->FindDescendant(name)->GetComponent<T>();
  }
  SceneObject& Named(std::string_view name) const { return *canvas->FindDescendant(name); }

  /// Left, bottom, right and top, in whole screen pixels.
  std::vector<int> Box(std::string_view name) const {
    const Ref<RectTransform> rect = Get<RectTransform>(name);
    const Rect local = rect->LocalRect();
    const Rect box = TransformRect(rect->GetTransform().LocalToWorld(), local);
    // Rounding hides small float errors, so tests can compare edges exactly.
    const glm::ivec4 edges = glm::round(Vec4(box.min, box.max));
    return {edges.x, edges.y, edges.z, edges.w};
  }

  void Finger(uint32_t type, Vec2 point, int64_t finger = 0) {
    Send::Finger(type, point, finger);
    Step();
  }
  void Tap(Vec2 point, int64_t finger = 0) {
    Finger(SDL_FINGERDOWN, point, finger);
    Finger(SDL_FINGERUP, point, finger);
  }

  void CountClicks(Ref<Button> button) {
    // All counted buttons add to the same number.
    button->OnClick().Subscribe(scope, [this] { ++clicks; });
  }

  Ref<SceneObject> canvas;
  int clicks = 0;
};

}  // namespace Engine
