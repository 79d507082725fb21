/*
 * Starts and stops the glow's particles, and carries the colour that `Weapon` gives to the model's
 * outline as well.
 */
#include "InGame/Common/Collectible/ItemParticleView.h"

#include "Engine/Effects/ParticleSystem.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(ItemParticleView);

void ItemParticleView::Describe(Fields& fields) {
  fields.Required("_itemParticle", _itemParticle);
  fields("_startColor", _startColor);
}

void ItemParticleView::Play() const { _itemParticle->Play(); }
void ItemParticleView::Stop() const { _itemParticle->Stop(); }

}  // namespace Ravelin::InGame
