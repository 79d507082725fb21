#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Singleton.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Scene/Template.h"

namespace Engine {

/// Replaces one scene by another. A scene is a template under content/Scenes whose children become
/// the top level. The change happens at the end of a frame: the old scene is gone, but for the
/// objects kept across loads, before the new one wakes. The new scene then starts, its tweens take
/// their first look and its cameras their first shot, all before the frame is drawn.
class Scenes : public Singleton<Scenes> {
 public:
  enum class Activation { AtOnce, Held };

  /// Reads the scene now; throws a `ContentError` when it is missing or broken. Of several requests
  /// before a change, the last holds. A held scene waits for `AllowActivation`.
  void Load(std::string name, Activation activation = Activation::AtOnce);
  void Reload() { Load(_activeName); }
  void AllowActivation();

  /// Empty before the first scene.
  const std::string& ActiveName() const { return _activeName; }
  /// True while the destroy hooks of a departing scene run.
  bool IsUnloading() const { return _isUnloading; }
  /// The name of a new scene, once it has woken.
  const Subject<std::string>& OnLoaded() const { return _onLoaded; }

 private:
  friend class Runtime;

  struct Request {
    std::string name;
    Template scene;
    Activation activation;
  };

  /// Whether a new scene has taken the old one's place.
  bool ChangeIfDue();
  void Unload(bool withSurvivors);

  std::string _activeName;
  std::optional<Request> _pending;
  Subject<std::string> _onLoaded;
  bool _isUnloading = false;
};

}  // namespace Engine
