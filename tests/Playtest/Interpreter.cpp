/*
 * Reads a script line by line, looks up the first word in a table of commands and calls the
 * matching method with the remaining words. The table's usage text is both the help and the rule
 * for the argument count, so the methods index their arguments without checking them. Commands act
 * through the shared hands, the bot, the monkey or the app itself, and report failure by throwing;
 * RunPart catches that, prints the place and the state, and stops the script.
 */
#include "Playtest/Interpreter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <span>

#include "Engine/Ui/Pointer/HitTest.h"
#include "Engine/Ui/UiQuery.h"
#include "Engine/Ui/Widgets/Pressable.h"
#include "Platform/Sandbox/Sandboxes.h"
#include "Playtest/ScriptError.h"
#include "Playtest/StateKeys.h"
#include "Shared/Database/SQLite/Define.h"
#include "Support/SimulatedApp.h"

namespace Playtest {
namespace {

constexpr double kDefaultPatience = 60;
constexpr std::size_t kConditionWords = 3;

double Number(const std::string& word) {
  const auto number = AsNumber(word);
  if (!number) throw ScriptError(fmt::format("\"{}\" is not a number", word));
  return *number;
}

double Seconds(const std::string& word) {
  // Waiting commands take their times through here, so a negative one fails before any waiting
  // starts.
  if (Number(word) < 0) throw ScriptError("a time cannot be negative");
  return Number(word);
}

// Relies on Fit having made sure of three arguments.
Condition ConditionOf(const Words& arguments) { return {arguments[0], arguments[1], arguments[2]}; }

/// How long a command of the form KEY OP VALUE [SECONDS] may take.
double PatienceOf(const Words& arguments) {
  // A fourth word is the time limit: `until time > 5 10` gives up after 10 s, and without the 10
  // after 60 s.
  return arguments.size() > kConditionWords ? Seconds(arguments.back()) : kDefaultPatience;
}

}  // namespace

/// One command of the language.
struct Interpreter::Command {
  std::string_view name;
  /// Also says how many arguments there are: [THIS] may be left out, and THIS... takes the rest.
  std::string_view usage;
  void (Interpreter::*run)(const Words&);

  /// Checks the number of arguments, and joins those that form one text.
  Words Fit(Words arguments) const {
    // "KEY OP VALUE [SECONDS]" has four words and one bracket, so it takes three or four
    // arguments.
    const std::size_t most = SplitWords(usage).size();
    const std::size_t least = most - std::ranges::count(usage, '[');
    // The surplus is joined into the last argument with single spaces: `set KEY a b` yields "KEY"
    // and "a b". Wider gaps survive only inside quotes.
    if (usage.ends_with("...") && arguments.size() > most) {
      arguments[most - 1] = fmt::to_string(fmt::join(std::span(arguments).subspan(most - 1), " "));
      arguments.resize(most);
    }
    if (arguments.size() < least || arguments.size() > most) {
      throw ScriptError(fmt::format("usage: {} {}", name, usage));
    }
    return arguments;
  }
};

const Interpreter::Command& Interpreter::FindCommand(const std::string& name) {
  // A new command needs a row here and a method. The usage must cover each argument that the
  // method reads, or it would index past the end.
  static const std::vector<Command> kCommands = {
      {"wait", "SECONDS", &Interpreter::Wait},
      {"until", "KEY OP VALUE [SECONDS]", &Interpreter::Until},
      {"expect", "KEY OP VALUE", &Interpreter::Expect},
      {"tap", "TARGET...", &Interpreter::Tap},
      {"scroll", "TARGET...", &Interpreter::Scroll},
      {"stick", "X Y", &Interpreter::Stick},
      {"walk", "OBJECT", &Interpreter::Walk},
      {"key", "NAME...", &Interpreter::Key},
      {"type", "TEXT...", &Interpreter::Type},
      {"autoplay", "KEY OP VALUE [SECONDS]", &Interpreter::Autoplay},
      {"bot", "STYLE", &Interpreter::SetBotStyle},
      {"monkey", "SECONDS", &Interpreter::RunMonkey},
      {"background", "", &Interpreter::Background},
      {"foreground", "", &Interpreter::Foreground},
      {"kill", "", &Interpreter::Kill},
      {"state", "", &Interpreter::State},
      {"shot", "FILE", &Interpreter::Shot},
      {"set", "KEY VALUE...", &Interpreter::Set},
      {"restart", "", &Interpreter::Restart},
      {"crash", "", &Interpreter::Crash},
      {"wipe", "", &Interpreter::Wipe},
      {"skip", "SECONDS", &Interpreter::Skip},
  };
  const auto found = std::ranges::find(kCommands, name, &Command::name);
  if (found == kCommands.end()) throw ScriptError(fmt::format("there is no command \"{}\"", name));
  return *found;
}

// The bot and the monkey are handed the same hands as the commands, so there is one record of
// whether the stick is held. The hands are declared before both and so are built first.
Interpreter::Interpreter(Ravelin::SimulatedApp& app, std::uint64_t seed)
    : _app(app), _hands(app), _bot(app, _hands), _monkey(app, _hands, seed) {}

bool Interpreter::Run(std::istream& script, const std::string& name) {
  // After a failure the app is not quit, which leaves it as the failing line left it.
  if (!RunPart(script, name)) return false;
  // A script of nothing but `set` lines, or one that ends in `restart`, has no running app at this
  // point, and Quit is meant for a started one.
  if (!_app.IsStarted()) _app.Start();
  _app.Quit();
  return true;
}

bool Interpreter::RunPart(std::istream& script, const std::string& name) {
  int number = 1;
  for (std::string line; std::getline(script, line); ++number) {
    try {
      // Splitting belongs inside the try, so that an unclosed quote is reported with its line like
      // any other error.
      Execute(SplitWords(line));
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}:{}: {}\n  {}\n", name, number, line, error.what());
      // Before the first start there is no game whose state could be described.
      if (_app.IsStarted()) fmt::print(stderr, "{}\n", DescribeState(_app));
      return false;
    }
  }
  return true;
}

void Interpreter::Execute(Words words) {
  if (words.empty()) return;
  // The name and the number of arguments are checked before the app starts, so a misspelt first
  // command fails without starting it.
  const Command& command = FindCommand(words.front());
  words.erase(words.begin());
  const Words arguments = command.Fit(std::move(words));
  if (!_app.IsStarted() && command.run != &Interpreter::Set) _app.Start();
  (this->*command.run)(arguments);
}

bool Interpreter::Holds(const Condition& condition) {
  return condition.HoldsFor(ReadState(_app, condition.Key()));
}

void Interpreter::Wait(const Words& arguments) { _app.Wait(Seconds(arguments[0])); }

void Interpreter::Until(const Words& arguments) {
  const Condition condition = ConditionOf(arguments);
  const double patience = PatienceOf(arguments);
  // The condition reads the state afresh at each call, and the limit counts simulated seconds.
  if (!_app.WaitUntil([&] { return Holds(condition); }, patience)) {
    throw ScriptError(fmt::format("still not so after {} s", patience));
  }
}

void Interpreter::Expect(const Words& arguments) {
  const Condition condition = ConditionOf(arguments);
  if (Holds(condition)) return;
  throw ScriptError(
      fmt::format("{} is {}", condition.Key(), ReadState(_app, condition.Key()).dump()));
}

void Interpreter::Tap(const Words& arguments) {
  const auto point = Engine::FindWidgetPoint(arguments[0]);
  if (!point) throw ScriptError("no visible widget has that text or name");
  _hands.Tap(*point);
}

void Interpreter::Scroll(const Words& arguments) {
  constexpr int kMostSwipes = 12;
  // Swipes up to 12 times one way and then up to 12 times back, as the target may lie on either
  // side. The look comes before the swipe, so a button already in reach is left where it is.
  for (const float distance : {0.3f, -0.3f}) {
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
      // Seen is not enough: it may lie below a header.
      const auto point = Engine::FindWidgetPoint(arguments[0]);
      if (point && Engine::HitTest(*point).handler.As<Engine::Pressable>()) return;
      _hands.Swipe(distance);
    }
  }
  throw ScriptError("no swipe brings a button of that text or name into reach");
}

void Interpreter::Stick(const Words& arguments) {
  _hands.HoldStick(Engine::Vec2(Number(arguments[0]), Number(arguments[1])));
}

void Interpreter::Walk(const Words& arguments) {
  // The limit is checked between calls to WalkTo, so it is the bot's own steps that move the time
  // towards it.
  const double end = _app.Time() + kDefaultPatience;
  while (!_bot.WalkTo(arguments[0])) {
    if (_app.Time() >= end) throw ScriptError("the survivor does not get there");
  }
}

void Interpreter::Key(const Words& arguments) { _hands.PressKey(arguments[0]); }

void Interpreter::Type(const Words& arguments) { _hands.Type(arguments[0]); }

void Interpreter::Autoplay(const Words& arguments) {
  const Condition condition = ConditionOf(arguments);
  const double patience = PatienceOf(arguments);
  const double end = _app.Time() + patience;
  while (!Holds(condition)) {
    // A game that asks to quit ends the wait early, with the same message as a timeout.
    if (_app.Time() >= end || _app.Running().IsQuitRequested()) {
      throw ScriptError(fmt::format("still not so after {} s", patience));
    }
    _bot.Act();
  }
  // The bot may still be holding the stick, and the next command should not inherit that.
  _hands.LetGo();
}

void Interpreter::SetBotStyle(const Words& arguments) {
  const std::optional<BotStyle> style = Engine::ParseEnum<BotStyle>(arguments[0]);
  if (!style) throw ScriptError("the styles are Normal, Thrifty and Still");
  _bot.SetStyle(*style);
}

void Interpreter::RunMonkey(const Words& arguments) { _monkey.Play(Seconds(arguments[0])); }

void Interpreter::Background(const Words&) {
  // The finger is lifted while the app is still in front, since the release is an event like any
  // other.
  _hands.LetGo();
  _app.Background();
}

void Interpreter::Foreground(const Words&) { _app.Foreground(); }

// Ends the process on the spot: no destructors run and no further lines are read, but handlers set
// by at_quick_exit do run.
void Interpreter::Kill(const Words&) { std::quick_exit(EXIT_SUCCESS); }

void Interpreter::State(const Words&) {
  fmt::print("{}\n", DescribeState(_app));
  // Output to a pipe is held back in a buffer, so without this a program that feeds the script
  // line by line could wait in vain for the answer.
  std::fflush(stdout);
}

void Interpreter::Shot(const Words& arguments) {
  if (!_app.Running().CanDraw()) throw ScriptError("a shot needs --draw");
  _app.Running().SaveScreenshot(arguments[0]);
}

void Interpreter::Set(const Words& arguments) { _app.Set(arguments[0], arguments[1]); }

void Interpreter::Restart(const Words&) {
  // Must come before Quit, as the release goes to the running app. It also forgets the hold, so
  // the next game gets no release for a touch it never saw.
  _hands.LetGo();
  _app.Quit();
}

void Interpreter::Wipe(const Words& arguments) {
  // The game is quit first, so that the database is not deleted under a running one. Removing a
  // file that does not exist is no error.
  Restart(arguments);
  std::filesystem::remove(_app.DataFolder() / ::Shared::Database::Define::DB_NAME);
}

void Interpreter::Crash(const Words&) {
  _hands.LetGo();
  _app.Kill();
}

void Interpreter::Skip(const Words& arguments) {
  // Moves the sandbox's clock in one go and steps no frames itself, unlike `wait`. It takes Number
  // rather than Seconds, so the sign is not checked.
  _app.Sandbox().clock.Advance(Number(arguments[0]));
}

}  // namespace Playtest
