#pragma once

#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace trevant {

/// An X server of its own, which is this process's display for as long as it lives.
class VirtualScreen {
 public:
  VirtualScreen() : server_(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 2>/dev/null", "r")) {
    int number = 0;
    if (std::fscanf(server_, "%d %d", &process_, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
  }
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;
  ~VirtualScreen() {
    kill(process_, SIGTERM);
    pclose(server_);
  }

 private:
  FILE* server_;
  pid_t process_ = 0;
};

}  // namespace trevant
