/*
 * Shows a circle that grows in, passes the fill of its stay area to a progress bar and signals
 * once the stay is complete. Init has to run before the first Show or Hide.
 */
#include "InGame/Common/Area/BeginFightArea.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Widgets/Image.h"
#include "InGame/Common/Area/StayArea.h"
#include "InGame/Tutorial/WayPoint.h"

namespace Ravelin::InGame {

namespace {

constexpr float kScaleTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(BeginFightArea);

void BeginFightArea::Describe(Fields& fields) {
  fields.Required("_stayArea", _stayArea);
  fields.Required("_progressBar", _progressBar);
  fields("_wayPoint", _wayPoint);
}

void BeginFightArea::Init() {
  // Taken before any tween changes the scale; a later reading could catch the circle half shrunk
  // or at 0.
  _fullScale = GetTransform().LocalScale();
  _stayArea->SetEvent();
  _stayArea->OnComplete.Subscribe(this, [this] { OnBeginFight.Emit(); });
  _stayArea->StayTimeScale().Subscribe(this,
                                       [this](float fill) { _progressBar->SetFillAmount(fill); });
}

void BeginFightArea::Show() {
  _stayArea->Show();
  GetObject().SetActive(true);
  // A shrinking still under way would deactivate the object when it completes.
  Tween::Kill(GetTransform());
  Tween::Scale(GetTransform(), _fullScale, kScaleTime).From(0).SetEase(Ease::OutBack);
}

void BeginFightArea::Hide(bool isInstant) {
  // The stay area goes first, so the circle cannot fill while it shrinks.
  _stayArea->Hide();
  Tween::Kill(GetTransform());
  Tween::Scale(GetTransform(), 0.f, isInstant ? 0 : kScaleTime).OnComplete([this] {
    GetObject().SetActive(false);
  });
}

void BeginFightArea::SetWayPointID(int id) const {
  if (_wayPoint) _wayPoint->SetId(id);
}

}  // namespace Ravelin::InGame
