/*
 * Runs the measurements as benchmarks and prints their figures against fixed budgets. Each
 * benchmark forks a child, which writes its figures as text lines into a pipe; the parent parses
 * them, shows them as counters and collects them in one shared result. The budget table is printed
 * once all benchmarks have run.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>

#include "Measurements.h"

using trevant::bench::Figures;

namespace {

// The figure must match a key in the measured results exactly, and a value equal to the limit
// still holds.
struct Budget {
  const char* figure;
  const char* meaning;
  double limit;
};

constexpr std::array budgets{
    Budget{"frameMedianMs", "a frame without GL, median (ms)", 0.15},
    Budget{"frameSlowestPerMilleMs", "a frame without GL, 99.9th percentile (ms)", 2},
    Budget{"frameGrowth", "a frame at z 100,000 over one at z 15,000", 1.1},
    Budget{"drawCalls", "most draw calls in a run", 100},
    Budget{"triangles", "most triangles in a run", 120000},
    Budget{"memoryPeakMB", "peak memory without GL (MB)", 100},
    Budget{"firstFrameSeconds", "first frame (s)", 0.5},
    Budget{"menuProcessorSeconds", "processor time up to the main menu (s)", 1.5},
};

// Runs in the child and sends one "name value" line per figure; 17 digits bring a double back
// unchanged. An exception leaves the pipe without figures, which the parent takes as failure, so
// the exit status can stay 0.
[[noreturn]] void measureInto(int pipeEnd, const std::function<Figures()>& measure) {
  try {
    for (const auto& [name, value] : measure()) dprintf(pipeEnd, "%s %.17g\n", name.c_str(), value);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
  }
  // Skips exit handlers and does not flush the stdio buffers that the fork copied from the parent,
  // which would print their text twice.
  _exit(0);
}

/// Meshes are built once in a process and peak memory never falls, so each measurement gets a process of its own.
Figures inFreshProcess(const std::function<Figures()>& measure) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return {};
  const pid_t child = fork();
  if (child == 0) measureInto(ends[1], measure);
  // While the parent holds a write end, reading would never reach the end of the pipe.
  close(ends[1]);
  Figures figures;
  std::FILE* lines = fdopen(ends[0], "r");
  std::array<char, 64> name{};
  for (double value = 0; std::fscanf(lines, "%63s %lf", name.data(), &value) == 2;) figures[name.data()] = value;
  std::fclose(lines);
  // Waits only after reading to the end, since a child facing a full pipe could not finish.
  waitpid(child, nullptr, 0);
  return figures;
}

struct Results {
  Figures figures;
  bool failed = false;
};

// The results are captured by reference and must outlive the benchmark run; the measurement is
// copied.
void add(const char* name, Results& results, const std::function<Figures()>& measure) {
  const auto run = [&results, measure](benchmark::State& state) {
    Figures figures;
    while (state.KeepRunning()) figures = inFreshProcess(measure);
    if (figures.empty()) state.SkipWithError("the measurement failed");
    results.failed = results.failed || figures.empty();
    // Copied before the merge below, which moves the entries out of the local map.
    state.counters.insert(figures.begin(), figures.end());
    results.figures.merge(figures);
  };
  // One iteration means one child process per benchmark run.
  benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

void printBudgets(const Figures& figures) {
  fmt::print("\n{:<46}{:>10}{:>10}\n", "", "measured", "budget");
  for (const Budget& budget : budgets) {
    const auto found = figures.find(budget.figure);
    // A benchmark that was filtered out or failed leaves no figure, and its row is dropped.
    if (found == figures.end()) continue;
    const double value = found->second;
    // Limits under 10 get three decimals and larger ones none, as with 0.15 and 120000.
    fmt::print("{:<46}{:>10.{}f}{:>10}  {}\n", budget.meaning, value, budget.limit < 10 ? 3 : 0, budget.limit,
               value <= budget.limit ? "holds" : "OVER");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  Results results;
  add("FirstFrame", results, trevant::bench::firstFrame);
  add("MainMenu", results, trevant::bench::mainMenu);
  add("LongRun", results, [] { return trevant::bench::longRun(100000); });
  benchmark::RunSpecifiedBenchmarks();
  printBudgets(results.figures);
  // An exceeded budget is only printed; the exit code reports failed measurements.
  return results.failed ? 1 : 0;
}
