#pragma once
// The native program's store: a SQLite file with one table
//   prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL).
//
// Rules
//  - Opening loads every row into memory; reads and writes then touch memory only.
//  - save() writes the pending changes in one commit to a write-ahead log with
//    normal sync, so a kill at any moment leaves the last completed save. Readers
//    never hold a save back; another writer does for up to 2 s (kBusyMilliseconds) before it fails.
//  - A missing or empty file, or a database that holds nothing yet (a kill during
//    the very first save), is a fresh store: no error, nothing moved.
//  - A file whose own bytes are not a progress database (random bytes, damaged
//    pages or indexes, no prefs table or one of another shape, a value that is not
//    an integer) is renamed to "<file>.corrupt-<time>" with its bytes unchanged
//    (with its -wal, -shm or -journal file), one error line is logged, and the
//    store starts empty.
//  - A file that cannot be used for a reason outside it (the folder, the disk, a
//    lock, a directory where SQLite keeps its log) is never moved: open() logs one
//    line and gives null, and the game plays without saving.
//  - A failing save is logged once, saying progress is not being saved, and once
//    more when saving works again; nothing pending is lost in between.
//  - Integers outside the 32-bit range load clamped to it; beyondRange() tells
//    what the file holds for them until they are set.
//  - Pending changes are saved when the store is destroyed (a normal exit).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public Store {
 public:
  static constexpr int kBusyMilliseconds =
      2000;  // another program writing the file holds a save back this long at most

  // Opens (or creates) the file; null, with an error logged, when it cannot be used at all.
  // A save waits `busyMilliseconds` for another program's write (tests wait less).
  static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file, Log& log,
                                           int busyMilliseconds = kBusyMilliseconds);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int getInt(std::string_view key, int defaultValue) const override;
  void setInt(std::string_view key, int value) override;
  bool hasKey(std::string_view key) const override;
  bool save() override;
  std::optional<std::int64_t> beyondRange(std::string_view key) const override;

  const std::filesystem::path& file() const { return file_; }

 private:
  SqliteStore(sqlite3* db, sqlite3_stmt* upsert, std::filesystem::path file, Log& log);

  sqlite3* db_;
  sqlite3_stmt* upsert_;  // prepared once; key and value are bound per row
  std::filesystem::path file_;
  Log& log_;
  MemoryStore memory_;
  bool saving_ = true;  // the last save worked: a failure is logged on the change only
};

}  // namespace engine
