/*
 * Runs the built programs as separate processes and judges them by exit code, output and error
 * text. `run` puts the input into a temporary folder, starts the program there through the shell
 * and gathers what it wrote; `drive` feeds a script to `trevant-drive` that way. The tests expect
 * 0 for success, 1 for a failed command or start and 2 for bad usage.
 */
#include <sys/wait.h>

#include <cstdlib>

#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

using testing::HasSubstr;

struct Outcome {
  int exitCode;
  std::string output;
  std::string errors;
};

/// Runs the built programs as a user would, each time on a fresh data folder.
class Programs : public testing::Test {
 protected:
  Outcome run(const std::string& program, const std::string& arguments, const std::string& input = "") const {
    files.remove("data");
    files.write("in", input);
    const std::filesystem::path binary = assets().root() / "../../bin" / program;
    // Clearing the display variables makes a run independent of the desktop it is started from;
    // the test of failed starts counts on there being no display.
    const std::string command = fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY '{}' {} <in >out 2>errors",
                                            files.root().string(), binary.string(), arguments);
    const int status = std::system(command.c_str());
    // The status from `std::system` packs more than the exit code, which WEXITSTATUS takes out:
    // 512 on Linux means 2.
    return {WEXITSTATUS(status), files.read("out").value_or(""), files.read("errors").value_or("")};
  }
  Outcome drive(const std::string& script, const std::string& options = "") const {
    return run("trevant-drive", "--data-dir data --no-render - " + options, script);
  }

  TempDir folder;
  Folder files{folder.path()};
};

TEST_F(Programs, TheSameSeedAndScriptGiveTheSameStates) {
  const std::string script = "tap Continue\ntap Play\nautoplay 700\nstate\nautoplay 1500\nstate\n";
  const Outcome first = drive(script, "--seed 7");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_EQ(std::ranges::count(first.output, '\n'), 2);
  EXPECT_EQ(drive(script, "--seed 7").output, first.output);
  EXPECT_NE(drive(script, "--seed 8").output, first.output);
}

TEST_F(Programs, AFailedCommandNamesItsLine) {
  for (const char* line : {"until Nothing 1", "fly away", "wait soon", "swipe", "swipe north", "shot a.png"}) {
    const Outcome outcome = drive(fmt::format("# a comment\nwait 0.1\n{}\nstate\n", line));
    EXPECT_EQ(outcome.exitCode, 1) << line;
    EXPECT_THAT(outcome.errors, HasSubstr("line 3"));
    EXPECT_EQ(outcome.output, "");
  }
}

TEST_F(Programs, BadUsageExitsWithTwoAndHelpWithZero) {
  for (const char* arguments : {"-", "--data-dir data", "--data-dir data missing.txt", "--data-dir data --size 5 -"}) {
    EXPECT_EQ(run("trevant-drive", arguments).exitCode, 2) << arguments;
  }
  EXPECT_EQ(run("trevant", "--nonsense").exitCode, 2);
  const Outcome help = run("trevant", "--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.output, HasSubstr("--data-dir"));
}

TEST_F(Programs, WhatStopsTheStartIsSaidInOneLine) {
  // Both files lie beside `data`, which `run` removes, so they are still there when the program
  // reads them.
  files.write("good.json", "{}");
  files.write("bad.json", R"({"consentZone": "mars"})");
  for (const auto& [settings, reason] : {std::pair("good.json", "display"), std::pair("bad.json", "consentZone")}) {
    const Outcome outcome = run("trevant", fmt::format("--data-dir data --settings {}", settings));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

}  // namespace
}  // namespace trevant
