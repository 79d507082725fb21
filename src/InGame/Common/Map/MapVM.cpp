/*
 * Colours one ground renderer by area type, either at once or through a tween whose length the
 * model reads from the parameter service when it is built. Both ways first kill the renderer's
 * tween, so that an older colour change cannot overwrite a newer one.
 */
#include "InGame/Common/Map/MapVM.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

MapModel::MapModel()
    : ChangeGroundColorAnimationTime(ParameterService::I().GetParam("change_ground_color_time")) {}

REGISTER_COMPONENT(MapVM);

void MapVM::Describe(Fields& fields) {
  fields("_groundRenderer", _groundRenderer);
  fields("_playerAreaColor", _playerAreaColor);
  fields("_shelterAreaColor", _shelterAreaColor);
  fields("_enemyAreaColor", _enemyAreaColor);
}

void MapVM::InitGroundColor(AreaType type) const {
  if (!_groundRenderer) return;
  Tween::Kill(_groundRenderer);
  _groundRenderer->SetColor(ColorOf(type));
}

void MapVM::PlayChangeGroundColorAnimation(AreaType type) const {
  const Ref<MeshRenderer> ground = _groundRenderer;
  // The duration lives in the model, so nothing is animated without one; InitGroundColor needs
  // only the renderer.
  if (!ground || !_prop) return;
  Tween::Kill(ground);
  // Starting from the present colour avoids a jump when a change is cut short by another.
  Tween::Value(ground, ground->GetColor(), ColorOf(type), _prop->ChangeGroundColorAnimationTime,
               [ground](Color color) { ground->SetColor(color); });
}

Color MapVM::ColorOf(AreaType type) const {
  // Whatever is neither Enemy nor Shelter gets the player's colour.
  if (type == AreaType::Enemy) return _enemyAreaColor;
  return type == AreaType::Shelter ? _shelterAreaColor : _playerAreaColor;
}

}  // namespace Ravelin::InGame
