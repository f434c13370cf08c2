/*
 * Records analytics events as lines of JSON and crashes as small text files, both in the data
 * folder. Events are dropped until collection is enabled. Enabling crash reports prepares all that
 * the signal handler will need, namely the path, the folder and the loaded backtrace library,
 * because little may be done once a crash has happened. The handler then writes the report and
 * lets the signal take its default course.
 */
#include "platform/desktop/FileAnalytics.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Slots.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace trevant::desktop {
namespace {

constexpr std::string_view eventsFile = "analytics.jsonl";
constexpr std::string_view crashFolder = "crashes";
constexpr int deepestStack = 64;

/// Safe inside a signal handler, once `backtrace` has been called before.
void writeReport(const char* path, int signal) {
  const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return;
  // The two digits are made by hand, as the usual formatting functions may not be called in a
  // signal handler. SIGSEGV, which is 11 on Linux, gives "signal 11", and SIGABRT, which is 6,
  // gives "signal 06".
  const std::array line = std::to_array<char>({'s', 'i', 'g', 'n', 'a', 'l', ' ', static_cast<char>('0' + signal / 10),
                                               static_cast<char>('0' + signal % 10), '\n'});
  if (write(file, line.data(), line.size()) > 0) {
    std::array<void*, deepestStack> stack{};
    // This variant writes straight to the file descriptor, while `backtrace_symbols` would
    // allocate memory, which a crashed process may no longer manage.
    backtrace_symbols_fd(stack.data(), backtrace(stack.data(), deepestStack), file);
  }
  close(file);
}

/// The first call of `backtrace` loads a library, which a signal handler must not do.
void prepareBacktrace() {
  void* caller = nullptr;
  backtrace(&caller, 1);
}

}  // namespace

void FileAnalytics::record(std::string_view name, const std::vector<EventParameter>& parameters) {
  if (!enabled_) return;
  Json::Members values;
  for (const EventParameter& parameter : parameters) {
    values.emplace_back(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
  }
  const std::string line = Json().set("event", std::string(name)).set("params", values).dump() + '\n';
  if (!dataFolder().append(eventsFile, line)) logWarning("An analytics event could not be written");
}

void FileCrashReports::setCollectionEnabled(bool enabled) {
  // Restoring first keeps a second call from saving `onCrash` itself as the former handler. It
  // also means that disabling needs no more than this line.
  restoreHandlers();
  if (!enabled || !dataFolder().createFolder(crashFolder)) return;
  const std::string name = fmt::format("{}-{}.txt", wallClock().now().time_since_epoch().count(), getpid());
  reportPath_ = dataFolder().root() / crashFolder / name;
  prepareBacktrace();
  struct sigaction handler {};
  handler.sa_handler = onCrash;
  for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
    if (catchFaults_ || signal == SIGABRT) sigaction(signal, &handler, &formerHandlers_[signal]);
  }
}

void FileCrashReports::restoreHandlers() {
  for (const auto& [signal, handler] : std::exchange(formerHandlers_, {})) sigaction(signal, &handler, nullptr);
}

void FileCrashReports::onCrash(int signal) {
  if (const auto* reports = dynamic_cast<FileCrashReports*>(findService<CrashReports>())) {
    writeReport(reports->reportPath_.c_str(), signal);
  }
  // With the default action back in place, the repeated signal ends the process as if it had not
  // been caught, so its parent still sees the true cause.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace trevant::desktop
