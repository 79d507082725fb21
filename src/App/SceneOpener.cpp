#include "Engine/Scene/Scenes.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Goes on to another scene after a moment.
class SceneOpener : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("_scene", _scene);
    fields("_delay", _delay);
  }

 private:
  void OnStart() override {
    Timer::After(this, _delay, [this] { Scenes::I().Load(_scene); }, Clock::Real);
  }

  std::string _scene;
  float _delay = 0.5f;
};

REGISTER_COMPONENT(SceneOpener);

}  // namespace Ravelin
