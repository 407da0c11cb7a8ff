#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <system_error>
#include <vector>

#include "platform/store/utc_stamp.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, value, typeof(key), typeof(value) FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// The files SQLite keeps beside the database while it writes; they belong to it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Why a file could not be used, and whose fault it is.
enum class Trouble {
  None,
  Damaged,  // the file's own bytes are not a progress database: it is moved aside
  Blocked,  // something outside the file (the folder, the disk, a lock, a stray entry): it is left alone
};

struct Problem {
  Trouble trouble = Trouble::None;
  std::string why;
};

Problem damaged(std::string why) { return {Trouble::Damaged, std::move(why)}; }

// SQLite's own verdict: only "corrupt" and "not a database" are about the file's bytes.
Problem fromSqlite(sqlite3* db, const std::string& doing) {
  const int code = db ? sqlite3_errcode(db) & 0xff : SQLITE_NOMEM;
  const std::string why = doing + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
  const bool ownBytes = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
  return {ownBytes ? Trouble::Damaged : Trouble::Blocked, why};
}

// What opening a file found.
struct Opened {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  Problem problem;
};

std::string errorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

const char* textOf(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Runs a statement that answers with one text, such as a pragma's verdict.
bool askText(sqlite3* db, const char* sql, std::string& answer) {
  sqlite3_stmt* query = nullptr;
  const bool ok = sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW;
  if (ok) answer = textOf(query, 0);
  sqlite3_finalize(query);
  return ok;
}

// A write-ahead log with normal sync: each save is one commit, all or nothing
// after a kill at any moment, with one disk sync per checkpoint instead of
// several per save.
Problem configure(sqlite3* db) {
  std::string mode;
  if (!askText(db, "PRAGMA journal_mode=WAL", mode)) return fromSqlite(db, "cannot read it");
  if (mode != "wal") return {Trouble::Blocked, "cannot keep a write-ahead log beside it (journal mode " + mode + ")"};
  if (!exec(db, "PRAGMA synchronous=NORMAL")) return fromSqlite(db, "cannot set its sync mode");
  return {};
}

// The full check: pages, and every index against its table (a flipped byte in a
// key shows as a table that disagrees with its index). The file is a few pages.
Problem checkIntegrity(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  Problem problem;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK ||
      sqlite3_step(check) != SQLITE_ROW)
    problem = fromSqlite(db, "its pages cannot be checked");
  else if (std::string verdict = textOf(check, 0); verdict != "ok")
    problem = damaged("its pages are damaged: " + verdict);
  sqlite3_finalize(check);
  return problem;
}

// Entries in the schema: 0 in a database that holds nothing yet (a kill during
// the very first save leaves one), -1 when the schema cannot be read.
int schemaEntries(sqlite3* db) {
  std::string count;
  return askText(db, "SELECT count(*) FROM sqlite_master", count) ? std::stoi(count) : -1;
}

bool hasPrefsTable(sqlite3* db) {
  std::string found;
  return askText(db, "SELECT name FROM sqlite_master WHERE type='table' AND name='prefs'", found);
}

// The table exactly as this program creates it: (key TEXT PRIMARY KEY,
// value INTEGER NOT NULL) and nothing more. An extra NOT NULL column would make
// every save fail.
Problem checkShape(sqlite3* db) {
  struct Column {
    std::string name, type;
    int notNull, primaryKey;
    bool operator==(const Column&) const = default;
  };
  const std::vector<Column> expected = {{"key", "TEXT", 0, 1}, {"value", "INTEGER", 1, 0}};
  std::vector<Column> found;
  sqlite3_stmt* columns = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &columns, nullptr) != SQLITE_OK)
    return fromSqlite(db, "the prefs table cannot be read");
  while (sqlite3_step(columns) == SQLITE_ROW)
    found.push_back(
        {textOf(columns, 1), textOf(columns, 2), sqlite3_column_int(columns, 3), sqlite3_column_int(columns, 5)});
  sqlite3_finalize(columns);
  if (found == expected) return {};
  std::string shape;
  for (const Column& c : found)
    shape += (shape.empty() ? "" : ", ") + c.name + " " + c.type + (c.primaryKey ? " PRIMARY KEY" : "") +
             (c.notNull ? " NOT NULL" : "");
  return damaged("the prefs table is (" + shape + "), not (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
}

// Reads every row into memory.
Problem loadRows(sqlite3* db, MemoryStore& into) {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, kSelectAll, -1, &rows, nullptr) != SQLITE_OK)
    return fromSqlite(db, "the prefs table cannot be read");
  Problem problem;
  int rc = SQLITE_DONE;
  while (problem.trouble == Trouble::None && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
    const std::string keyType = textOf(rows, 2), valueType = textOf(rows, 3);
    if (keyType != "text")
      problem = damaged("a key is stored as " + keyType);
    else if (valueType != "integer")
      problem = damaged("the value of \"" + std::string(textOf(rows, 0)) + "\" is " + valueType + ", not an integer");
    else
      into.load(textOf(rows, 0), sqlite3_column_int64(rows, 1));
  }
  if (problem.trouble == Trouble::None && rc != SQLITE_DONE) problem = fromSqlite(db, "reading the prefs table failed");
  sqlite3_finalize(rows);
  return problem;
}

// A database that holds something: this program's table, whole, read into memory.
Problem readExisting(sqlite3* db, MemoryStore& into) {
  if (!hasPrefsTable(db)) return damaged("it has no prefs table");
  if (Problem p = checkShape(db); p.trouble != Trouble::None) return p;
  return loadRows(db, into);
}

// Readies an open database: checks it and loads its rows (only reading until the
// file is known good, so one moved aside keeps its bytes), switches it to the
// write-ahead log, creates the table in one that holds nothing yet and prepares
// the save statement.
Problem setUp(Opened& opened, MemoryStore& into, int busyMilliseconds) {
  sqlite3* db = opened.db;
  sqlite3_busy_timeout(db, busyMilliseconds);
  if (Problem p = checkIntegrity(db); p.trouble != Trouble::None) return p;
  const int entries = schemaEntries(db);
  if (entries < 0) return fromSqlite(db, "its schema cannot be read");
  if (entries > 0)
    if (Problem p = readExisting(db, into); p.trouble != Trouble::None) return p;
  if (Problem p = configure(db); p.trouble != Trouble::None) return p;
  if (entries == 0 && !exec(db, kCreateTable)) return fromSqlite(db, "cannot create the prefs table");
  if (sqlite3_prepare_v2(db, kUpsert, -1, &opened.upsert, nullptr) != SQLITE_OK)
    return fromSqlite(db, "cannot prepare the save");
  return {};
}

void close(Opened& opened) {
  sqlite3_finalize(opened.upsert);
  sqlite3_close(opened.db);
  opened.db = nullptr;
  opened.upsert = nullptr;
}

Opened openFile(const fs::path& file, MemoryStore& into, int busyMilliseconds) {
  Opened opened;
  if (sqlite3_open_v2(file.c_str(), &opened.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    opened.problem = {Trouble::Blocked, "cannot open it: " + errorOf(opened.db)};
  else
    opened.problem = setUp(opened, into, busyMilliseconds);
  if (opened.problem.trouble != Trouble::None) close(opened);
  return opened;
}

// "<file>.corrupt-<time>", with a counter when that name is taken already.
fs::path asideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + utcStamp();
  fs::path aside = base;
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

// Renames the file, and the log or journal left beside it, keeping their bytes.
std::string moveAside(const fs::path& file, const fs::path& aside) {
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return ec.message();
  for (const char* companion : kCompanions) {
    const fs::path beside = file.string() + companion;
    if (!fs::is_regular_file(beside, ec)) continue;
    fs::rename(beside, aside.string() + companion, ec);
    if (ec) return std::string("its ") + companion + " file: " + ec.message();
  }
  return "";
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& file, Log& log, int busyMilliseconds) {
  const std::string where = "progress store: " + file.string();
  MemoryStore loaded;
  Opened opened = openFile(file, loaded, busyMilliseconds);
  if (opened.problem.trouble == Trouble::Damaged) {
    const fs::path aside = asideName(file);
    if (std::string failed = moveAside(file, aside); !failed.empty()) {
      log.error(where + " is unreadable (" + opened.problem.why + ") and cannot be moved aside: " + failed +
                "; progress will not be saved");
      return nullptr;
    }
    log.error(where + " is unreadable (" + opened.problem.why + "); moved it to " + aside.string() +
              " and started fresh");
    loaded = MemoryStore();
    opened = openFile(file, loaded, busyMilliseconds);
  }
  if (!opened.db) {
    log.error(where + " cannot be used (" + opened.problem.why + "); left it as it is; progress will not be saved");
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

int SqliteStore::getInt(std::string_view key, int defaultValue) const { return memory_.getInt(key, defaultValue); }

void SqliteStore::setInt(std::string_view key, int value) { memory_.setInt(key, value); }

bool SqliteStore::hasKey(std::string_view key) const { return memory_.hasKey(key); }

std::optional<std::int64_t> SqliteStore::beyondRange(std::string_view key) const { return memory_.beyondRange(key); }

bool SqliteStore::save() {
  const auto changes = memory_.pendingChanges();
  if (changes.empty()) return true;
  bool ok = exec(db_, "BEGIN IMMEDIATE");
  for (std::size_t i = 0; ok && i < changes.size(); ++i) {
    const auto& [key, value] = changes[i];
    ok = sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
         sqlite3_bind_int64(upsert_, 2, value) == SQLITE_OK && sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
  }
  ok = ok && exec(db_, "COMMIT");
  if (!ok) {
    if (saving_)
      log_.error("progress store: saving " + file_.string() + " failed: " + errorOf(db_) +
                 "; progress is not being saved");
    saving_ = false;
    exec(db_, "ROLLBACK");
    return false;
  }
  if (!saving_) log_.info("progress store: saving " + file_.string() + " works again");
  saving_ = true;
  memory_.markSaved();
  return true;
}

}  // namespace engine
