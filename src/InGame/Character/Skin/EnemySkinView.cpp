/*
 * Registers the enemy skins that need no code of their own and passes on the visibility reported
 * by SkinEffect.
 */
#include "InGame/Character/Skin/EnemySkinView.h"

#include "InGame/Character/Skin/Component/SkinEffect.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(SpiderSkinView);
REGISTER_COMPONENT(UFOSkinView);
REGISTER_COMPONENT(OctopusSkinView);

Observable<bool> EnemySkinView::OnBodyVisible() const {
  // Without an effect component, a default Observable is returned.
  return _skinEffect ? _skinEffect->OnBodyVisible().AsObservable() : Observable<bool>();
}

}  // namespace Ravelin::InGame
