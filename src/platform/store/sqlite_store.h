#pragma once
// The native program's store: a SQLite file with one table
//   prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL).
//
// Rules
//  - Opening loads every row into memory; reads and writes then touch memory only.
//  - save() writes the pending changes in one transaction with a rollback journal
//    and full fsync, so a kill at any moment leaves the last completed save. A save
//    waits up to 2 s for another program reading the file instead of failing.
//  - A file that is not a readable progress database (random bytes, no prefs table,
//    a value that is not an integer) is renamed to "<file>.corrupt-<time>" with its
//    bytes unchanged, one error line is logged, and the store starts empty.
//  - Integers outside the 32-bit range load clamped to it.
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
  // Opens (or creates) the file; null, with an error logged, when it cannot be used at all.
  static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file, Log& log);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int getInt(std::string_view key, int defaultValue) const override;
  void setInt(std::string_view key, int value) override;
  bool hasKey(std::string_view key) const override;
  bool save() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  SqliteStore(sqlite3* db, sqlite3_stmt* upsert, std::filesystem::path file, Log& log);

  sqlite3* db_;
  sqlite3_stmt* upsert_;  // prepared once; key and value are bound per row
  std::filesystem::path file_;
  Log& log_;
  MemoryStore memory_;
};

}  // namespace engine
