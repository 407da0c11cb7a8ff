// The real program, killed at random moments while it saves: every time, the
// next start opens the store cleanly (no error, nothing moved aside) and finds
// exactly one of the states the same run saves when nothing stops it.
//
// Those states are known by playing the same run in this process with every
// save watched; a whole run of the program ends in the last of them, which
// shows the two runs are the same. A kill comes a moment after a write to the
// store's files, chosen at random among the writes of a whole run, so every
// kill lands among the saves. TRACKFIRE_KILLS sets the number of kills
// (300 here, 10,000 in scripts/torture).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/store/sqlite_store.h"
#include "reliability/child_program.h"
#include "reliability/in_process_run.h"
#include "reliability/sanitized_build.h"
#include "reliability/save_watch.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::map<std::string, std::int64_t>;

std::vector<std::string> runArguments(const fs::path& dataDir) {
  return {"--headless", "--levels", "3", "--seed", "7", "--data-dir", dataDir.string()};
}

// The store the game sees (saves written once at the end of a frame), with the
// file read after every save asked for that worked. A frame's write comes after a
// save asked for since the previous write, so every state the file holds is read.
class SaveRecorder final : public engine::Store {
 public:
  SaveRecorder(engine::Store& store, std::function<void()> saved) : store_(store), saved_(std::move(saved)) {}
  int getInt(std::string_view key, int defaultValue) const override { return store_.getInt(key, defaultValue); }
  void setInt(std::string_view key, int value) override { store_.setInt(key, value); }
  bool hasKey(std::string_view key) const override { return store_.hasKey(key); }
  bool save() override {
    const bool saved = store_.save();
    if (saved) saved_();
    return saved;
  }

 private:
  engine::Store& store_;
  std::function<void()> saved_;
};

struct Generations {
  std::set<Rows> states;  // the empty store first, then the file after each save, and at exit
  Rows last;
  int saves = 0;
};

Generations savedGenerations() {
  TempDir data;
  const fs::path file = data / "progress.db";
  Generations generations;
  generations.states.insert(Rows{});
  std::unique_ptr<SaveRecorder> recorder;
  const InProcessRun run = playInProcess(runArguments(data.path()), [&](engine::Engine& engine) {
    recorder = std::make_unique<SaveRecorder>(engine.frameSaves, [&] {
      ++generations.saves;
      generations.states.insert(storedRows(file));
    });
    engine.world.provide<engine::Store>(*recorder);
  });
  EXPECT_TRUE(run.finished);
  generations.last = storedRows(file);
  generations.states.insert(generations.last);
  return generations;
}

struct WholeRun {
  Rows rows;
  int writes = 0;
};

WholeRun wholeRunOfTheProgram() {
  TempDir data;
  SaveWatch watch(data.path());
  ChildProgram program(runArguments(data.path()));
  watch.waitForWrites(1 << 30, program);
  EXPECT_EQ(program.wait(), 0);
  return {storedRows(data / "progress.db"), watch.writesSeen()};
}

int killsAsked() {
  const char* text = std::getenv("TRACKFIRE_KILLS");
  return text && *text ? std::atoi(text) : 300;
}

// What the next start finds: "" when the store is whole and one of the saved states.
std::string checkStore(const fs::path& dataDir, const Generations& generations) {
  engine::Log log;
  if (!engine::SqliteStore::open(dataDir / "progress.db", log)) return "the store does not open";
  if (log.count(engine::LogLevel::Error) > 0) return "the store opens with: " + log.lines().front().text;
  for (const auto& entry : fs::directory_iterator(dataDir))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return "the store was moved aside";
  if (!generations.states.contains(storedRows(dataDir / "progress.db")))
    return "the store holds a state the run never saved";
  return "";
}

TEST(KillLoop, EveryKillLeavesAWholeStoreEqualToOneSavedState) {
  if (kSanitizedBuild) GTEST_SKIP() << "the kills test the file, not memory: the plain build runs them";
  const Generations generations = savedGenerations();
  ASSERT_GT(generations.states.size(), 10u) << "the run saves too little to test anything";
  const WholeRun whole = wholeRunOfTheProgram();
  ASSERT_EQ(whole.rows, generations.last) << "the run played here is not the program's run (see app/main.cpp)";
  ASSERT_GT(whole.writes, 0) << "the program's saves are not seen";

  const int kills = killsAsked();
  std::mt19937 pick(20261224);
  std::uniform_int_distribution<int> writeToKillAfter(1, whole.writes);
  std::uniform_int_distribution<int> thenMicroseconds(0, 300);
  int killed = 0, checked = 0, failures = 0;
  for (int kill = 0; kill < kills; ++kill) {
    TempDir data;
    {
      SaveWatch watch(data.path());
      ChildProgram program(runArguments(data.path()));
      ASSERT_TRUE(program.started());
      if (watch.waitForWrites(writeToKillAfter(pick), program)) {
        usleep(static_cast<useconds_t>(thenMicroseconds(pick)));
        program.kill();
      }
      if (program.wait() == -1) {
        ++killed;
      } else {
        EXPECT_EQ(program.wait(), 0) << "kill " << kill << ": the program ended by itself, and not well";
      }
    }
    const std::string fault = checkStore(data.path(), generations);
    ++checked;
    if (!fault.empty()) {
      ++failures;
      ADD_FAILURE() << "kill " << kill << ": " << fault;
    }
  }
  std::printf("kill loop: %d kills, %d stores checked, %d failures (%zu states saved, %d writes in a whole run)\n",
              killed, checked, failures, generations.states.size(), whole.writes);
}

}  // namespace
