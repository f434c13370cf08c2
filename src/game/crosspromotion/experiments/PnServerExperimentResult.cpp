/*
 * Turns a vote into a web request: the parameters become an escaped query behind the url, and the
 * callback learns whether the request succeeded. The builder's methods fill in a vote of its own
 * through the same setters.
 */
#include "game/crosspromotion/experiments/PnServerExperimentResult.h"

#include <fmt/core.h>

#include <cctype>

#include "game/crosspromotion/WebRoutines.h"
#include "platform/Settings.h"

namespace trevant::LumoraExperiments {
namespace {

std::string escaped(std::string_view text) {
  constexpr std::string_view plainMarks = "-._~";
  std::string result;
  for (const char character : text) {
    // std::isalnum is undefined for negative values, which a plain char may hold.
    const auto byte = static_cast<unsigned char>(character);
    const bool plain = std::isalnum(byte) != 0 || plainMarks.find(character) != std::string_view::npos;
    // A space becomes "%20"; a character of several bytes is escaped byte by byte.
    result += plain ? std::string(1, character) : fmt::format("%{:02X}", byte);
  }
  return result;
}

// Send builds the full address before this coroutine starts and passes it by value, so nothing
// here refers to the vote while the fetch is pending.
Routine request(std::string address, std::function<void(bool)> callback) {
  HttpResponse response;
  co_await fetch(std::move(address), response);
  if (callback) callback(response.ok());
}

}  // namespace

PnServerExperimentResult::PnServerExperimentResult()
    : url(settings().webService + "/web_services/iconpoll/IconPollVote.aspx") {}

std::string PnServerExperimentResult::parameter(std::string_view key) const {
  const std::string* value = valueAt(parameters, key);
  return value != nullptr ? *value : std::string();
}

Routine PnServerExperimentResult::Send(std::function<void(bool)> callback) const {
  std::string query;
  for (const auto& [key, value] : parameters) {
    // Gives, for example, "?iconpollid=7&vote=red"; without parameters the url is used bare.
    query += fmt::format("{}{}={}", query.empty() ? '?' : '&', escaped(key), escaped(value));
  }
  return request(url + query, std::move(callback));
}

PnServerExperimentResult::Builder& PnServerExperimentResult::Builder::Url(std::string address) {
  vote_.url = std::move(address);
  return *this;
}

PnServerExperimentResult::Builder& PnServerExperimentResult::Builder::Custom(std::string key, std::string value) {
  vote_.SetCustomProperty(std::move(key), std::move(value));
  return *this;
}

}  // namespace trevant::LumoraExperiments
