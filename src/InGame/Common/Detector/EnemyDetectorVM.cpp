/*
 * Feeds a trigger's enter and exit events to the detector model, and has the model choose its best
 * enemy again as frames pass, measured from the trigger's position. These subscriptions share one
 * scope, which is emptied at each change of CanDetect and refilled only when detection is on, so
 * they never double up.
 */
#include "InGame/Common/Detector/EnemyDetectorVM.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/TriggerEvents.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemyDetectorVM);

void EnemyDetectorVM::Init(std::shared_ptr<EnemyDetectorModel> model) {
  VM::Init(std::move(model));
  SetRadius(_radius);
}

void EnemyDetectorVM::SetRadius(float radius) {
  _radius = radius;
  // The shape has unit diameter, so a radius of 3 needs a scale of 6 across; the height does not
  // follow the radius.
  GetTransform().SetLocalScale({2 * radius, 2, 2 * radius});
}

void EnemyDetectorVM::Bind() {
  _prop->CanDetect().Subscribe(this, [this](bool canDetect) {
    _detecting.Clear();
    if (canDetect) StartDetecting();
  });
}

void EnemyDetectorVM::StartDetecting() {
  OnTriggerEnter(GetObject()).Subscribe(_detecting, [this](const auto& other) {
    _prop->OnEnter(*other);
  });
  OnTriggerExit(GetObject()).Subscribe(_detecting, [this](const auto& other) {
    _prop->OnExit(*other);
  });
  Every(Phase::FrameStreams, _detecting,
        [this] { _prop->UpdateBestEnemy(GetTransform().Position()); });
}

void EnemyDetectorVM::OnDestroy() {
  if (_prop) _prop->Dispose();
}

}  // namespace Ravelin::InGame
