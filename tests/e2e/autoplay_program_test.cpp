// The headless run with the autoplay player, as balancing scripts and CI run it:
// one JSON line per level on standard output, progress in the data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "support/program.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

std::vector<nlohmann::json> levelLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  for (const std::string& line : linesOf(out)) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Three levels from a fresh folder, with the ad network filling or failing:
// every level is completed and paid, one way or the other.
TEST(AutoplayProgram, PlaysThreeLevelsAndReportsEach) {
  struct Case {
    const char* ads;
    const char* claim;
  };
  for (const Case c : {Case{"fill", "ad"}, Case{"fail", "diamonds"}}) {
    SCOPED_TRACE(c.ads);
    TempDir data;
    const ProgramRun run = runTrackfire(
        {"--headless", "--levels", "3", "--seed", "1", "--ads", c.ads, "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<nlohmann::json> lines = levelLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    for (int i = 0; i < 3; ++i) {
      const nlohmann::json& line = lines[i];
      EXPECT_EQ(line["level"], i + 1);
      EXPECT_EQ(line["layout"], i) << "levels 1 to 3 play the first layouts in order";
      EXPECT_EQ(line["result"], "complete");
      EXPECT_EQ(line["claim"], c.claim);
      EXPECT_GE(line["multiplier"].get<int>(), 2);
      EXPECT_GT(line["seconds"].get<double>(), 1.0);
      EXPECT_GT(line["frames"].get<int>(), 60);
      for (const char* field : {"cash", "diamonds", "gifts", "gunLevel", "guns"})
        EXPECT_TRUE(line[field].is_number_integer()) << field;
    }
    const auto rows = storedRows(data / "progress.db");
    EXPECT_EQ(rows.at("Level"), 4);
    EXPECT_EQ(rows.at("Cash"), lines[2]["cash"].get<int>()) << "the last line shows the saved balances";
    EXPECT_EQ(rows.at("Diamond"), lines[2]["diamonds"].get<int>());
  }
}

TEST(AutoplayProgram, TheSameSeedPlaysTheSameRun) {
  TempDir first, second;
  const ProgramRun a =
      runTrackfire({"--headless", "--levels", "2", "--seed", "7", "--data-dir", first.path().string()});
  const ProgramRun b =
      runTrackfire({"--headless", "--levels", "2", "--seed", "7", "--data-dir", second.path().string()});
  ASSERT_EQ(a.exitCode, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
}

// A stored game with no diamonds while no ad fills: the level-complete panel
// offers no claim the player can make, so the run ends with status 1.
// With no ad and no diamonds the player goes on through NO THANKS, level after level.
TEST(AutoplayProgram, WithNoAdAndNoDiamondsNoThanksLeadsOnThroughEveryLevel) {
  TempDir data;
  runSql(data / "progress.db",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
         "INSERT INTO prefs VALUES('Diamond', 0);");
  const ProgramRun run =
      runTrackfire({"--headless", "--levels", "2", "--seed", "1", "--ads", "fail", "--data-dir", data.path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::vector<nlohmann::json> lines = levelLines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  for (const nlohmann::json& line : lines) {
    EXPECT_EQ(line["result"], "complete");
    EXPECT_EQ(line["multiplier"], 1);
  }
  EXPECT_EQ(lines[0]["claim"], "base") << "2 diamonds are not 10";
}

// Twenty levels from a fresh folder: the player spends in the menu between
// levels, so the shop moves on, the gun cell holds a merged box and every
// level starts from the gun level the menu built, which never falls: gun 1's
// top unlocks gun 2, and the player switches to it and climbs on.
TEST(AutoplayProgram, TwentyLevelsBuildTheGunInTheMenuBetweenLevels) {
  TempDir data;
  const ProgramRun run =
      runTrackfire({"--headless", "--levels", "20", "--seed", "4", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<nlohmann::json> lines = levelLines(run.out);
  ASSERT_EQ(lines.size(), 20u);
  for (const nlohmann::json& line : lines) {
    EXPECT_GE(line["guns"].get<int>(), 1) << line;
    EXPECT_GE(line["gunLevel"].get<int>(), 1) << line;
  }
  EXPECT_GT(lines.back()["gunLevel"].get<int>(), lines.front()["gunLevel"].get<int>());
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_GE(lines[i]["gunLevel"].get<int>(), lines[i - 1]["gunLevel"].get<int>()) << "the ladder only climbs";
  EXPECT_GE(lines.back()["gunsUnlocked"].get<int>(), 2) << "gun 1's top unlocked gun 2 in play";
  EXPECT_GT(lines.back()["gunLevel"].get<int>(), 8) << "and gun 2 took the row past gun 1's top";
  const auto rows = storedRows(data / "progress.db");
  EXPECT_GE(rows.at("CurrentGiftTurns"), 1);
  EXPECT_GE(rows.at("My Value 11"), 2);
}

// Across the end of the bundled layouts: the last two play in order, the levels
// after them fresh layouts counted on from there, each line naming its pieces
// (a different sequence each level), the guns unlocked as stored and the grid's
// empty cells.
TEST(AutoplayProgram, PastTheBundledLayoutsEachLevelIsFreshAndNamesItsPieces) {
  TempDir data;
  runSql(data / "progress.db",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
         "INSERT INTO prefs VALUES('Level', 29);");
  const ProgramRun run =
      runTrackfire({"--headless", "--levels", "4", "--seed", "2", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<nlohmann::json> lines = levelLines(run.out);
  ASSERT_EQ(lines.size(), 4u) << run.out;
  std::vector<std::string> signatures;
  for (int i = 0; i < 4; ++i) {
    const nlohmann::json& line = lines[static_cast<std::size_t>(i)];
    EXPECT_EQ(line["level"], 29 + i);
    EXPECT_EQ(line["layout"], 28 + i) << "the fresh layout of level L counts as layout L - 1";
    EXPECT_EQ(line["result"], "complete");
    const std::string signature = line["signature"].get<std::string>();
    EXPECT_GE(signature.size(), 10u) << line;
    EXPECT_EQ(signature.find_first_not_of("PBSRWTGZMCUVKFX"), std::string::npos) << signature;
    EXPECT_NE(std::string("FXK").find(signature.back()), std::string::npos) << "it ends with its finish: " << signature;
    signatures.push_back(signature);
    EXPECT_GE(line["freeCells"].get<int>(), 0);
    EXPECT_LE(line["freeCells"].get<int>(), 9);
  }
  std::sort(signatures.begin(), signatures.end());
  EXPECT_EQ(std::unique(signatures.begin(), signatures.end()), signatures.end()) << "four levels, four sequences";
  const auto rows = storedRows(data / "progress.db");
  const long unlocked = rows.contains("LastNewGun") ? rows.at("LastNewGun") : 1;  // 1 until a gun is unlocked
  EXPECT_EQ(lines.back()["gunsUnlocked"].get<long>(), unlocked);
}

}  // namespace
