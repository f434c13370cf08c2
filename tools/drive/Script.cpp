/*
 * Turns the lines of a script into calls on the driver. `runScript` splits the text, `Arguments`
 * separates the command from its words, and a table gives each command its handler and the number
 * of words it takes. That number is checked before the handler runs, so handlers can read their
 * required words freely. The first failure ends the script.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "drive/Bot.h"
#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "platform/Device.h"

namespace trevant {
namespace {

// In seconds, for `until` and `gone` when the line gives no limit.
constexpr double defaultLimit = 60;

/// The words of a line after its command.
class Arguments {
 public:
  explicit Arguments(const std::string& line) {
    // Everything from the first `#` is dropped, even within a word; without one, `find` gives npos
    // and the whole line stays. "tap Play # go" leaves the command "tap" and the word "Play".
    std::istringstream words(line.substr(0, line.find('#')));
    words >> command;
    for (std::string word; words >> word;) words_.push_back(word);
  }

  std::string command;

  std::size_t count() const { return words_.size(); }
  const std::string& word(std::size_t index) const { return words_.at(index); }
  // The fallback is only for a missing word. A word that is there must be a finite number to its
  // last character: "1.5" passes, "1.5s" and "inf" throw.
  double number(std::size_t index, double fallback = 0) const {
    if (index >= words_.size()) return fallback;
    const std::string& text = words_[index];
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
      throw DriveError(text + " is no number");
    }
    return value;
  }
  /// The position of the first word among `choices`.
  int choice(const std::vector<std::string>& choices) const {
    const auto found = std::ranges::find(choices, word(0));
    if (found == choices.end()) throw DriveError(fmt::format("{} does not know {}", command, word(0)));
    return static_cast<int>(found - choices.begin());
  }

 private:
  std::vector<std::string> words_;
};

// Both bounds are inclusive.
struct Command {
  std::size_t fewestArguments;
  std::size_t mostArguments;
  void (*run)(Driver&, const Arguments&);
};

// "until GuiContinue 180" ends as soon as the object is found, and "gone" as soon as it is not;
// both throw at the limit.
void waitForObject(Driver& driver, const Arguments& arguments, bool present) {
  const std::string& name = arguments.word(0);
  driver.waitFor([&] { return static_cast<bool>(Driver::find(name)) == present; }, arguments.number(1, defaultLimit),
                 present ? name : name + " to go");
}

void shiftClock(Driver& /*driver*/, const Arguments& arguments) {
  // The limit keeps the conversion in range: a million hours are 3.6e12 milliseconds.
  constexpr double farthestHours = 1e6;
  if (std::abs(arguments.number(0)) > farthestHours) throw DriveError("the clock cannot move that far");
  const std::chrono::duration<double, std::chrono::hours::period> hours(arguments.number(0));
  // Fractions and negative values work too: -0.5 moves the clock back by 1,800,000 milliseconds.
  wallClock().shift(std::chrono::round<std::chrono::milliseconds>(hours));
}

void printState(Driver& driver, const Arguments& /*arguments*/) {
  // Without a receiver the command does nothing.
  if (driver.print) driver.print(Driver::state().dump());
}

const std::map<std::string, Command>& commands() {
  using A = const Arguments&;
  static const std::map<std::string, Command> table{
      {"wait", {1, 1, [](Driver& d, A a) { d.wait(a.number(0)); }}},
      {"until", {1, 2, [](Driver& d, A a) { waitForObject(d, a, true); }}},
      {"gone", {1, 2, [](Driver& d, A a) { waitForObject(d, a, false); }}},
      {"tap", {1, 1, [](Driver& d, A a) { d.tap(a.word(0)); }}},
      {"swipe",
       {1, 1,
        [](Driver& d, A a) {
          // The words must stand in the order of `Swipe`, since the position becomes the value:
          // "up" is 2.
          d.swipe(static_cast<Swipe>(a.choice({"left", "right", "up", "down"})));
        }}},
      {"doubletap", {0, 0, [](Driver& d, A /*a*/) { d.doubleTap(); }}},
      {"drag", {3, 3, [](Driver& d, A a) { d.drag(a.word(0), Vec2(a.number(1), a.number(2))); }}},
      {"back", {0, 0, [](Driver& d, A /*a*/) { d.back(); }}},
      {"autoplay", {1, 1, [](Driver& d, A a) { Bot(d).playTo(static_cast<float>(a.number(0))); }}},
      {"background", {0, 0, [](Driver& d, A /*a*/) { d.background(); }}},
      {"network",
       {1, 1,
        [](Driver& /*d*/, A a) {
          device().online = a.choice({"on", "off"}) == 0;
        }}},
      {"clock", {1, 1, shiftClock}},
      {"shot", {1, 1, [](Driver& d, A a) { d.shot(a.word(0)); }}},
      {"state", {0, 0, printState}},
  };
  return table;
}

void runLine(Driver& driver, const std::string& line) {
  const Arguments arguments(line);
  // Blank lines and pure comments end here.
  if (arguments.command.empty()) return;
  const auto found = commands().find(arguments.command);
  if (found == commands().end()) throw DriveError("there is no such command");
  const Command& command = found->second;
  if (arguments.count() < command.fewestArguments || arguments.count() > command.mostArguments) {
    throw DriveError("wrong number of arguments");
  }
  command.run(driver, arguments);
}

}  // namespace

void Driver::runScript(std::string_view script) {
  std::istringstream lines{std::string(script)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank and comment lines count as well, so the number matches the script as written.
    ++number;
    try {
      // Any standard exception, not just a `DriveError`, comes out as a `DriveError` with the
      // line's number and text.
      runLine(*this, line);
    } catch (const std::exception& failure) {
      line.erase(0, line.find_first_not_of(' '));
      throw DriveError(fmt::format("line {} ({}): {}", number, line, failure.what()));
    }
  }
}

}  // namespace trevant
