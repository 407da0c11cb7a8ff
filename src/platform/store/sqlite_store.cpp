#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, value, typeof(key), typeof(value) FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// What opening a file found.
struct Opened {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  std::string corruption;  // why a file with content is not a progress database; empty when it is
  std::string failure;     // why a missing or empty file could not be set up; empty when it could
};

std::string errorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

const char* textOf(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// A rollback journal with a full fsync at every commit: a save is all or nothing
// and, once save() returns, on the disk.
constexpr int kBusyMilliseconds = 2000;  // another program reading the file holds a save back this long at most

bool configure(sqlite3* db) {
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  return exec(db, "PRAGMA journal_mode=DELETE") && exec(db, "PRAGMA synchronous=FULL");
}

// What the database's own check found wrong with its pages, or "".
std::string damageOf(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  std::string damage;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK ||
      sqlite3_step(check) != SQLITE_ROW)
    damage = "its pages cannot be checked: " + errorOf(db);
  else if (std::string verdict = textOf(check, 0); verdict != "ok")
    damage = "its pages are damaged: " + verdict;
  sqlite3_finalize(check);
  return damage;
}

bool hasPrefsTable(sqlite3* db) {
  sqlite3_stmt* query = nullptr;
  bool found = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='prefs'",
                                  -1, &query, nullptr) == SQLITE_OK &&
               sqlite3_step(query) == SQLITE_ROW;
  sqlite3_finalize(query);
  return found;
}

int clampToInt(sqlite3_int64 value) {
  if (value < INT_MIN) return INT_MIN;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

// Reads every row into memory; the reason the rows are unusable, or "".
std::string loadRows(sqlite3* db, MemoryStore& into) {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, kSelectAll, -1, &rows, nullptr) != SQLITE_OK)
    return "the prefs table is malformed: " + errorOf(db);
  std::string problem;
  int rc = SQLITE_DONE;
  while (problem.empty() && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
    const std::string keyType = textOf(rows, 2), valueType = textOf(rows, 3);
    if (keyType != "text")
      problem = "a key is stored as " + keyType;
    else if (valueType != "integer")
      problem = "the value of \"" + std::string(textOf(rows, 0)) + "\" is " + valueType + ", not an integer";
    else
      into.load(textOf(rows, 0), clampToInt(sqlite3_column_int64(rows, 1)));
  }
  if (problem.empty() && rc != SQLITE_DONE) problem = "reading the prefs table failed: " + errorOf(db);
  sqlite3_finalize(rows);
  return problem;
}

// Readies an open database: checks it, creates the table in a fresh one, loads the
// rows and prepares the save statement. The reason it is unusable, or "".
std::string setUp(Opened& opened, bool fresh, MemoryStore& into) {
  sqlite3* db = opened.db;
  if (!configure(db)) return "it is not a database: " + errorOf(db);
  if (std::string damage = damageOf(db); !damage.empty()) return damage;
  if (!hasPrefsTable(db)) {
    if (!fresh) return "it has no prefs table";
    if (!exec(db, kCreateTable)) return "cannot create the prefs table: " + errorOf(db);
  }
  if (std::string bad = loadRows(db, into); !bad.empty()) return bad;
  if (sqlite3_prepare_v2(db, kUpsert, -1, &opened.upsert, nullptr) != SQLITE_OK)
    return "the prefs table has no unique key: " + errorOf(db);
  return "";
}

void close(Opened& opened) {
  sqlite3_finalize(opened.upsert);
  sqlite3_close(opened.db);
  opened.db = nullptr;
  opened.upsert = nullptr;
}

// A missing or empty file is fresh: nothing in it can be lost by setting it up.
Opened openFile(const fs::path& file, MemoryStore& into) {
  std::error_code ec;
  const bool fresh = !fs::exists(file, ec) || fs::file_size(file, ec) == 0;
  Opened opened;
  std::string problem =
      sqlite3_open_v2(file.c_str(), &opened.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK
          ? setUp(opened, fresh, into)
          : "cannot open it: " + errorOf(opened.db);
  if (problem.empty()) return opened;
  close(opened);
  (fresh ? opened.failure : opened.corruption) = std::move(problem);
  return opened;
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// "<file>.corrupt-<time>", with a counter when that name is taken already.
fs::path asideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + utcStamp();
  fs::path aside = base;
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

// Renames the file, and its rollback journal if one is left, keeping their bytes.
std::string moveAside(const fs::path& file, const fs::path& aside) {
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return ec.message();
  const fs::path journal = file.string() + "-journal";
  if (fs::exists(journal, ec)) fs::rename(journal, aside.string() + "-journal", ec);
  return ec ? "its journal: " + ec.message() : "";
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file, Log& log) {
  const std::string where = "progress store: " + file.string();
  MemoryStore loaded;
  Opened opened = openFile(file, loaded);
  if (!opened.corruption.empty()) {
    const fs::path aside = asideName(file);
    if (std::string failed = moveAside(file, aside); !failed.empty()) {
      log.error(where + " is unreadable (" + opened.corruption + ") and cannot be moved aside: " +
                failed + "; progress will not be saved");
      return nullptr;
    }
    log.error(where + " is unreadable (" + opened.corruption + "); moved it to " + aside.string() +
              " and started fresh");
    loaded = MemoryStore();
    opened = openFile(file, loaded);
  }
  if (!opened.db) {
    log.error(where + ": " + (opened.failure.empty() ? opened.corruption : opened.failure) +
              "; progress will not be saved");
    return nullptr;
  }
  std::unique_ptr<SqliteStore> store(new SqliteStore(opened.db, opened.upsert, file, log));
  store->memory_ = std::move(loaded);
  return store;
}

SqliteStore::SqliteStore(sqlite3* db, sqlite3_stmt* upsert, fs::path file, Log& log)
    : db_(db), upsert_(upsert), file_(std::move(file)), log_(log) {}

SqliteStore::~SqliteStore() {
  save();
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

int SqliteStore::getInt(std::string_view key, int defaultValue) const {
  return memory_.getInt(key, defaultValue);
}

void SqliteStore::setInt(std::string_view key, int value) { memory_.setInt(key, value); }

bool SqliteStore::hasKey(std::string_view key) const { return memory_.hasKey(key); }

bool SqliteStore::save() {
  const auto changes = memory_.pendingChanges();
  if (changes.empty()) return true;
  bool ok = exec(db_, "BEGIN IMMEDIATE");
  for (std::size_t i = 0; ok && i < changes.size(); ++i) {
    const auto& [key, value] = changes[i];
    ok = sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
             SQLITE_OK &&
         sqlite3_bind_int64(upsert_, 2, value) == SQLITE_OK && sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
  }
  ok = ok && exec(db_, "COMMIT");
  if (!ok) {
    log_.error("progress store: saving " + file_.string() + " failed: " + errorOf(db_));
    exec(db_, "ROLLBACK");
    return false;
  }
  memory_.markSaved();
  return true;
}

}  // namespace engine
