/*
 * Launches the game from the command line without a window, runs a script of commands on it and
 * can then go on playing at random. The options are parsed into a Request and the script is read
 * whole before drive launches anything, so a wrong argument or an unreadable file costs no launch.
 * The exit status is 0 after a finished run or a request for help, 2 for bad usage and 1 when an
 * exception ends the run.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>

#include "app/GameApp.h"
#include "drive/RandomPlayer.h"
#include "engine/io/Files.h"

using namespace trevant;

namespace {

constexpr int commandFailed = 1;
constexpr int badUsage = 2;

struct Request {
  LaunchOptions launch;
  std::string script;
  std::pair<int, int> size{540, 960};
  int framesPerSecond = 60;
  double randomSeconds = 0;
  bool noRender = false;
};

void declareOptions(CLI::App& line, Request& request) {
  ApplicationOptions& application = request.launch.application;
  line.add_option("--data-dir", application.dataDir, "Folder of the saved data")->required();
  line.add_option("--settings", request.launch.settingsFile, "Settings file")->check(CLI::ExistingFile);
  line.add_option("--seed", application.seed, "Seed of the random numbers");
  // The delimiter splits "540x960" into the pair 540 and 960, and the range holds for both halves.
  line.add_option("--size", request.size, "Display size, such as 540x960")->delimiter('x')->check(CLI::Range(64, 8192));
  line.add_option("--fps", request.framesPerSecond, "Frames in a virtual second")->check(CLI::Range(1, 1000));
  line.add_flag("--no-render", request.noRender, "Run without GL");
  line.add_flag("--verbose", application.verbose, "Log information lines too");
  // At least one of the two must be given. With both, the script runs first.
  auto* play = line.add_option_group("What to play")->require_option();
  play->add_option("SCRIPT", request.script, "File of commands, or - for standard input");
  play->add_option("--random", request.randomSeconds, "Then play at random for this much game time, and find the menu");
}

// With --random alone the name is empty and the script is too. An empty optional therefore means
// just one thing to main, a script that cannot be read.
std::optional<std::string> readScript(const std::string& name) {
  if (name.empty()) return "";
  if (name != "-") return readFile(name);
  return std::string(std::istreambuf_iterator<char>(std::cin), {});
}

// The request is a copy because relaunch changes its clock start and seed for the next launch.
void drive(Request request, const std::string& script) {
  ApplicationOptions& application = request.launch.application;
  application.size = {request.size.first, request.size.second};
  application.video = request.noRender ? VideoOutput::none : VideoOutput::offscreen;
  application.virtualClockStart = Driver::clockStart;
  auto game = launchGame(request.launch);
  Driver driver;
  driver.framesPerSecond = request.framesPerSecond;
  driver.print = [](const std::string& text) { std::cout << text << std::endl; };
  driver.runScript(script);
  const auto relaunch = [&] {
    // The clock is read while the old game still lives, and the new launch starts from that time.
    // The seed moves on by one, so that the next game does not repeat the numbers of the last.
    application.virtualClockStart = wallClock().now();
    ++application.seed;
    // Assigning alone would build the new game before the old one is destroyed, and two would
    // exist at once.
    game.reset();
    game = launchGame(request.launch);
  };
  if (request.randomSeconds > 0) RandomPlayer(driver, application.seed, relaunch).play(request.randomSeconds);
}

}  // namespace

int main(int argc, char** argv) try {
  Request request;
  CLI::App line("Plays Trevant from a script, without a window and on a virtual clock.");
  declareOptions(line, request);
  try {
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help counts as an error to the parser but exits with 0. Its other codes all become badUsage.
    return line.exit(error) == 0 ? 0 : badUsage;
  }
  const std::optional<std::string> script = readScript(request.script);
  if (!script) {
    std::cerr << "trevant-drive: cannot read " << request.script << '\n';
    return badUsage;
  }
  drive(request, *script);
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "trevant-drive: " << failure.what() << '\n';
  return commandFailed;
}
