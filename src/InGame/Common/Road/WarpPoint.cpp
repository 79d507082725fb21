/*
 * Registers the component; its entrance and exit points are worked out inline in the class.
 */
#include "InGame/Common/Road/WarpPoint.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WarpPoint);

}  // namespace Ravelin::InGame
