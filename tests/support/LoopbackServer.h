#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trevant {

/// A real HTTP server on a free port of 127.0.0.1. A path that was given no answer gets 404.
class LoopbackServer {
 public:
  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  /// The address of a path such as "/icon.png".
  std::string url(std::string_view path = {}) const;

  /// Each replaces the path's former answer.
  void serve(std::string path, std::string body, int status = 200);
  void redirect(std::string path, std::string location);
  /// Accepts the request and never answers.
  void stall(std::string path);
  /// Announces the whole body, sends half of it and hangs up.
  void cutShort(std::string path, std::string body);

  /// Path and query of every request so far, exactly as sent.
  std::vector<std::string> requests() const;
  /// How many of them were for `path`.
  int count(std::string_view path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace trevant
