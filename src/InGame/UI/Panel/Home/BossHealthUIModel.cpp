/*
 * Adds up the health of several bosses for one bar. With two bosses of 100, one gone and one at
 * 50, the share is 50 / 200 = 0.25.
 */
#include "InGame/UI/Panel/Home/BossHealthUIModel.h"

#include "InGame/Common/Attackable.h"

namespace Ravelin::InGame {

void BossHealthUIModel::AddBoss(const Ref<Attackable>& boss) {
  _bosses.push_back({boss, boss->MaxHealth().Value()});
}

float BossHealthUIModel::GetHealthScale() const {
  float health = 0;
  float maxHealth = 0;
  for (const Boss& boss : _bosses) {
    health += boss.body ? boss.body->Health().Value() : 0;
    maxHealth += boss.body ? boss.body->MaxHealth().Value() : boss.maxHealth;
  }
  return Ratio(health, maxHealth);
}

}  // namespace Ravelin::InGame
