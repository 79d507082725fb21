/*
 * Shows one stage as a tinted copy of its template's ground, with props for whichever side holds
 * it. Init builds the copy and readies the boss marker; Entry then either shows the present holder
 * at once or shows the past one and blinks over to the present. Without a model the object stays
 * hidden, and Entry does nothing.
 */
#include "InGame/UI/WorldMap/WorldMapObjectVM.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Outline.h"
#include "InGame/UI/WorldMap/WorldMapBossView.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

namespace {

constexpr float kGroundColorAnimationTime = 0.2f;
/// Odd, so that the blink ends on the new colour.
constexpr int kGroundColorAnimationLoopCount = 5;
constexpr float kBlinkTime = kGroundColorAnimationTime * kGroundColorAnimationLoopCount;
constexpr float kPauseBeforeShake = 0.5f;

}  // namespace

Color WorldMapObjectModel::GetColor(WorldMapStrategyData::AreaType type) const {
  using enum WorldMapStrategyData::AreaType;
  if (type == Player) return PlayerColor;
  return type == Boss ? BossColor : EnemyColor;
}

REGISTER_COMPONENT(WorldMapObjectVM);

void WorldMapObjectVM::Describe(Fields& fields) {
  fields("_groundMaterial", _groundMaterial);
  fields.Required("_outline", _outline);
  fields.Required("_bossView", _bossView);
  fields.Required("_playerProps", _playerProps);
  fields.Required("_enemyProps", _enemyProps);
}

void WorldMapObjectVM::Init(std::shared_ptr<WorldMapObjectModel> model) {
  Hide();
  if (!model) return;
  VM::Init(std::move(model));
  _outline->SetCamera(_prop->MapCamera);
  CreateGround();
  ChooseFieldProps();
  // Needs the ground copy, whose centre places the marker. With a camera time of 1 second the
  // shake starts after 1 + 1 + 0.5 = 2.5 seconds, when any blink is over.
  _bossView->Init(_prop->MapCamera->GetTransform().EulerAngles().y,
                  _groundView->WorldBounds().Center(),
                  _prop->CameraMoveTime + kBlinkTime + kPauseBeforeShake);
}

void WorldMapObjectVM::CreateGround() {
  const MeshRenderer& original = *_prop->GroundRenderer;
  // The template's world position becomes a local one here, which keeps the field's layout
  // wherever the map itself stands.
  GetTransform().SetLocalPosition(original.GetTransform().Position());
  _groundView = Instantiate<MeshRenderer>(original.GetObject(), _outline->GetTransform());
  _groundView->SetMaterial(_groundMaterial);
  // This object already carries the offset, so leaving it on the copy would apply it twice.
  _groundView->GetTransform().SetLocalPosition(Vec3(0));
  _groundView->GetObject().SetActive(true);
  // Comes after the copy is attached, so that the ground takes on this object's layer too.
  GetObject().SetLayerWithChildren(GetObject().GetLayer());
}

void WorldMapObjectVM::ChooseFieldProps() const {
  const int count = _playerProps->ChildCount();
  if (count == 0) return;
  // A field id beyond the props falls back to the last child: with 3 children, field 7 shows child
  // 2.
  const int field = std::clamp(StageProgressService::I().FieldId(), 0, count - 1);
  for (int i = 0; i < count; ++i) {
    _playerProps->Child(i).SetActive(i == field);
  }
}

void WorldMapObjectVM::Entry(bool shouldAppealCurrentStage, WorldMapStrategyData now,
                             WorldMapStrategyData past) {
  if (!_prop) return;
  // A blink left from an earlier showing would otherwise go on to overwrite the colour and props
  // set below.
  _groundColorAnimation.Kill();
  // A stage that has just become the boss's also differs from its past, but takes its colour at
  // once.
  if (shouldAppealCurrentStage && !now.ExistBoss() && now.Type != past.Type) {
    ChangeGroundColor(now, past);
  } else {
    ShowHolder(now);
  }
  _bossView->Entry(now.ExistBoss());
  Show();
  _outline->RefreshRenderers();
}

void WorldMapObjectVM::Exit() {
  _bossView->Exit();
  Hide();
}

void WorldMapObjectVM::ShowHolder(WorldMapStrategyData holder) const {
  _groundView->SetColor(_prop->GetColor(holder.Type));
  _playerProps->SetActive(holder.IsCaptured());
  _enemyProps->SetActive(!holder.IsCaptured());
}

void WorldMapObjectVM::ChangeGroundColor(WorldMapStrategyData now, WorldMapStrategyData past) {
  // The former holder stays visible while the camera travels; the props change over only when the
  // blink completes.
  ShowHolder(past);
  // Five passes of 0.2 seconds run to new, old, new, old and new, which takes 1 second.
  _groundColorAnimation =
      Tween::Value(this, _prop->GetColor(past.Type), _prop->GetColor(now.Type),
                   kGroundColorAnimationTime, [this](Color color) { _groundView->SetColor(color); })
          .SetDelay(_prop->CameraMoveTime)
          .SetLoops(kGroundColorAnimationLoopCount, LoopType::Yoyo)
          .SetEase(Ease::Linear)
          .SetClock(Clock::Real)
          .OnComplete([this, now] { ShowHolder(now); });
}

}  // namespace Ravelin::InGame
