#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "Playtest/Bot.h"
#include "Playtest/Condition.h"
#include "Playtest/Hands.h"
#include "Playtest/Monkey.h"
#include "Playtest/Words.h"

namespace Playtest {

/// Carries out a playtest script; docs/playtest.md describes the language. The app starts at the
/// first command that needs it, so a script may begin by changing settings.
class Interpreter {
 public:
  Interpreter(Ravelin::SimulatedApp& app, std::uint64_t seed);

  /// Runs each line as it arrives. Returns false after reporting the first one that fails.
  bool Run(std::istream& script, const std::string& name);
  /// The same, but the game goes on running afterwards.
  bool RunPart(std::istream& script, const std::string& name);

 private:
  struct Command;

  static const Command& FindCommand(const std::string& name);
  void Execute(Words words);
  bool Holds(const Condition& condition);

  void Wait(const Words& arguments);
  void Until(const Words& arguments);
  void Expect(const Words& arguments);
  void Tap(const Words& arguments);
  void Scroll(const Words& arguments);
  void Stick(const Words& arguments);
  void Key(const Words& arguments);
  void Type(const Words& arguments);
  void Walk(const Words& arguments);
  void Autoplay(const Words& arguments);
  void SetBotStyle(const Words& arguments);
  void RunMonkey(const Words& arguments);
  void Background(const Words& arguments);
  void Foreground(const Words& arguments);
  void Kill(const Words& arguments);
  void State(const Words& arguments);
  void Shot(const Words& arguments);
  void Set(const Words& arguments);
  void Restart(const Words& arguments);
  void Crash(const Words& arguments);
  void Wipe(const Words& arguments);
  void Skip(const Words& arguments);

  Ravelin::SimulatedApp& _app;
  Hands _hands;
  Bot _bot;
  Monkey _monkey;
};

}  // namespace Playtest
