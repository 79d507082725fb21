#pragma once

#include <optional>
#include <string>

#include "Playtest/Hands.h"
#include "Playtest/Pathfinder.h"
#include "Playtest/Shopper.h"

namespace Playtest {

class GameView;

/// How well the bot plays. The weaker styles show that the player's choices matter.
enum class BotStyle {
  Normal,
  Thrifty,  ///< Buys only what a tutorial insists on.
  Still,    ///< Does not move while there is a fight.
};

/// Plays the game as a careful beginner would, by joystick and taps alone. It sees the whole field,
/// but pays no money and watches no video.
class Bot {
 public:
  Bot(Ravelin::SimulatedApp& app, Hands& hands) : _app(app), _hands(hands), _shopper(hands) {}

  void SetStyle(BotStyle style) { _style = style; }
  /// Decides what to do, and does it for a moment.
  void Act();
  /// Walks for a moment toward the nearest active object of that name, and answers whether it is
  /// there. Throws when there is none.
  bool WalkTo(const std::string& name);

 private:
  /// Answers whether there is no way left to go.
  bool Approach(Engine::Vec3 player, std::optional<Engine::Vec3> goal, float radius);
  std::optional<Engine::Vec3> ChooseGoal(const GameView& game) const;
  /// The way to go: toward the next step, or aside for a while after a long time without getting
  /// nearer the goal.
  Engine::Vec3 ChooseWay(Engine::Vec3 player, Engine::Vec3 goal, Engine::Vec3 step);

  Ravelin::SimulatedApp& _app;
  Hands& _hands;
  Shopper _shopper;
  BotStyle _style = BotStyle::Normal;
  Way _way;
  /// The goal, how far the survivor was from it when he last got nearer, and when.
  Engine::Vec3 _headwayGoal{};
  float _headwayDistance = 0;
  double _headwayTime = 0;
  /// A sidestep under way, and how many there were.
  Engine::Vec3 _aside{};
  double _asideUntil = 0;
  int _sidesteps = 0;
};

}  // namespace Playtest
