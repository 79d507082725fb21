#pragma once

namespace Ravelin::InGame {

/// When the stages' scene objects exist.
enum class StageLoadType {
  Default,     ///< Each only while the current stage lies within its window.
  LoadAtOnce,  ///< All, from the start.
  Custom,      ///< They are placed in the scene by hand.
};

}  // namespace Ravelin::InGame
