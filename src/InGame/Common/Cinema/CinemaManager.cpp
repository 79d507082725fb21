/*
 * Looks up a stage's cinematic by type in the list that `Init` took, and plays it to its end.
 */
#include "InGame/Common/Cinema/CinemaManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(CinemaManager);

Ref<CinemaPlayer> CinemaManager::GetCinemaPlayer(CinemaType type) const {
  for (const Ref<CinemaPlayer>& player : _cinemaPlayers) {
    // Empty references are skipped, and the first match wins.
    if (player && player->Type() == type) return player;
  }
  return nullptr;
}

Task CinemaManager::Play(CinemaType type) const {
  if (const auto player = GetCinemaPlayer(type)) co_await player->Play();
}

}  // namespace Ravelin::InGame
