/*
 * Registers the survivor's skin, whose behaviour comes from HumanSkinView and AllySkinView.
 */
#include "InGame/Character/Skin/SurvivorSkinView.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(SurvivorSkinView);

}  // namespace Ravelin::InGame
