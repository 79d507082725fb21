#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Reactive/Subject.h"

namespace Engine {

/// Carries the other collider of a pair in which at least one is a trigger.
using TriggerStream = Subject<Ref<Collider>>;

/// Fires once when another collider begins to touch one of the object's own.
const TriggerStream& OnTriggerEnter(SceneObject& object);
/// Fires once when they part; not when either is disabled, deactivated or destroyed.
const TriggerStream& OnTriggerExit(SceneObject& object);

/// Holds an object's trigger streams. It is added by the first call for one of them.
class TriggerEvents : public Component {
 public:
  TriggerStream entered;
  TriggerStream exited;
};

}  // namespace Engine
