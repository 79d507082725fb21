/*
 * Draws the progress of a capture area, either as a flag that moves along a pole or as a button
 * whose image fills. Progress runs from 0 to 1, and each skin eases it before use. Show and Hide
 * may interrupt each other, so both kill the running tween and go on from where it stood.
 */
#include "InGame/Common/Capture/CaptureAreaSkinBase.h"

#include "Engine/Ui/Ui.h"
#include "Shared/Utility/EasingFunctions.h"

namespace Ravelin::InGame {

namespace {

constexpr float kShowTime = 1;

}  // namespace

REGISTER_COMPONENT(FlagPole);
REGISTER_COMPONENT(CaptureAreaButton);

void FlagPole::Describe(Fields& fields) {
  fields.Required("_flag", _flag);
  fields.Required("_allyFlag", _allyFlag);
  fields.Required("_enemyFlag", _enemyFlag);
  fields.Required("_areaCircle", _areaCircle);
  fields("_minFlagHeight", _minFlagHeight);
  fields("_maxFlagHeight", _maxFlagHeight);
}

void FlagPole::SetIsCaptured(bool isCaptured) {
  _allyFlag->SetActive(isCaptured);
  _enemyFlag->SetActive(!isCaptured);
}

void FlagPole::SetProgress(float progress, bool isEnemyProgressUpdate) {
  // Progress stands for height, with 1 at the top. Between the default heights 0 and 5, a progress
  // of 0.5 puts the enemy's flag at 0.125 * 5 = 0.625 and ours at 0.75 * 5 = 3.75.
  const float eased = isEnemyProgressUpdate ? EasingFunctions::InCubic(progress)
                                            : EasingFunctions::OutQuad(progress);
  const Vec3 position = _flag->LocalPosition();
  _flag->SetLocalPosition({position.x, Lerp(_minFlagHeight, _maxFlagHeight, eased), position.z});
}

void FlagPole::FadeCircle(float alpha) const {
  Tween::Kill(_areaCircle);
  UiTween::Fade(_areaCircle, alpha, kShowTime);
}

void CaptureAreaButton::Describe(Fields& fields) {
  fields.Required("_buttonRoot", _buttonRoot);
  fields.Required("_progressImage", _progressImage);
}

void CaptureAreaButton::SetProgress(float progress, bool /*isEnemyProgressUpdate*/) {
  _progressImage->SetFillAmount(EasingFunctions::OutQuad(progress));
}

void CaptureAreaButton::Show() {
  // Also drops the completion of an unfinished Hide, which would otherwise switch the button off
  // after it was shown.
  Tween::Kill(_buttonRoot);
  _buttonRoot->GetObject().SetActive(true);
  Tween::Scale(_buttonRoot, _fullScale, kShowTime).SetEase(Ease::OutBack);
}

void CaptureAreaButton::Hide() {
  Tween::Kill(_buttonRoot);
  Tween::Scale(_buttonRoot, 0.f, kShowTime).SetEase(Ease::OutBack).OnComplete([root = _buttonRoot] {
    root->GetObject().SetActive(false);
  });
}

}  // namespace Ravelin::InGame
