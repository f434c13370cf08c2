/*
 * Stores icon pictures on disk under names computed from their addresses, and finds them again by
 * the same computation, so no index is kept. An icon key leads through the experiment's iconUrls
 * to an address, Crypt makes the file name of it, and pathOf puts the cache's folder in front.
 * Reading and writing take such full paths and strip the folder again before they use it. Deletion
 * works from the other side: it gathers the paths to keep and goes through the files that are
 * there.
 */
#include "game/crosspromotion/experiments/ExperimentIconFileCache.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace trevant::LumoraExperiments {
namespace {

using Cache = ExperimentIconFileCache;

constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned digitBits = 6;
constexpr unsigned byteBits = 8;
constexpr std::size_t groupDigits = 4;

/// Takes bits in groups of one size and gives them out in groups of another.
class BitQueue {
 public:
  // New bits enter at the low end and pop takes from the high end, so the oldest leave first. The
  // value must fit into `count` bits, or it would alter bits already queued.
  void push(std::size_t value, unsigned count) {
    bits_ = bits_ << count | value;
    size_ += count;
  }
  // Needs at least `count` queued bits, since size_ is unsigned and would wrap below zero.
  std::size_t pop(unsigned count) {
    size_ -= count;
    // Bits given out earlier still stand above size_; the mask cuts them off.
    return bits_ >> size_ & ((1U << count) - 1);
  }
  unsigned size() const { return size_; }

 private:
  std::size_t bits_ = 0;
  unsigned size_ = 0;
};

Folder cacheFolder() { return Folder(Cache::GetIconDirectoryRoot()); }

std::string pathOf(std::string_view address) { return Cache::GetIconPath(Cache::Crypt(address)); }

/// What follows the cache's folder in `path`; none when it begins otherwise.
std::optional<std::string_view> nameIn(std::string_view path) {
  const std::string root = Cache::GetIconDirectoryRoot();
  // The folder's own path gives an empty name, not none.
  return path.starts_with(root) ? std::optional(path.substr(root.size())) : std::nullopt;
}

bool isFile(const std::string& path) {
  // With an error code the query answers false on failure instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string Cache::GetIconDirectoryRoot() { return dataFolder().root().string() + "/icon_poll/cache/icon/"; }

std::string Cache::GetIconPath(std::string_view iconKey) { return GetIconDirectoryRoot().append(iconKey); }

// "M" is 77, or 01001101: the first six bits make 19, "T"; the remaining 01 is filled up to
// 010000, 16, "Q"; padding gives "TQ==".
std::string Cache::Crypt(std::string_view text) {
  std::string digits;
  BitQueue queue;
  for (const char byte : text) {
    // Without the cast a negative char would widen to a value with all its high bits set and spoil
    // the queued ones.
    queue.push(static_cast<unsigned char>(byte), byteBits);
    while (queue.size() >= digitBits) digits += base64Digits[queue.pop(digitBits)];
  }
  if (queue.size() > 0) {
    // Six zeros are more than the last digit needs; the surplus stays behind in the queue, which
    // is not used again.
    queue.push(0, digitBits);
    digits += base64Digits[queue.pop(digitBits)];
  }
  while (digits.size() % groupDigits != 0) digits += '=';
  return digits;
}

std::optional<std::string> Cache::Derypt(std::string_view text) {
  std::string bytes;
  BitQueue queue;
  // Without a '=' the whole text is read.
  for (const char digit : text.substr(0, text.find('='))) {
    const std::size_t value = base64Digits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    queue.push(value, digitBits);
    // Fewer than eight bits remain from the round before and a digit adds six, so one byte at most
    // is complete here.
    if (queue.size() >= byteBits) bytes += static_cast<char>(queue.pop(byteBits));
  }
  // Encoding again refuses missing padding, anything odd after the first '=', and leftover bits
  // that are not zero: "TR==" also decodes to "M", but "M" encodes to "TQ==".
  return Crypt(bytes) == text ? std::optional(bytes) : std::nullopt;
}

bool Cache::IconTextureExists(std::string_view address) { return isFile(pathOf(address)); }

bool Cache::IconTextureExists(const Experiment& experiment, std::string_view iconKey) {
  const std::string* address = valueAt(experiment.iconUrls, iconKey);
  return address != nullptr && IconTextureExists(*address);
}

TexturePtr Cache::ReadIconTexture(std::string_view path) {
  const auto name = nameIn(path);
  // A none from any step is passed on to the end, so a foreign path, a missing file and
  // undecodable bytes all give null.
  const auto bytes = name ? cacheFolder().read(*name) : std::nullopt;
  auto picture = bytes ? decodePicture(*bytes) : std::nullopt;
  return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

IconTextures Cache::ReadExperimentIconTextures(const Experiment& experiment) {
  IconTextures pictures;
  for (const auto& [key, address] : experiment.iconUrls) {
    // Icons without a readable file are left out, so the result may be shorter than iconUrls.
    if (TexturePtr picture = ReadIconTexture(pathOf(address))) put(pictures, key, std::move(picture));
  }
  return pictures;
}

bool Cache::SaveExperimentIconTexturesPNG(const Experiment& experiment) {
  bool saved = true;
  for (const auto& [key, picture] : experiment.iconTextures) {
    const std::string* address = valueAt(experiment.iconUrls, key);
    // A picture that is null or whose key has no address is skipped without counting as a failure.
    // After a failed write the loop goes on, so the other pictures are still saved.
    if (address != nullptr && picture && !SaveIconTexturePNG(pathOf(*address), *picture)) saved = false;
  }
  return saved;
}

bool Cache::SaveIconTexturePNG(std::string_view path, const Texture& picture) {
  return SaveIconTexture(path, encodePng(picture.picture()));
}

bool Cache::SaveIconTexture(std::string_view path, std::string_view bytes) {
  const auto name = nameIn(path);
  // The empty name is the folder itself and cannot be written as a file.
  const bool saved = name && !name->empty() && cacheFolder().write(*name, bytes);
  if (!saved) logError("LumoraExperiments.ExperimentIconFileCache: cannot save {}", path);
  return saved;
}

void Cache::DeleteAllIconTextures(const std::vector<std::string>& filePathExceptions) {
  const Folder folder = cacheFolder();
  for (const std::string& name : folder.list("")) {
    std::string path = GetIconPath(name);
    if (!isFile(path)) continue;
    // Only the listed path is normalised, so exceptions match only if they are written with
    // forward slashes.
    std::ranges::replace(path, '\\', '/');
    if (std::ranges::find(filePathExceptions, path) == filePathExceptions.end()) folder.remove(name);
  }
}

void Cache::DeleteAllIconTextures(const Experiments& experimentExceptions) {
  std::vector<std::string> kept;
  for (const Experiment& experiment : experimentExceptions) {
    for (const auto& [key, address] : experiment.iconUrls) kept.push_back(pathOf(address));
  }
  // Without experiments the list is empty and spares nothing.
  DeleteAllIconTextures(kept);
}

void Cache::DeleteAllOldIconTextures(Experiments experiments) {
  // The parameter is a copy, so the caller's experiments stay. An address that a remaining
  // experiment shares with an old one keeps its file.
  std::erase_if(experiments, std::mem_fn(&Experiment::IsOld));
  DeleteAllIconTextures(experiments);
}

void Cache::DeleteAllOutdatedIconTextures(Experiments experiments) {
  // Stricter than the deletion by age: an experiment that has yet to start is dropped here too,
  // and its icons go unless another one keeps them.
  std::erase_if(experiments, std::not_fn(&Experiment::InDateRange));
  DeleteAllIconTextures(experiments);
}

}  // namespace trevant::LumoraExperiments
