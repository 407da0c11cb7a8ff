// A box the player paid for survives the program being killed: the real
// program in a window under a virtual display, one click on the shop or the
// gift button, or the shop's free box watched for as a rewarded ad, then
// SIGKILL as soon as the payment reached the disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/sqlite_file.h"
#include "support/temp_dir.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX asks the program to declare it

namespace {

// One stored value read the way another program would, or none while the file
// or the row is missing or the database is busy with a save.
std::optional<std::int64_t> storedValue(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::int64_t> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 50);
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &query, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int64(query, 0);
    }
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return value;
}

// The window program in a process group of its own, so one signal reaches it,
// its virtual display and the wrapper together.
class WindowProgram {
 public:
  explicit WindowProgram(std::vector<std::string> args) {
    args.insert(args.begin(), {"xvfb-run", "-a", TRACKFIRE_BINARY});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawnp(&pid_, "xvfb-run", nullptr, &attributes, argv.data(), environ) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attributes);
  }
  ~WindowProgram() { kill(); }
  bool started() const { return pid_ > 0; }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

bool waitFor(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST(KillAfterPurchase, ThePaidBoxIsOnDiskWhenTheProgramIsKilledRightAfterThePayment) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  struct Case {
    const char* name;
    std::vector<std::string> args;  // how the program reaches the menu and what it clicks
    const char* stored;             // what the store holds before the press
    const char* paid;               // the key whose change shows the payment reached the disk
    std::int64_t after;
  };
  const Case cases[] = {
      {"cash", {"--scene", "1", "--click", "BuyButton"}, "INSERT INTO prefs VALUES('Cash', 100);", "Cash", 0},
      {"gift", {"--scene", "1", "--click", "GiftButton"}, "INSERT INTO prefs VALUES('Gift', 1);", "Gift", 0},
      {"diamonds",
       {"--scene", "1", "--click", "DiamondBoxButton"},
       "INSERT INTO prefs VALUES('Diamond', 15);",
       "Diamond",
       0},
      // The free box for a rewarded ad, which only the splash's ad services can
      // show; the ad costs nothing, so the box itself is the sign: one that
      // waited for the menu to be left never shows.
      {"ad", {"--ads", "fill", "--click", "AdBoxButton"}, "INSERT INTO prefs VALUES('Cash', 0);", "My Value 0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir data;
    const std::filesystem::path db = data / "progress.db";
    runSql(db, std::string("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);") + c.stored);
    std::vector<std::string> args = {"--data-dir", data.path().string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    WindowProgram program(args);
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(waitFor([&] { return storedValue(db, c.paid) == c.after; })) << "the press never paid";
    program.kill();
    std::map<std::string, std::int64_t> rows = storedRows(db);
    EXPECT_EQ(rows["My Value 0"], 1) << "the box lies in the first cell";
    EXPECT_EQ(rows["CurrentGiftTurns"], std::string(c.name) == "cash" ? 1 : 0) << "only cash counts as a purchase";
  }
}

}  // namespace
