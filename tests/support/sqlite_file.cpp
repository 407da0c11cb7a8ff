/*
 * Reads and changes a SQLite file through the C library, with a connection opened and closed
 * inside each call. Errors are recorded as non-fatal test failures, so the code carries on to its
 * cleanup.
 */
#include "support/sqlite_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// SQLite normally hands back a handle even when opening fails: the message is read from it, and
// the caller still has to close it.
sqlite3* openOrFail(const std::filesystem::path& file, int flags) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK)
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
  return db;
}

}  // namespace

std::map<std::string, std::int64_t> storedRows(const std::filesystem::path& file) {
  std::map<std::string, std::int64_t> rows;
  // Without the create flag a missing file is an error instead of a new empty database.
  sqlite3* db = openOrFail(file, SQLITE_OPEN_READONLY);
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &query, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << file << ": " << sqlite3_errmsg(db);
  } else {
    while (sqlite3_step(query) == SQLITE_ROW)
      rows[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] = sqlite3_column_int64(query, 1);
  }
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one.
  sqlite3_finalize(query);
  sqlite3_close(db);
  return rows;
}

void runSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = openOrFail(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  char* message = nullptr;
  sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);  // planted files need no fsync
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
    ADD_FAILURE() << sql << ": " << (message ? message : "?");
  sqlite3_free(message);
  sqlite3_close(db);
}
