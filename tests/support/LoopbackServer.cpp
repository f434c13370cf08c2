/*
 * Answers HTTP requests on the loopback interface with replies that a test has set by path, and
 * records what was asked for. The test's thread and the server's workers share the answers and the
 * record under one mutex. The constructor returns once the server is running, and the destructor
 * frees the stalled requests before it waits for the listener.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace trevant {
namespace {

constexpr const char* host = "127.0.0.1";
constexpr const char* contentType = "application/octet-stream";
/// A stalled request keeps its thread.
constexpr std::size_t threadCount = 24;

// The defaults answer a path that was not set: a whole, empty reply with status 404.
struct Answer {
  enum class Kind { whole, redirect, stall, cutShort };
  Kind kind = Kind::whole;
  std::string text;
  int status = 404;
};

// Announces the full length but stops halfway, so for a body of 10 bytes the client gets 5 and a
// broken connection. The provider runs after `respond` has returned, hence its own copy of the
// body.
void sendHalf(httplib::Response& response, const std::string& body) {
  response.set_content_provider(body.size(), contentType, [body](std::size_t, std::size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

}  // namespace

struct LoopbackServer::State {
  httplib::Server server;
  std::thread listener;
  int port = 0;

  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;

  void set(std::string path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[std::move(path)] = std::move(answer);
  }

  void respond(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(request.target);
    // The query plays no part in the choice of an answer, though the record above keeps it.
    const Answer answer = answers[request.path];
    response.status = answer.status;
    switch (answer.kind) {
      case Answer::Kind::whole: return response.set_content(answer.text, contentType);
      case Answer::Kind::redirect: return response.set_redirect(answer.text);
      // Waiting releases the mutex, so other requests are still answered while this one hangs.
      case Answer::Kind::stall: return stopped.wait(lock, [this] { return stopping; });
      case Answer::Kind::cutShort: return sendHalf(response, answer.text);
    }
  }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
  // One request per connection, so that an idle client does not occupy a worker.
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  // Handling requests ahead of the routing brings them to `respond` whatever their path, with no
  // routes to register.
  server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    state_->respond(request, response);
    return httplib::Server::HandlerResponse::Handled;
  });
  // The system picks a free port, so servers of tests that run side by side do not clash.
  state_->port = server.bind_to_any_port(host);
  if (state_->port < 0) throw std::runtime_error("No port is free on the loopback interface");
  state_->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Setting the flag under the mutex keeps a request from missing the wake-up between its check
    // and its sleep. The wake-up must precede the join, because the listener ends only after its
    // workers, stalled ones included.
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->stopped.notify_all();
  state_->server.stop();
  state_->listener.join();
}

std::string LoopbackServer::url(std::string_view path) const {
  return std::string("http://") + host + ":" + std::to_string(state_->port) + std::string(path);
}

void LoopbackServer::serve(std::string path, std::string body, int status) {
  state_->set(std::move(path), {Answer::Kind::whole, std::move(body), status});
}

void LoopbackServer::redirect(std::string path, std::string location) {
  state_->set(std::move(path), {Answer::Kind::redirect, std::move(location)});
}

void LoopbackServer::stall(std::string path) { state_->set(std::move(path), {Answer::Kind::stall}); }

void LoopbackServer::cutShort(std::string path, std::string body) {
  state_->set(std::move(path), {Answer::Kind::cutShort, std::move(body), 200});
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

int LoopbackServer::count(std::string_view path) const {
  // Both "/a" and "/a?x=1" count for "/a": without a question mark, `find` gives npos and the
  // whole target is compared.
  const auto isForPath = [path](const std::string& target) { return target.substr(0, target.find('?')) == path; };
  return static_cast<int>(std::ranges::count_if(requests(), isForPath));
}

}  // namespace trevant
