#pragma once

#include <vector>

#include "InGame/Common/Cinema/CinemaPlayer.h"

namespace Ravelin::InGame {

/// Finds a stage's cinematics by their type.
class CinemaManager final : public Component {
 public:
  /// Lists those on and below its object that are active now.
  void Init() { _cinemaPlayers = GetObject().GetComponentsInChildren<CinemaPlayer>(); }
  Ref<CinemaPlayer> GetCinemaPlayer(CinemaType type) const;
  /// Ends at once when there is none of that type.
  Task Play(CinemaType type) const;

 private:
  std::vector<Ref<CinemaPlayer>> _cinemaPlayers;
};

}  // namespace Ravelin::InGame
