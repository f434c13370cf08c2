#pragma once

#include "engine/io/Files.h"
#include "platform/GameServices.h"

namespace trevant::desktop {

/// Cloud slots as files: `<name>.bin`, with its metadata in `<name>.json` and its cover in `<name>.png`, both optional.
class CloudFolder {
 public:
  explicit CloudFolder(std::filesystem::path root) : folder_(std::move(root)) {}

  SavedGame describe(const std::string& name) const;
  /// Newest first.
  std::vector<SavedGame> list() const;
  /// Empty for a slot that was never written; none for one that cannot be read or is too large.
  std::optional<std::string> read(const std::string& name) const;
  bool write(const std::string& name, const SavedGameUpdate& update, const std::string& bytes) const;
  void remove(const std::string& name) const;

 private:
  Folder folder_;
};

}  // namespace trevant::desktop
