#pragma once

#include "InGame/Character/Skin/FighterSkinView.h"

namespace Ravelin::InGame {

/// The body of a field ally.
class AllySkinView : public FighterSkinView {};

}  // namespace Ravelin::InGame
