/*
 * Registers the step relay as a component; its methods are inline in the header.
 */
#include "InGame/Character/Skin/Component/FootStepListner.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(FootStepListner);

}  // namespace Ravelin::InGame
