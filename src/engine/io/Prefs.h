#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/System.h"

namespace trevant {

/// The saved values, in `save.db`. All changes of a frame are committed together at its end, or at `flush`.
/// A value of another type than the one asked for reads as the fallback.
class Prefs final : public System {
 public:
  /// Throws `StartError` when another process is using the folder.
  explicit Prefs(const std::filesystem::path& dataDir);
  ~Prefs() override;

  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  bool has(std::string_view key) const;
  void erase(std::string_view key);
  void clear();
  /// False when the write failed: that is reported, the last good save stays, and the changes stay pending.
  bool flush();

  void endFrame() override;

 private:
  class Store;
  std::unique_ptr<Store> store_;
};

Prefs& prefs();

}  // namespace trevant
