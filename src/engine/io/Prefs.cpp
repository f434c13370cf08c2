/*
 * Holds the saved values in memory and brings changes to a database and its backup. Getters read
 * memory alone; setters also note the changed keys, which `endFrame`, `flush` or the destructor
 * commit. At the start the save is loaded, or the backup when the save yields nothing. Keys stay
 * noted until a commit succeeds, and the backup follows commits at longer intervals.
 */
#include "engine/io/Prefs.h"

#include <sys/file.h>

#include <cerrno>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Descriptor.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"

namespace trevant {
namespace {

namespace fs = std::filesystem;

constexpr int framesBetweenRetries = 60;
constexpr int framesBetweenBackups = 1800;

// Used in the initialiser list, because the folder has to exist before the lock can open it.
const fs::path& created(const fs::path& folder) {
  Folder(folder).createFolder("");
  return folder;
}

bool isThere(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

/// Gives a damaged file, with its journal, a name that nothing else has.
bool moveAside(const fs::path& path) {
  std::string aside;
  // Tries .damaged-1, .damaged-2 and so on, so an earlier damaged file is not overwritten.
  for (int number = 1; aside.empty() || isThere(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return false;
  // SQLite finds a journal by its database's name and could apply one left behind to the next
  // save. Often there is none, so an error here is ignored.
  fs::rename(path.string() + "-journal", aside + "-journal", error);
  logWarning("{} is kept as {}", path.string(), aside);
  return true;
}

/// A file of the save, which is never written while it is damaged.
struct GuardedFile {
  fs::path path;
  // True while a damaged file still lies at `path` because it could not be moved.
  bool damaged = false;

  std::optional<SavedValues> read() {
    // Opening a database that does not exist would create it.
    if (!isThere(path)) return std::nullopt;
    try {
      return SaveFile(path).read();
    } catch (const SaveError& failure) {
      logWarning("{} cannot be read: {}", path.string(), failure.what());
      damaged = !moveAside(path);
      return std::nullopt;
    }
  }

  void makeWritable() {
    // Thrown as damaged, so that `noteFailure` sets the flag again and the next try comes back
    // here.
    if (damaged && isThere(path) && !moveAside(path)) throw SaveError("the damaged file cannot be moved aside", true);
    damaged = false;
  }
};

}  // namespace

/// The values in memory, and the rules by which they reach the two files.
class Prefs::Store {
 public:
  explicit Store(const fs::path& folder)
      : lock_(created(folder), O_RDONLY | O_DIRECTORY), save_{folder / "save.db"}, backup_{folder / "save.db.bak"} {
    // Locking the folder itself works where nothing can be written, and ends with the process however that ends.
    if (lock_.isOpen() && ::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      // Only a lock held elsewhere stops the start; a folder that cannot be locked for another
      // reason does not.
      throw StartError(fmt::format("The game is already running with the data folder {}", folder.string()));
    }
    load();
  }

  template <class T>
  const T* find(std::string_view key) const {
    const auto found = values_.find(key);
    // Null for a value of another type too, which gives the caller the fallback.
    return found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
  }

  bool has(std::string_view key) const { return values_.contains(key); }

  void set(std::string_view key, SavedValue value) {
    const auto found = values_.find(key);
    // Setting the same value in every frame thus causes no commits.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    // Only the key is noted. The value is looked up at the commit, so three changes in a frame
    // write just the last.
    changed_.emplace(key);
  }

  void erase(std::string_view key) {
    // The noted key is no longer among the values, which is how `SaveFile::update` knows to delete
    // its row.
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
  }

  void clear() {
    // The keys have to be noted before the values go.
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
  }

  bool commit() {
    if (changed_.empty()) return true;
    try {
      write();
    } catch (const SaveError& failure) {
      noteFailure(failure);
      return false;
    }
    changed_.clear();
    failing_ = false;
    framesToRetry_ = 0;
    backupStale_ = true;
    return true;
  }

  void endFrame() {
    if (framesToRetry_ > 0) --framesToRetry_;
    if (framesToBackup_ > 0) --framesToBackup_;
    // After a failure the 60th following call tries again, while `flush` tries at once. `commit`
    // also succeeds with nothing to write, so a stale backup is renewed in a quiet frame too.
    if (framesToRetry_ == 0 && commit() && framesToBackup_ == 0) backUp();
  }

  void close() {
    if (commit()) backUp();
  }

 private:
  void load() {
    if (auto saved = save_.read()) {
      values_ = std::move(*saved);
      // A missing or unreadable backup differs from any values, so it is replaced right away.
      backupStale_ = backup_.read() != values_;
      backUp();
    } else if (auto backedUp = backup_.read()) {
      logWarning("The saved values come from {}", backup_.path.string());
      values_ = std::move(*backedUp);
      // With no key noted, `commit` would see nothing to do and the lost save would not be
      // rebuilt.
      for (const auto& entry : values_) changed_.insert(entry.first);
    }
  }

  /// A file just opened gets every value, since it may be new.
  void write() {
    if (file_) return file_->update(values_, changed_);
    save_.makeWritable();
    file_.emplace(save_.path).replace(values_);
  }

  void noteFailure(const SaveError& failure) {
    // Logged for the first failure in a row only, not for each retry.
    if (!failing_) logError("Progress cannot be saved to {}: {}", save_.path.string(), failure.what());
    // Closing the database rolls back what the failed write left open. The next attempt opens it
    // anew and writes every value.
    file_.reset();
    save_.damaged = failure.damaged;
    failing_ = true;
    framesToRetry_ = framesBetweenRetries;
  }

  void backUp() {
    if (!backupStale_) return;
    // Set before the attempt, so a failing backup is also not tried again in every frame.
    framesToBackup_ = framesBetweenBackups;
    try {
      backup_.makeWritable();
      // The image is built in memory, so the old backup stays whole until the new one replaces it.
      if (!writeFile(backup_.path, SaveFile::image(values_))) throw SaveError("the write failed", false);
      backupStale_ = false;
    } catch (const SaveError& failure) {
      logWarning("No backup could be made in {}: {}", backup_.path.string(), failure.what());
    }
  }

  // Declared first and so destroyed last: the lock is held until the database is closed.
  Descriptor lock_;
  GuardedFile save_;
  GuardedFile backup_;
  std::optional<SaveFile> file_;
  SavedValues values_;
  std::set<std::string> changed_;
  int framesToRetry_ = 0;
  int framesToBackup_ = 0;
  bool backupStale_ = false;
  bool failing_ = false;
};

Prefs::Prefs(const fs::path& dataDir) : store_(std::make_unique<Store>(dataDir)) {}

Prefs::~Prefs() { store_->close(); }

int Prefs::getInt(std::string_view key, int fallback) const {
  const int* value = store_->find<int>(key);
  return value != nullptr ? *value : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
  const float* value = store_->find<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
  const std::string* value = store_->find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

void Prefs::setInt(std::string_view key, int value) { store_->set(key, value); }
void Prefs::setFloat(std::string_view key, float value) { store_->set(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { store_->set(key, std::string(value)); }
bool Prefs::has(std::string_view key) const { return store_->has(key); }
void Prefs::erase(std::string_view key) { store_->erase(key); }
void Prefs::clear() { store_->clear(); }
bool Prefs::flush() { return store_->commit(); }
void Prefs::endFrame() { store_->endFrame(); }

Prefs& prefs() { return service<Prefs>(); }

}  // namespace trevant
