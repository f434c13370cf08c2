/*
 * Keeps a map of values in a single table of an SQLite database. `read` checks and loads it all,
 * `update` writes only the given keys, and `replace` writes everything. Only `replace` creates the
 * table, so a new file needs it before `update`. Failures leave as the `SaveError` that `check`
 * throws, with a flag telling whether the file counts as damaged.
 */
#include "engine/io/SaveFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace trevant {
namespace {

constexpr const char* putSql = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)";
/// How long a commit waits for a reader, such as a backup program.
constexpr int patienceMilliseconds = 200;

void check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The SQL here is fixed, so a general error points to the file, such as a missing table. A full
  // disk or a busy file does not count as damage.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw SaveError(sqlite3_errstr(result), damaged);
}

class Statement {
 public:
  // When preparing fails, SQLite leaves the statement null, so a throw from here leaves nothing to
  // finalize.
  Statement(sqlite3* database, const char* sql) { check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr)); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  bool nextRow() {
    const int result = sqlite3_step(statement_);
    check(result);
    return result == SQLITE_ROW;
  }

  void run(const std::string& key) {
    bind(1, key);
    nextRow();
    // A statement has to be reset before it can take the next key.
    sqlite3_reset(statement_);
  }

  void run(const std::string& key, const SavedValue& value) {
    std::visit([this](const auto& held) { this->bind(2, held); }, value);
    run(key);
  }

  std::string text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    // The length comes from SQLite, so text with zero bytes in it is read whole.
    return {bytes, bytes + sqlite3_column_bytes(statement_, column)};
  }

  std::optional<SavedValue> value(int column) const {
    using Limits = std::numeric_limits<int>;
    switch (sqlite3_column_type(statement_, column)) {
      // No saved type matches NULL, and `read` leaves such a row out.
      case SQLITE_NULL: return std::nullopt;
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
      case SQLITE_INTEGER:
        // A number beyond `int` is held at its limit: 5000000000 reads as 2147483647.
        return static_cast<int>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(statement_, column), Limits::min(), Limits::max()));
      default: return text(column);
    }
  }

 private:
  void bind(int place, int value) { check(sqlite3_bind_int(statement_, place, value)); }
  // Every float fits a double exactly, so it reads back unchanged.
  void bind(int place, float value) { check(sqlite3_bind_double(statement_, place, value)); }
  void bind(int place, const std::string& value) {
    // SQLite keeps the pointer without copying, so the string has to live until the statement has
    // run, as it does within `run`.
    check(sqlite3_bind_text64(statement_, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& path) {
  const int result = sqlite3_open(path.c_str(), &database_);
  // Even a failed open usually yields a handle, and the destructor does not run when the
  // constructor throws.
  if (result != SQLITE_OK) sqlite3_close(database_);
  check(result);
  sqlite3_busy_timeout(database_, patienceMilliseconds);
}

SaveFile::~SaveFile() { sqlite3_close(database_); }

std::optional<SavedValues> SaveFile::read() {
  Statement integrity(database_, "PRAGMA integrity_check(1)");
  // An intact database answers with the single row "ok"; the argument 1 ends the check at the
  // first problem.
  if (!integrity.nextRow() || integrity.text(0) != "ok") check(SQLITE_CORRUPT);
  // A database without any table holds no save, which differs from a save with no values.
  if (!Statement(database_, "SELECT 1 FROM sqlite_master").nextRow()) return std::nullopt;
  SavedValues values;
  for (Statement rows(database_, "SELECT key, value FROM prefs"); rows.nextRow();) {
    if (auto value = rows.value(1)) values.emplace(rows.text(0), std::move(*value));
  }
  return values;
}

// The journal makes a commit atomic against a kill or a full disk. Waiting for the disk as well would stall the
// frame; against a power cut there is the backup, which does wait.
void SaveFile::update(const SavedValues& values, const std::set<std::string>& keys) {
  execute("PRAGMA synchronous = OFF; BEGIN IMMEDIATE");
  Statement put(database_, putSql);
  Statement erase(database_, "DELETE FROM prefs WHERE key = ?1");
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    if (found != values.end()) {
      put.run(key, found->second);
    } else {
      erase.run(key);
    }
  }
  // If a step before this throws, the transaction stays open until the database is closed, which
  // undoes it.
  execute("COMMIT");
}

void SaveFile::replace(const SavedValues& values) {
  execute("PRAGMA synchronous = OFF; BEGIN IMMEDIATE");
  // `value` has no declared type, so integers, floats and text come back as they were stored. Old
  // rows go first, or keys missing from `values` would survive.
  execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); DELETE FROM prefs");
  Statement put(database_, putSql);
  for (const auto& [key, value] : values) put.run(key, value);
  execute("COMMIT");
}

std::string SaveFile::image(const SavedValues& values) {
  SaveFile memory(":memory:");
  memory.replace(values);
  sqlite3_int64 size = 0;
  // Yields the bytes that a file of this database would have, so the result can be written out and
  // opened like any save.
  unsigned char* bytes = sqlite3_serialize(memory.database_, "main", &size, 0);
  if (bytes == nullptr) check(SQLITE_NOMEM);
  std::string copy(bytes, bytes + size);
  sqlite3_free(bytes);
  return copy;
}

void SaveFile::execute(const char* sql) { check(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr)); }

}  // namespace trevant
