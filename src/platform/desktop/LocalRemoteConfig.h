#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "platform/RemoteConfig.h"

namespace trevant::desktop {

/// Fetches one JSON object of key to value. The last fetch and the active values are kept in `remote-config.json`.
class LocalRemoteConfig final : public RemoteConfig, public Referable {
 public:
  /// A web address or a file; empty for the packaged file, whose values are active from the very first start.
  explicit LocalRemoteConfig(std::string source);

  void checkDependencies(std::function<void(DependencyStatus)> answer) override;
  void setDefaults(Json::Members defaults, std::function<void()> done) override;
  void fetch(std::chrono::seconds cacheExpiry, std::function<void(FetchOutcome)> answer) override;
  void activate(std::function<void()> done) override;
  FetchInfo info() const override { return info_; }

  std::string text(std::string_view key) const override;
  std::int64_t integer(std::string_view key) const override;
  double number(std::string_view key) const override;
  bool boolean(std::string_view key) const override;

 private:
  bool cacheIsYoungerThan(std::chrono::seconds age) const;
  void download(const std::function<void(FetchOutcome)>& answer);
  std::optional<std::string> readSource() const;
  FetchOutcome accept(const std::optional<std::string>& document);
  FetchOutcome fail(std::string_view reason);
  void save() const;

  std::string source_;
  Json defaults_;
  Json fetched_;
  Json active_;
  FetchInfo info_;
};

}  // namespace trevant::desktop
