#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace trevant {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

class SaveError : public std::runtime_error {
 public:
  SaveError(const std::string& reason, bool damagedFile) : std::runtime_error(reason), damaged(damagedFile) {}

  /// The file is at fault, not the disk.
  bool damaged;
};

/// An open database with the table of saved values. Every operation may throw `SaveError`; after that the file is
/// as it was, and the object is only good for closing.
class SaveFile {
 public:
  explicit SaveFile(const std::filesystem::path& path);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  ~SaveFile();

  /// Checks the whole file and reads it; none when nothing was ever committed to it.
  std::optional<SavedValues> read();
  /// Commits the entries named by `keys`; one that `values` lacks is deleted.
  void update(const SavedValues& values, const std::set<std::string>& keys);
  /// Commits `values` in place of all that the file holds.
  void replace(const SavedValues& values);

  /// The bytes of a file that holds `values`.
  static std::string image(const SavedValues& values);

 private:
  void execute(const char* sql);

  sqlite3* database_ = nullptr;
};

}  // namespace trevant
