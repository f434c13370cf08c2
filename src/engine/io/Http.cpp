/*
 * Runs web requests through curl's multi interface, a little in each frame. `get` lists a request
 * and starts it; `beginFrame` lets curl advance, takes the finished transfers off the list and
 * calls their callbacks. Refusal at the start, a network error, too much data and a passed
 * deadline all end as an ordinary answer with its `error` set.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Slots.h"

namespace trevant {
namespace {

constexpr long mostRedirects = 5;

struct Transfer {
  HttpRequest request;
  std::function<void(const HttpResponse&)> answer;
  std::uint64_t askedInFrame = 0;
  double deadline = 0;
  CURL* handle = nullptr;
  HttpResponse response;
  bool finished = false;

  /// The first reason stands.
  void fail(std::string reason) {
    if (response.error.empty()) response.error = std::move(reason);
    // What had arrived is only part of an answer, so it is not handed on.
    response.body.clear();
    finished = true;
  }

  void complete(CURLcode result) {
    // Stays 0 when no response came at all.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    finished = true;
    if (result != CURLE_OK) {
      fail(curl_easy_strerror(result));
    } else if (status / 100 != 2) {
      // Such an answer is whole, so its body is kept, unlike after `fail`. Integer division groups
      // the codes: 204 gives 2 and passes, 404 gives 4.
      response.error = fmt::format("HTTP status {}", status);
    }
  }
};

// Curl calls this for each piece of the body. Returning less than `count` makes it abort the
// transfer, and the write error that `complete` then reports does not replace the reason given
// here. With a limit of 100 and 90 bytes held, 10 more fit and 11 do not.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* owner) {
  auto& transfer = *static_cast<Transfer*>(owner);
  if (transfer.response.body.size() + count > transfer.request.maxBytes) {
    transfer.fail("The answer is too large");
    return 0;
  }
  transfer.response.body.append(bytes, count);
  return count;
}

/// Without a scheme the library would guess one.
bool isWebAddress(const std::string& url) {
  const auto begins = [&url](std::string_view scheme) {
    return curl_strnequal(url.c_str(), scheme.data(), scheme.size()) != 0;
  };
  // Curl takes the address as a C string and would cut it at a zero byte.
  return (begins("http://") || begins("https://")) && url.find('\0') == std::string::npos;
}

/// Redirects too.
void allowWebOnly(CURL* handle) {
#if CURL_AT_LEAST_VERSION(7, 85, 0)
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
#endif
}

CURL* createHandle(Transfer& transfer) {
  CURL* handle = curl_easy_init();
  if (handle == nullptr) return nullptr;
  allowWebOnly(handle);
  curl_easy_setopt(handle, CURLOPT_URL, transfer.request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
  // Keeps curl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
  // Giving a request up must not wait for a name look-up that hangs.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
#endif
  return handle;
}

// An exception is logged and ends here, so the answers behind it are still delivered.
void deliver(const Transfer& transfer) {
  try {
    if (transfer.answer) transfer.answer(transfer.response);
  } catch (const std::exception& failure) {
    logError("Handling a web answer failed: {}", failure.what());
  }
}

}  // namespace

struct Http::Transfers {
  /// Made for the first request: most launches never need one.
  CURLM* multi = nullptr;
  // Curl holds the address of each transfer for `receive`. A list keeps its elements in place
  // while others come and go, which a vector would not.
  std::list<Transfer> all;

  void begin(Transfer& transfer) {
    // `fail` only marks the transfer; the callback is called from `beginFrame` like any other.
    if (!isWebAddress(transfer.request.url)) return transfer.fail("Not a web address");
    transfer.handle = createHandle(transfer);
    if (multi == nullptr) multi = curl_multi_init();
    // Curl refuses a null handle as well, so a failed `createHandle` ends here too.
    if (curl_multi_add_handle(multi, transfer.handle) != CURLM_OK) transfer.fail("The request could not be made");
  }

  void advance() {
    if (multi == nullptr) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      const auto transfer = std::ranges::find(all, message->easy_handle, &Transfer::handle);
      if (message->msg == CURLMSG_DONE && transfer != all.end()) transfer->complete(message->data.result);
    }
  }

  void close(Transfer& transfer) const {
    if (transfer.handle == nullptr) return;
    // A handle has to leave the multi handle before it is cleaned up. Afterwards it is null, so
    // closing again does nothing.
    curl_multi_remove_handle(multi, transfer.handle);
    curl_easy_cleanup(std::exchange(transfer.handle, nullptr));
  }

  std::list<Transfer> takeFinished() {
    std::list<Transfer> finished;
    for (auto next = all.begin(); next != all.end();) {
      // The step to the next element comes first, because `splice` moves this one into the other
      // list.
      const auto transfer = next++;
      // Runs after `advance`, so an answer that arrived in this frame beats the deadline.
      if (!transfer->finished && gameTime().unscaledNow() >= transfer->deadline) transfer->fail("No answer in time");
      // A request refused within `get` is finished at once; asked in frame 7, it is still answered
      // in frame 8 at the earliest.
      if (!transfer->finished || transfer->askedInFrame == gameTime().frame()) continue;
      close(*transfer);
      finished.splice(finished.end(), all, transfer);
    }
    return finished;
  }
};

Http::Http() : transfers_(std::make_unique<Transfers>()) {}

Http::~Http() {
  for (Transfer& transfer : transfers_->all) transfers_->close(transfer);
  if (transfers_->multi != nullptr) curl_multi_cleanup(transfers_->multi);
}

void Http::get(HttpRequest request, std::function<void(const HttpResponse&)> answer) {
  const double deadline = gameTime().unscaledNow() + request.timeoutSeconds;
  transfers_->all.push_back({std::move(request), std::move(answer), gameTime().frame(), deadline});
  transfers_->begin(transfers_->all.back());
}

std::size_t Http::pending() const { return transfers_->all.size(); }

void Http::waitForNews(float seconds) {
  // A finished transfer already waits for the next `beginFrame`. Past this line some request is in
  // flight, so `multi` exists.
  if (transfers_->all.empty() || std::ranges::any_of(transfers_->all, &Transfer::finished)) return;
  // Rounding up turns half a millisecond into 1, since 0 would not wait at all.
  curl_multi_poll(transfers_->multi, nullptr, 0, static_cast<int>(std::ceil(seconds * 1000)), nullptr);
}

void Http::beginFrame() {
  if (transfers_->all.empty()) return;
  transfers_->advance();
  // The finished ones are already off the list, so a callback may call `get` without disturbing
  // this loop.
  for (const Transfer& transfer : transfers_->takeFinished()) deliver(transfer);
}

Http& http() { return service<Http>(); }

}  // namespace trevant
