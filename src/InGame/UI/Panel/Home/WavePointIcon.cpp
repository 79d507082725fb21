/*
 * Switches two scene objects in opposite directions, so that exactly one of the enemy and player
 * icons is active.
 */
#include "InGame/UI/Panel/Home/WavePointIcon.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WavePointIcon);

void WavePointIcon::Describe(Fields& fields) {
  fields.Required("_enemyIcon", _enemyIcon);
  fields.Required("_playerIcon", _playerIcon);
}

void WavePointIcon::SetWon(bool isWon) const {
  _enemyIcon->SetActive(!isWon);
  _playerIcon->SetActive(isWon);
}

}  // namespace Ravelin::InGame
