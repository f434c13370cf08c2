#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Bytes travel as `std::string`. Nothing here throws.
namespace trevant {

/// None for anything but a readable regular file.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// All or nothing, creating the folders on the way.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Files under one folder. A path that leads outside it fails like any other.
class Folder {
 public:
  explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  bool exists(std::string_view path) const;
  std::optional<std::string> read(std::string_view path) const;
  bool write(std::string_view path, std::string_view bytes) const;
  bool append(std::string_view path, std::string_view bytes) const;
  bool createFolder(std::string_view path) const;
  /// The names in a folder, sorted.
  std::vector<std::string> list(std::string_view path) const;
  /// A file, or a folder with all in it.
  bool remove(std::string_view path) const;

 private:
  std::filesystem::path root_;
};

/// The player's data.
const Folder& dataFolder();
/// The packaged assets, `share/trevant` beside the program's folder; needs no running application.
const Folder& assets();

}  // namespace trevant
