/*
 * Reads, replaces and extends whole files, and confines the paths given to a `Folder` to its root.
 * The `Folder` methods that take a path pass it through `resolve` and give up when that yields
 * none. A replaced file is first written as a draft and then renamed into place. Failures come
 * back as false, none or a shortened list.
 */
#include "engine/io/Files.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/Slots.h"
#include "engine/io/Descriptor.h"

namespace trevant {
namespace {

namespace fs = std::filesystem;

// The system may take only part of the bytes, so the rest is offered again; a call interrupted by
// a signal is repeated.
bool writeAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool writeDurably(const fs::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  // The sync comes before success is reported, so `writeFile` renames only a draft whose bytes
  // have been flushed.
  return file.isOpen() && writeAll(file, bytes) && ::fsync(file.number()) == 0;
}

bool createFolders(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // Creating reports false for a folder that already exists, so the question asked is whether one
  // is there now.
  return fs::is_directory(path, error);
}

/// Where `path` leads under `root`; none when that is outside.
std::optional<fs::path> resolve(const fs::path& root, std::string_view path) {
  // The system calls stop at a zero byte and would open another name than the one given.
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  // After normalising, a ".." that cannot be cancelled stands in front: "a/../b" becomes "b", but
  // "a/../../b" becomes "../b" and is refused.
  const fs::path relative = fs::path(path).lexically_normal();
  if (relative.has_root_path() || (!relative.empty() && *relative.begin() == "..")) return std::nullopt;
  return relative == "." ? root / "" : root / relative;
}

fs::path programFolder() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  // Without O_NONBLOCK, opening a pipe would wait for its writer.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  // The open descriptor is examined, not the path, so the answer concerns the very file that is
  // read.
  if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t filled = 0;
  // The size is only an upper bound: a read may bring less, and a file that has shrunk ends the
  // loop early.
  while (filled < bytes.size()) {
    const ssize_t count = ::read(file.number(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  bytes.resize(filled);
  return bytes;
}

bool writeFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path() && !createFolders(path.parent_path())) return false;
  // The draft's name is short, so that every name that the file system allows can be written.
  const fs::path draft = path.parent_path() / fmt::format(".draft-{:x}", fs::hash_value(path.filename()));
  // A rename replaces the target in one step, but only within one file system, hence a draft in
  // the same folder.
  const bool written = writeDurably(draft, bytes) && ::rename(draft.c_str(), path.c_str()) == 0;
  if (!written) ::unlink(draft.c_str());
  return written;
}

bool Folder::exists(std::string_view path) const {
  const auto place = resolve(root_, path);
  std::error_code error;
  return place && fs::exists(*place, error);
}

std::optional<std::string> Folder::read(std::string_view path) const {
  const auto place = resolve(root_, path);
  return place ? readFile(*place) : std::nullopt;
}

bool Folder::write(std::string_view path, std::string_view bytes) const {
  const auto place = resolve(root_, path);
  return place && writeFile(*place, bytes);
}

bool Folder::append(std::string_view path, std::string_view bytes) const {
  const auto place = resolve(root_, path);
  if (!place || !createFolders(place->parent_path())) return false;
  const Descriptor file(*place, O_WRONLY | O_CREAT | O_APPEND);
  if (!file.isOpen()) return false;
  // If 12 bytes of a 30-byte record reach a 100-byte file, the size goes back to 100.
  const off_t formerSize = ::lseek(file.number(), 0, SEEK_END);
  if (writeAll(file, bytes)) return true;
  // Half a record would spoil the next one too.
  std::error_code error;
  fs::resize_file(*place, static_cast<std::uintmax_t>(formerSize), error);
  return false;
}

bool Folder::createFolder(std::string_view path) const {
  const auto place = resolve(root_, path);
  return place && createFolders(*place);
}

std::vector<std::string> Folder::list(std::string_view path) const {
  std::vector<std::string> names;
  const auto place = resolve(root_, path);
  if (!place) return names;
  std::error_code error;
  for (fs::directory_iterator entry(*place, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

bool Folder::remove(std::string_view path) const {
  const auto place = resolve(root_, path);
  // `resolve` turns "", "." and "a/.." all into this form, so none of them deletes the root
  // itself.
  if (!place || *place == root_ / "") return false;
  std::error_code error;
  // The count is 0 when nothing was there, but the largest possible number on an error, so both
  // tests are needed.
  return fs::remove_all(*place, error) > 0 && !error;
}

const Folder& dataFolder() { return service<Folder>(); }

const Folder& assets() {
  // A program at /opt/game/bin/play finds its assets in /opt/game/share/trevant.
  static const Folder folder(programFolder().parent_path() / "share" / "trevant");
  return folder;
}

}  // namespace trevant
