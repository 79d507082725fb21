/*
 * Moves components through their life and ties their frame calls and routines to it. `SyncState`
 * is the centre: it compares what the flags ask for with `_isRunning` and runs the hooks for the
 * difference, so whoever changes a flag calls it afterwards. Starting is left to the world, and
 * destruction goes through `BeginDestruction` before `FinishDestruction`.
 */
#include "Engine/Scene/Component.h"

#include <map>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  SyncState();
}

Subscription Component::EveryFrame(std::function<void()> function) {
  return Every(Phase::FrameStreams, this, std::move(function));
}

Subscription Component::EveryLateFrame(std::function<void()> function) {
  return Every(Phase::LateStreams, this, std::move(function));
}

Subscription Component::EveryFixedStep(std::function<void()> function) {
  return Every(Phase::FixedStreams, this, std::move(function));
}

Subscription Component::Every(Phase phase, Owner owner, std::function<void()> function) {
  auto call =
      std::allocate_shared<FrameCall>(SceneHeapAllocator<FrameCall>(), phase, std::move(function));
  // With a foreign owner the call has two adopters, as the component adopts it below in either
  // case.
  if (owner.Get() != this) owner.Adopt(call);
  // A call made while the component is not running sleeps until `SyncState` wakes it.
  FrameCall::SetAwake(call, _isRunning);
  AppendBinding(_frameCalls, call);
  return Adopt(std::move(call));
}

Subscription Component::StartRoutine(Task task) {
  if (!_object->IsActiveInHierarchy() || _isDying) return {};
  return _routines.Run(std::move(task));
}

void Component::WatchTransform() {
  if (std::exchange(_watchesTransform, true)) return;
  GetTransform().FindWatchers();
}

void Component::SyncState() {
  if (_object->IsActiveInHierarchy() && !_hasWoken && !_isDying) {
    // Set before the hook, so that a state change inside `OnWake` cannot wake it twice. Waking
    // ignores `_isEnabled`: a disabled component on an active object wakes but does not run.
    _hasWoken = true;
    OnWake();
  }
  if (!_object->IsActiveInHierarchy()) StopAllRoutines();

  const bool shouldRun = _object->IsActiveInHierarchy() && _isEnabled && !_isDying;
  if (shouldRun == _isRunning) return;
  _isRunning = shouldRun;
  for (const auto& call : _frameCalls) {
    FrameCall::SetAwake(call, shouldRun);
  }
  if (!shouldRun) return OnDisable();
  if (!_hasStarted) World::I().RequestStart(*this);
  OnEnable();
}

void Component::StartIfDue() {
  // Guards against a component that was disabled since its request, and against a second request
  // after it was switched off and on before starting.
  if (!_isRunning || _hasStarted) return;
  _hasStarted = true;
  OnStart();
}

void Component::BeginDestruction() {
  if (std::exchange(_isDying, true)) return;
  // With `_isDying` set, this stops a running component, so `OnDisable` comes before `OnDestroy`.
  SyncState();
  if (_hasWoken) OnDestroy();
}

void Component::FinishDestruction() {
  StopAllRoutines();
  EndLifetime();
}

namespace ComponentRegistry {
namespace {

std::map<std::string_view, Component::Factory>& Factories() {
  // Local to the function, so that it exists for registrations made while other source files
  // initialise their statics.
  static std::map<std::string_view, Component::Factory> factories;
  return factories;
}

}  // namespace

bool Add(std::string_view name, Component::Factory factory) {
  // The map keeps only a view of the name, so its text must outlive the map, as the macro's
  // literal does.
  if (Factories().emplace(name, factory).second) return true;
  throw std::logic_error("two component classes are named " + std::string(name));
}

Component::Factory Find(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}

}  // namespace ComponentRegistry
}  // namespace Engine
