/*
 * Drives a stage's capture circle: the model's flags show or hide it and tell the skin who holds
 * it, while the fill of the stay area moves the skin's progress. In one variant a completed stay
 * starts a timed raising of the flag; in the other it is the capture itself. Both end in
 * OnCaptureCompleted, whose changes to the model come back to the view through Bind.
 */
#include "InGame/Common/Capture/CaptureAreaBaseVM.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Tween/Tween.h"
#include "InGame/Common/Area/StayArea.h"
#include "InGame/Common/Capture/CaptureAreaSkinBase.h"
#include "InGame/Tutorial/WayPoint.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(CaptureAreaVM);
REGISTER_COMPONENT(CaptureAreaButtonVM);

void CaptureAreaBaseVM::Describe(Fields& fields) {
  fields.Required("_skin", _skin);
  fields.Required("_stayArea", _stayArea);
  fields("_wayPoint", _wayPoint);
  fields("_captureEffect", _captureEffect);
}

void CaptureAreaBaseVM::Init(std::shared_ptr<CaptureAreaModel> model) {
  // The button skin notes its full scale here, so this has to come before a Show or Hide can
  // change that scale.
  _skin->Init();
  VM::Init(std::move(model));
  _stayArea->Init();
}

void CaptureAreaBaseVM::Bind() {
  _prop->CanCapture().Subscribe(this, [this](bool canCapture) { canCapture ? Show() : Hide(); });
  _prop->IsCaptured().Subscribe(this,
                                [this](bool isCaptured) { _skin->SetIsCaptured(isCaptured); });
}

void CaptureAreaBaseVM::Show() {
  _stayArea->Show();
  _skin->Show();
}

void CaptureAreaBaseVM::Hide() {
  _stayArea->Hide();
  _skin->Hide();
}

void CaptureAreaBaseVM::OnCaptureCompleted() const {
  ParticleSystem::PlayOnce(_captureEffect, GetTransform().Position());
  _prop->SetCanCapture(false);
  // Set before IsCapturing is cleared, so IsOpen never finds both flags off in between and no
  // second capture can begin.
  _prop->SetIsCaptured(true);
  _prop->SetIsCapturing(false);
}

void CaptureAreaVM::Describe(Fields& fields) {
  CaptureAreaBaseVM::Describe(fields);
  fields("_captureTime", _captureTime);
}

void CaptureAreaVM::SetEvent() {
  _stayArea->StayTimeScale().Subscribe(this, [this](float fill) {
    // A fill of 0.25 leaves the flag's progress at 0.75. Once the capture has begun the fill is
    // ignored, so stepping out does not disturb the rising flag.
    if (IsOpen()) _skin->SetProgress(1 - fill, /*isEnemyProgressUpdate=*/true);
  });
  _stayArea->OnComplete.Subscribe(this, [this] {
    if (IsOpen()) OnCaptureBegin();
  });
}

void CaptureAreaVM::OnCaptureBegin() {
  // The skin changes sides at once, while the model counts as captured only when the tween ends.
  _skin->SetIsCaptured(true);
  _prop->SetIsCapturing(true);
  const auto raise = [this](float share) {
    _skin->SetProgress(share, /*isEnemyProgressUpdate=*/false);
  };
  Tween::Value(this, 0.f, 1.f, _captureTime, raise).OnComplete([this] { OnCaptureCompleted(); });
}

void CaptureAreaButtonVM::SetEvent() {
  _stayArea->OnStayBegin.Subscribe(this, [this] { _prop->SetIsCapturing(true); });
  _stayArea->StayTimeScale().Subscribe(
      this, [this](float fill) { _skin->SetProgress(fill, /*isEnemyProgressUpdate=*/false); });
  _stayArea->OnComplete.First().Subscribe(this, [this] {
    _skin->Hide();
    OnCaptureCompleted();
  });
}

}  // namespace Ravelin::InGame
