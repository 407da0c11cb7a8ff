/*
 * Runs the SQLite-backed store against real files in a temporary folder and checks what it writes,
 * what it refuses and what it logs. Most tests plant a file with raw SQL or bytes, open the store
 * on it, then read the rows back by path, so that they judge the disk and not the store's memory.
 * A file with unusable content must be moved aside whole, while a good file that is merely blocked
 * must stay where it is. The number of error lines is checked along the way, because a player's
 * log should name each trouble once.
 */
#include "platform/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <functional>
#include <string>

#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder and log. The file path is built from dir, so dir has to be
// declared before it.
struct SqliteStoreTest : ::testing::Test {
  TempDir dir;
  Log log;
  fs::path file = dir / "progress.db";

  static constexpr int kBusyMilliseconds = 20;  // a lock held from outside is waited out this long

  // A failed open is reported with the last log line but still returns null, so a test that goes
  // on to several steps asserts the pointer itself.
  std::unique_ptr<SqliteStore> open() {
    auto store = SqliteStore::open(file, log, kBusyMilliseconds);
    EXPECT_TRUE(store) << "the store did not open: " << (log.lines().empty() ? "" : log.lines().back().text);
    return store;
  }

  // Finds moved files by the start of their name, since the rest of it is not fixed here.
  std::vector<fs::path> asideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with("progress.db.corrupt-")) found.push_back(entry.path());
    return found;
  }
};

TEST_F(SqliteStoreTest, ASaveWritesEveryPendingChangeAndAReopenReadsThem) {
  {
    auto store = open();
    store->setInt("Level", 4);
    store->setInt("Cash", 40);
    EXPECT_TRUE(storedRows(file).empty()) << "nothing reaches the disk before a save";
    EXPECT_TRUE(store->save());
    EXPECT_EQ(storedRows(file), (std::map<std::string, std::int64_t>{{"Cash", 40}, {"Level", 4}}));
    store->setInt("Level", 5);
    EXPECT_TRUE(store->save());
  }
  // The block above has closed the first store, so this value can come only from the file.
  EXPECT_EQ(open()->getInt("Level", 1), 5);
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

// The game sets many keys to the values they hold; a save of those alone writes nothing.
TEST_F(SqliteStoreTest, ASaveOfUnchangedValuesWritesNothingAndAChangeBackStillCounts) {
  auto store = open();
  store->setInt("Level", 4);
  store->setInt("Cash", 40);
  ASSERT_TRUE(store->save());
  // Each commit appends to the write-ahead log, so an unchanged size while the store stays open
  // means that nothing was committed.
  const auto logged = fs::file_size(dir / "progress.db-wal");
  store->setInt("Level", 4);
  ASSERT_TRUE(store->save());
  EXPECT_EQ(fs::file_size(dir / "progress.db-wal"), logged) << "an unchanged value made a commit";
  store->setInt("Cash", 41);
  store->setInt("Cash", 40);  // back to what the disk holds before any save
  // Level goes away from the stored 4 and back again, so the last value set must win over the 5 in
  // between.
  store->setInt("Level", 5);
  store->setInt("Level", 4);
  ASSERT_TRUE(store->save());
  EXPECT_EQ(storedRows(file), (std::map<std::string, std::int64_t>{{"Cash", 40}, {"Level", 4}}));
  store->setInt("Level", 6);
  ASSERT_TRUE(store->save());
  EXPECT_GT(fs::file_size(dir / "progress.db-wal"), logged);
  EXPECT_EQ(storedRows(file).at("Level"), 6);
}

TEST_F(SqliteStoreTest, PendingChangesAreSavedWhenTheStoreCloses) {
  // The temporary store is destroyed at the end of this statement, and that alone has to write the
  // pending value.
  open()->setInt("Sound", 0);
  EXPECT_EQ(storedRows(file), (std::map<std::string, std::int64_t>{{"Sound", 0}}));
}

TEST_F(SqliteStoreTest, AnyStoredIntegerLoadsAndWideOnesAreClampedTo32Bits) {
  // The middle rows sit exactly on the 32-bit limits and must load unchanged; huge and tiny are 2
  // to the 40th and its negative, which must stop at those limits.
  runSql(file,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
         "INSERT INTO prefs VALUES ('neg', -5), ('max', 2147483647), ('min', -2147483648),"
         " ('huge', 1099511627776), ('tiny', -1099511627776);");
  auto store = open();
  EXPECT_EQ(store->getInt("neg", 0), -5);
  EXPECT_EQ(store->getInt("max", 0), INT_MAX);
  EXPECT_EQ(store->getInt("min", 0), INT_MIN);
  EXPECT_EQ(store->getInt("huge", 0), INT_MAX);
  EXPECT_EQ(store->getInt("tiny", 0), INT_MIN);
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

// A store that holds nothing yet is fresh: an empty file, or the database a
// kill during the very first save leaves (a header, no table, maybe a journal).
TEST_F(SqliteStoreTest, AStoreThatHoldsNothingYetIsFreshNotCorrupt) {
  // Creating and dropping a table leaves a valid database header with no table in it.
  const std::function<void()> plants[] = {
      [&] { writeBytes(file, ""); },
      [&] { runSql(file, "CREATE TABLE t(x); DROP TABLE t;"); },
      [&] {
        runSql(file, "CREATE TABLE t(x); DROP TABLE t;");
        writeBytes(dir / "progress.db-journal", "");
      },
  };
  for (const auto& plant : plants) {
    fs::remove(file);
    log.clear();
    plant();
    // The store lives for this statement only, so its file is closed before the rows are read and
    // before the next round removes it.
    open()->setInt("Level", 2);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_EQ(storedRows(file).at("Level"), 2);
  }
}

TEST_F(SqliteStoreTest, SavesGoToAWriteAheadLogThatAKillLeavesBehindAndAReopenReads) {
  // The store stays open through the copying: closing the last connection would fold the log into
  // the main file and delete it.
  auto store = open();
  store->setInt("Cash", 7);
  ASSERT_TRUE(store->save());
  EXPECT_TRUE(fs::exists(dir / "progress.db-wal")) << "the save is committed to the log, not the main file";
  fs::copy_file(file, dir / "copy.db");
  // SQLite looks for the log under the database's own name plus -wal, so the copy must be renamed
  // along with its database.
  fs::copy_file(dir / "progress.db-wal", dir / "copy.db-wal");
  EXPECT_EQ(storedRows(dir / "copy.db"), (std::map<std::string, std::int64_t>{{"Cash", 7}}));
}

// Every kind of unusable file is moved aside untouched and the store starts empty.
TEST_F(SqliteStoreTest, AnUnreadableFileIsMovedAsideWithItsBytesAndTheStoreStartsFresh) {
  // A fixed seed and wrapping unsigned arithmetic give the same bytes on every run, so a failure
  // can be repeated.
  const std::string randomBytes = [] {
    std::string bytes(4096, '\0');
    unsigned x = 2463534242u;
    for (char& c : bytes) c = static_cast<char>(x = x * 1103515245u + 12345u);
    return bytes;
  }();
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"random bytes", [&](const fs::path& f) { writeBytes(f, randomBytes); }},
      {"a database without the prefs table",
       [](const fs::path& f) { runSql(f, "CREATE TABLE other(x INTEGER); INSERT INTO other VALUES (1);"); }},
      {"a text value",
       [](const fs::path& f) {
         runSql(f,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                "INSERT INTO prefs VALUES ('Level', 3), ('Cash', 'lots');");
       }},
      {"a real value",
       [](const fs::path& f) {
         runSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);INSERT INTO prefs VALUES ('Cash', 1.5);");
       }},
      {"damaged pages",
       [&](const fs::path& f) {
         runSql(f,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                " INSERT INTO prefs SELECT 'My Value ' || i, i FROM n;");
         std::string bytes = readBytes(f);
         // With SQLite's usual 4096-byte pages, this leaves the header and schema on the first
         // page whole and spoils the second. The file still looks like a database, and the damage
         // shows only when its content is read.
         bytes.replace(4096 + 8, 600, randomBytes.substr(0, 600));
         writeBytes(f, bytes);
       }},
      {"a prefs table without a unique key",
       [](const fs::path& f) {
         // Every value here is a proper integer; the table is refused for its shape alone.
         runSql(f, "CREATE TABLE prefs(key TEXT, value INTEGER NOT NULL);INSERT INTO prefs VALUES ('Cash', 1);");
       }},
      {"a prefs table with an extra NOT NULL column, where every save would fail",
       [](const fs::path& f) {
         runSql(f,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL, note TEXT NOT NULL);"
                "INSERT INTO prefs VALUES ('Cash', 1, 'x');");
       }},
      {"a flipped byte in a key, so the table disagrees with its index",
       [](const fs::path& f) {
         runSql(f,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                "INSERT INTO prefs VALUES ('Cash', 5000), ('Level', 3);");
         std::string bytes = readBytes(f);
         // A TEXT primary key is stored twice, in the table and in its automatic index. The search
         // skips the first page and changes one copy to 'cash' while the other stays 'Cash', so
         // only a comparison of the two reveals the damage.
         const std::size_t inTable = bytes.find("Cash", 4096);
         ASSERT_NE(inTable, std::string::npos);
         bytes[inTable] = 'c';
         writeBytes(f, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Files moved aside by the previous case go first, so that the count below can be exactly one.
    for (const fs::path& old : asideFiles()) fs::remove(old);
    fs::remove(file);
    log.clear();
    c.plant(file);
    const std::string before = readBytes(file);

    auto store = open();
    ASSERT_TRUE(store);
    // The text value case holds a readable Level of 3 beside its bad Cash, and even that must not
    // be loaded from a refused file.
    EXPECT_FALSE(store->hasKey("Level"));
    EXPECT_FALSE(store->hasKey("Cash"));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), before) << "the bytes must be kept as they were";
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().text.find(aside[0].string()), std::string::npos) << "the error names the new file";

    store->setInt("Level", 9);
    EXPECT_TRUE(store->save());
    EXPECT_EQ(storedRows(file).at("Level"), 9);
  }
}

// Saves that keep failing (a full disk, a lock held elsewhere) say so once, and
// once more when they work again; nothing pending is lost in between.
TEST_F(SqliteStoreTest, FailingSavesAreLoggedOnceAndOnceMoreWhenSavingWorksAgain) {
  auto store = open();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The second connection holds the write lock, so each save below gives up after the 20 ms busy
  // time.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int level = 3; level <= 5; ++level) {  // each waits out the busy time first
    store->setInt("Level", level);
    EXPECT_FALSE(store->save());
  }
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_NE(log.lines().back().text.find("progress is not being saved"), std::string::npos);
  // Reads answer from the pending changes, although none of the three values has reached the disk.
  EXPECT_EQ(store->getInt("Level", 1), 5);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(store->save());
  // This save has nothing left to report, so the log stays at two lines: the one error and the one
  // recovery.
  EXPECT_TRUE(store->save());
  EXPECT_EQ(storedRows(file).at("Level"), 5);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines().back().text.find("works again"), std::string::npos);
}

// Something in the way outside the file is no reason to move a good store aside.
TEST_F(SqliteStoreTest, AStoreBlockedFromOutsideIsNeverMovedAndItsBytesStay) {
  for (const char* beside : {"-journal", "-wal", "-shm"}) {
    SCOPED_TRACE(beside);
    fs::remove_all(dir / (std::string("progress.db") + beside));
    fs::remove(file);
    log.clear();
    // The DELETE journal mode keeps all rows in the main file and leaves no log behind, so the
    // name is free for the folder planted below.
    runSql(file,
           "PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
           "INSERT INTO prefs VALUES ('Cash', 5000);");
    const std::string before = readBytes(file);
    fs::create_directory(dir / (std::string("progress.db") + beside));

    // Either outcome is accepted: the store opens and reads its value, or it refuses with one
    // error. Moving the file aside is wrong in both.
    if (auto store = SqliteStore::open(file, log, kBusyMilliseconds)) {
      EXPECT_EQ(store->getInt("Cash", 0), 5000);
      EXPECT_EQ(log.count(LogLevel::Error), 0);
    } else {
      EXPECT_EQ(log.count(LogLevel::Error), 1);
      EXPECT_NE(log.lines().back().text.find("progress will not be saved"), std::string::npos);
      EXPECT_EQ(readBytes(file), before);
    }
    EXPECT_TRUE(asideFiles().empty());
    // The folder has to go before the rows are read, as SQLite may need that name itself.
    fs::remove_all(dir / (std::string("progress.db") + beside));
    EXPECT_EQ(storedRows(file).at("Cash"), 5000);
  }
}

TEST_F(SqliteStoreTest, AFolderThatCannotHoldTheFileGivesNoStoreAndOneError) {
  writeBytes(dir / "not-a-folder", "x");
  // The parent is a plain file, so no database can be created below it. The fixture's open() is
  // not used because it reports a null store as a failure.
  EXPECT_FALSE(SqliteStore::open(dir / "not-a-folder" / "progress.db", log));
  EXPECT_EQ(log.count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
