/*
 * Supplies remote parameters in three layers: the defaults given by the game, the document in use
 * and the last one fetched. `fetch` takes a document from a web address, a file or the packaged
 * assets, and `activate` puts it to use, so values do not change in between. Both documents are
 * stored in the data folder for the next run. The getters prefer the active value and fall back to
 * the default. Callers get their answers later, even where the work is done at once.
 */
#include "platform/desktop/LocalRemoteConfig.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "platform/Browser.h"
#include "platform/Device.h"
#include "platform/desktop/Answers.h"
#include "platform/desktop/StoredJson.h"

namespace trevant::desktop {
namespace {

constexpr std::string_view stateFile = "remote-config.json";
constexpr std::string_view packagedFile = "remote-parameters.json";
constexpr float timeoutSeconds = 5;
// 1 << 20 is 1,048,576 bytes, the limit for downloads and files alike.
constexpr std::size_t largestDocument = std::size_t{1} << 20U;
constexpr int tooManyRequests = 429;
constexpr std::chrono::minutes throttleTime{1};

/// A document that is a parameter's value may be written as a text or in place.
std::string textOf(const Json& value) { return value.isNull() ? "" : value.string().value_or(value.dump()); }

template <class Number>
std::optional<Number> numberOf(const Json& value) {
  // The whole text must be a number: "12" gives 12, but "12px" gives none, and so does "1.5" when
  // an integer is wanted, because parsing stops at the point. An empty text, as a missing value
  // gives, also fails.
  const std::string text = textOf(value);
  const char* end = text.data() + text.size();
  Number number{};
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  if (failure != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<bool> truthOf(const Json& value) {
  const std::string text = textOf(value);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

/// The source is kept as a hash, as an address may hold a key.
std::string fingerprint(const std::string& source) { return std::to_string(std::hash<std::string>()(source)); }

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string source) : source_(std::move(source)) {
  const Json state = readJson(dataFolder(), stateFile);
  // The packaged document is read afresh when there is no source, so a newer package takes effect
  // without a fetch. With a source, the last activated document is used again.
  active_ = source_.empty() ? readJson(assets(), packagedFile) : state["active"];
  // A fetched document counts only for the source it came from. After a change of source,
  // `fetched_` stays without members, so the next fetch cannot be satisfied from the cache.
  if (state["source"].string() != fingerprint(source_)) return;
  fetched_ = state["fetched"];
  info_.fetchTime = instantFromJson(state["fetchTime"]).value_or(WallClock::Instant());
}

void LocalRemoteConfig::checkDependencies(std::function<void(DependencyStatus)> answer) {
  answerLater(answer, DependencyStatus::available);
}

void LocalRemoteConfig::setDefaults(Json::Members defaults, std::function<void()> done) {
  defaults_ = std::move(defaults);
  answerLater(done);
}

void LocalRemoteConfig::fetch(std::chrono::seconds cacheExpiry, std::function<void(FetchOutcome)> answer) {
  info_.status = LastFetchStatus::pending;
  // Being offline is tested before the cache, so a fetch without a network fails even if the
  // cached document is still young.
  if (!device().online) {
    info_.status = LastFetchStatus::error;
    answerLater(answer, FetchOutcome::faulted);
  } else if (cacheIsYoungerThan(cacheExpiry)) {
    info_.status = LastFetchStatus::success;
    answerLater(answer, FetchOutcome::completed);
  } else if (isWebAddress(source_)) {
    download(answer);
  } else {
    answerLater(answer, accept(readSource()));
  }
}

bool LocalRemoteConfig::cacheIsYoungerThan(std::chrono::seconds age) const {
  const WallClock::Instant now = wallClock().now();
  // The cache needs a document and a fetch time that is not in the future, which guards against a
  // clock that was set back. With an expiry of 3600 seconds, a document fetched 600 seconds ago is
  // young; with an expiry of 0, none is.
  return fetched_.members() != nullptr && info_.fetchTime <= now && now - info_.fetchTime < age;
}

void LocalRemoteConfig::download(const std::function<void(FetchOutcome)>& answer) {
  const HttpRequest request{.url = source_, .timeoutSeconds = timeoutSeconds, .maxBytes = largestDocument};
  http().get(request, whileAlive(*this, [this, answer](const HttpResponse& response) {
               // The arguments are evaluated here, so `accept` or `fail` has set the status before
               // the next lines replace it with `throttled`. In the other order, the error would
               // hide the throttling.
               answerLater(answer, response.ok() ? accept(response.body) : fail(response.error));
               if (response.status != tooManyRequests) return;
               info_.status = LastFetchStatus::throttled;
               info_.throttledUntil = wallClock().now() + throttleTime;
             }));
}

std::optional<std::string> LocalRemoteConfig::readSource() const {
  if (source_.empty()) return assets().read(packagedFile);
  std::error_code unreadable;
  // If the size cannot be found, `file_size` returns the largest value of its type, so a missing
  // file also ends here.
  if (std::filesystem::file_size(source_, unreadable) > largestDocument) return std::nullopt;
  return readFile(source_);
}

// Only a JSON object is taken over. Until that is certain, `fetched_` and the fetch time stay
// untouched, so a bad document does not cost the player the last good one.
FetchOutcome LocalRemoteConfig::accept(const std::optional<std::string>& document) {
  if (!document) return fail("the file cannot be read");
  const auto values = Json::parse(*document);
  if (!values || values->members() == nullptr) return fail("the document is no JSON object");
  fetched_ = *values;
  // The whole record is replaced, so the end of an earlier throttling is reset too.
  info_ = {.status = LastFetchStatus::success, .fetchTime = wallClock().now()};
  save();
  return FetchOutcome::completed;
}

FetchOutcome LocalRemoteConfig::fail(std::string_view reason) {
  logWarning("No remote parameters were fetched: {}", reason);
  info_.status = LastFetchStatus::error;
  return FetchOutcome::faulted;
}

void LocalRemoteConfig::activate(std::function<void()> done) {
  later([this, done] {
    // Documents are compared by their text, and the file is written only if the active one really
    // changes. Without a fetched document, the active one stays.
    if (fetched_.members() != nullptr && fetched_.dump() != active_.dump()) {
      active_ = fetched_;
      save();
    }
    done();
  });
}

void LocalRemoteConfig::save() const {
  writeJson(dataFolder(), stateFile,
            Json()
                .set("source", fingerprint(source_))
                .set("fetchTime", instantToJson(info_.fetchTime))
                .set("fetched", fetched_)
                .set("active", active_));
}

std::string LocalRemoteConfig::text(std::string_view key) const {
  // Only a missing or null value gives way to the default; an empty text that was set remotely is
  // kept.
  return textOf(active_[key].isNull() ? defaults_[key] : active_[key]);
}

std::int64_t LocalRemoteConfig::integer(std::string_view key) const {
  // A value that cannot be read as this type also falls back: with "abc" active and a default of
  // 5, the result is 5, and without a usable default it is 0.
  return numberOf<std::int64_t>(active_[key]).value_or(numberOf<std::int64_t>(defaults_[key]).value_or(0));
}

double LocalRemoteConfig::number(std::string_view key) const {
  return numberOf<double>(active_[key]).value_or(numberOf<double>(defaults_[key]).value_or(0));
}

bool LocalRemoteConfig::boolean(std::string_view key) const {
  return truthOf(active_[key]).value_or(truthOf(defaults_[key]).value_or(false));
}

}  // namespace trevant::desktop
