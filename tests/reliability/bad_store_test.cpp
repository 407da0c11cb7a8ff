// The real program over progress files gone bad, and over good ones it cannot
// use: it plays on and loses nothing, whatever it finds.
//  - A file whose own bytes are bad is moved aside untouched, named in one line,
//    and a fresh store keeps the levels played.
//  - A store that holds nothing yet (a kill during the very first save) is fresh:
//    no line, nothing moved.
//  - A good file that cannot be used for a reason outside it is never moved: one
//    line says progress is not being saved, and its bytes stay as they were.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "reliability/sanitized_build.h"
#include "support/program.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGoodStore =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "INSERT INTO prefs VALUES ('Cash', 5000), ('Level', 3), ('GunLevel', 2);";

std::string noise(std::size_t size) {
  std::string bytes(size, '\0');
  unsigned x = 88172645u;
  for (char& c : bytes) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
  return bytes;
}

void plantGood(const fs::path& file) { runSql(file, std::string("PRAGMA journal_mode=DELETE;") + kGoodStore); }

enum class Outcome { MovedAside, Fresh, NeverMoved };

struct Case {
  const char* what;
  std::function<void(const fs::path& file)> plant;
  Outcome outcome;
  bool readOnlyFolder = false;
};

const Case kCases[] = {
    {"random bytes", [](const fs::path& f) { writeBytes(f, noise(8192)); }, Outcome::MovedAside},
    {"a store cut short",
     [](const fs::path& f) {
       plantGood(f);
       writeBytes(f, readBytes(f).substr(0, 5000));
     },
     Outcome::MovedAside},
    {"another program's database",
     [](const fs::path& f) { runSql(f, "CREATE TABLE scores(name TEXT, points INTEGER);"); }, Outcome::MovedAside},
    {"a prefs table with an extra column",
     [](const fs::path& f) {
       runSql(f,
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL, note TEXT NOT NULL);"
              "INSERT INTO prefs VALUES ('Cash', 5000, '');");
     },
     Outcome::MovedAside},
    {"Cash flipped to cash in the table, not in its index",
     [](const fs::path& f) {
       plantGood(f);
       std::string bytes = readBytes(f);
       const std::size_t inTable = bytes.find("Cash", 4096);
       ASSERT_NE(inTable, std::string::npos);
       bytes[inTable] = 'c';
       writeBytes(f, bytes);
     },
     Outcome::MovedAside},
    {"what a kill during the very first save leaves",
     [](const fs::path& f) {
       runSql(f, "CREATE TABLE t(x); DROP TABLE t;");
       writeBytes(f.string() + "-journal", "");
     },
     Outcome::Fresh},
    {"a directory named progress.db-journal beside a good store",
     [](const fs::path& f) {
       plantGood(f);
       fs::create_directory(f.string() + "-journal");
     },
     Outcome::NeverMoved},
    {"a read-only folder", plantGood, Outcome::NeverMoved, true},
    {"a full disk under the write-ahead log",
     [](const fs::path& f) {
       plantGood(f);
       fs::create_symlink("/dev/full", f.string() + "-wal");
     },
     Outcome::NeverMoved},
};

std::vector<fs::path> asideFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("progress.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
        !name.ends_with("-journal") && !name.ends_with(".time"))
      found.push_back(entry.path());
  }
  return found;
}

std::vector<std::string> storeLines(const std::string& err) {
  std::vector<std::string> found;
  for (const std::string& line : linesOf(err))
    if (line.find("progress store") != std::string::npos) found.push_back(line);
  return found;
}

// The folder readable by all and writable by none; root writes into it all the
// same, so the program then runs as nobody.
std::vector<std::string> makeReadOnly(const fs::path& home, const fs::path& data) {
  const auto readable = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(home, readable | fs::perms::owner_write);
  fs::permissions(data, readable);
  if (geteuid() != 0) return {};
  return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

TEST(BadStore, TheGamePlaysOnSaysSoOnceAndLosesNothing) {
  if (kSanitizedBuild) GTEST_SKIP() << "the store's own tests bring these files to the sanitizers";
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempDir home;
    const fs::path data = home / "data";
    const fs::path file = data / "progress.db";
    fs::create_directory(data);
    c.plant(file);
    const std::string before = readBytes(file);
    const std::vector<std::string> launcher =
        c.readOnlyFolder ? makeReadOnly(home.path(), data) : std::vector<std::string>{};
    const ProgramRun run =
        runTrackfireUnder(launcher, {"--headless", "--levels", "2", "--seed", "1", "--data-dir", data.string()});
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(linesOf(run.out).size(), 2u) << "two levels played";
    const std::vector<std::string> said = storeLines(run.err);
    const std::vector<fs::path> aside = asideFiles(data);
    switch (c.outcome) {
      case Outcome::MovedAside:
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), before) << "moved aside byte for byte";
        ASSERT_EQ(said.size(), 1u) << run.err;
        EXPECT_NE(said[0].find(aside[0].string()), std::string::npos) << said[0];
        EXPECT_EQ(storedRows(file).at("Level"), 3) << "the fresh store holds the two levels played";
        break;
      case Outcome::Fresh:
        EXPECT_TRUE(aside.empty());
        EXPECT_TRUE(said.empty()) << run.err;
        EXPECT_EQ(storedRows(file).at("Level"), 3) << "the fresh store holds the two levels played";
        break;
      case Outcome::NeverMoved:
        EXPECT_TRUE(aside.empty());
        ASSERT_EQ(said.size(), 1u) << run.err;
        EXPECT_NE(said[0].find(" saved"), std::string::npos) << "says progress is not saved: " << said[0];
        EXPECT_EQ(readBytes(file), before) << "the good store stays as it was";
        break;
    }
  }
}

}  // namespace
