/*
 * Finds the component that holds an object's trigger streams, or adds it on the first request.
 */
#include "Engine/Physics/TriggerEvents.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

// The reference points into the component, so it must not be kept beyond that component's life.
TriggerEvents& EventsOf(SceneObject& object) {
  const Ref<TriggerEvents> events = object.GetComponent<TriggerEvents>();
  return events ? *events : *object.AddComponent<TriggerEvents>();
}

}  // namespace

REGISTER_COMPONENT(TriggerEvents);

const TriggerStream& OnTriggerEnter(SceneObject& object) { return EventsOf(object).entered; }

const TriggerStream& OnTriggerExit(SceneObject& object) { return EventsOf(object).exited; }

}  // namespace Engine
