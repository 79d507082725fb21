/*
 * Registers the popup as a component and leaves all its behaviour to BasePopup.
 */
#include "InGame/UI/Popup/AvoidEnemyPopUp.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(AvoidEnemyPopUp);

}  // namespace Ravelin::InGame
