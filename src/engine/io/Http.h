#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/System.h"

namespace trevant {

struct HttpRequest {
  /// Only http and https.
  std::string url;
  /// Of the frames' real time.
  float timeoutSeconds = 15;
  std::size_t maxBytes = std::size_t{8} << 20U;
};

struct HttpResponse {
  int status = 0;
  std::string body;
  /// Empty exactly when a whole answer with a 2xx status came.
  std::string error;

  bool ok() const { return error.empty(); }
};

/// GET requests that never block a frame.
class Http final : public System {
 public:
  Http();
  /// Requests still in flight are dropped unanswered.
  ~Http() override;

  /// Answers exactly once, at the beginning of a later frame. Guard the callback with `whileAlive`.
  void get(HttpRequest request, std::function<void(const HttpResponse&)> answer);
  std::size_t pending() const;
  /// Sleeps until a transfer has news, at most that long: lets a virtual clock wait for the real network.
  void waitForNews(float seconds);

  void beginFrame() override;

 private:
  struct Transfers;
  std::unique_ptr<Transfers> transfers_;
};

Http& http();

}  // namespace trevant
