#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Engine.h"

namespace Engine {

/// What the probes of one test have seen.
struct Journal : Singleton<Journal> {
  /// The entries so far, joined by spaces; the journal is empty afterwards.
  static std::string Take() { return std::exchange(I().text, {}); }
  static void Note(std::string_view entry) {
    I().text.append(I().text.empty() ? "" : " ").append(entry);
  }

  std::string text;
};

/// Writes its hooks to the journal, and has a field of each kind.
class Probe : public Component {
 public:
  enum class Mood { Calm, Angry };
  struct Slot {
    void Describe(Fields& fields) {
      fields.Required("target", target);
      fields("weight", weight);
    }

    Ref<SceneObject> target;
    float weight = 1;
  };

  void Describe(Fields& fields) override {
    fields("number", number);
    fields("mood", mood);
    fields("color", color);
    fields("other", other);
    fields("place", place);
    fields("slots", slots);
    fields("spawn", spawn);
  }

  int number = 0;
  Mood mood = Mood::Calm;
  Color color;
  Ref<Probe> other;
  Ref<Transform> place;
  std::vector<Slot> slots;
  Template spawn;
  std::function<void()> onDestroy;

 private:
  void Note(std::string_view hook) {
    Journal::Note(fmt::format("{}.{}", GetObject().Name(), hook));
  }
  void OnWake() override { Note("wake"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override {
    Note("destroy");
    if (onDestroy) onDestroy();
  }
};

}  // namespace Engine
