#pragma once

#include "InGame/Character/Skin/AllySkinView.h"
#include "InGame/Character/Skin/HumanBody.h"

namespace Ravelin::InGame {

/// The body of an allied survivor.
class SurvivorSkinView final : public HumanSkinView<AllySkinView> {};

}  // namespace Ravelin::InGame
