// No stored value can crash the game: every key the game stores, planted with
// each value of a hostile table, then two headless levels played on it. A value
// the game cannot use is repaired with one error line naming the key; other
// values are the game's to live with.
//
// The plain build plants one key at a time, and repairs are checked there.
// Both builds plant every key at once in eight runs, each key with another
// value of the table in each run, so that under the sanitizers too (ten times
// slower) every key meets every value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "reliability/in_process_run.h"
#include "reliability/sanitized_build.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

using Planting = std::map<std::string, std::int64_t>;

const std::vector<int> kValues = {INT_MIN, -1, 0, 1, 39, 40, 41, INT_MAX};

std::vector<std::string> storedKeys() {
  std::vector<std::string> keys = {
      "Level",      "Cash",        "Diamond",          "Gift",   "GunLevel", "CurrentGun",
      "LastNewGun", "CurrentGift", "CurrentGiftTurns", "AddGun", "Tutorial", "MergeTutorial",
      "Sound",      "Vibration"};
  for (int cell = 0; cell <= 12; ++cell) keys.push_back("My Value " + std::to_string(cell));
  for (int gun = 1; gun <= 4; ++gun) {
    keys.push_back("Gun " + std::to_string(gun) + " DF");
    keys.push_back("Gun " + std::to_string(gun) + " R");
  }
  return keys;
}

std::string describe(const Planting& planting) {
  std::string text;
  for (const auto& [key, value] : planting) text += (text.empty() ? "" : ", ") + key + " = " + std::to_string(value);
  return text;
}

InProcessRun twoLevelsOn(const Planting& planting) {
  TempDir data;
  std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
  for (const auto& [key, value] : planting)
    sql += "INSERT INTO prefs VALUES ('" + key + "', " + std::to_string(value) + ");";
  runSql(data / "progress.db", sql);
  return playInProcess({"--headless", "--levels", "2", "--seed", "1", "--data-dir", data.path().string()});
}

int linesNaming(const InProcessRun& run, const std::string& key) {
  int count = 0;
  for (const std::string& line : run.errors) count += line.find("\"" + key + "\"") != std::string::npos;
  return count;
}

void expectTwoLevelsOn(const Planting& planting) {
  SCOPED_TRACE(describe(planting));
  const InProcessRun run = twoLevelsOn(planting);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.levelLines.size(), 2u);
  for (const auto& [key, value] : planting) EXPECT_LE(linesNaming(run, key), 1) << key << ": a repair is said once";
}

std::string keyName(const ::testing::TestParamInfo<std::string>& key) {
  std::string name;
  for (const char c : key.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class StoredValues : public ::testing::TestWithParam<std::string> {};

TEST_P(StoredValues, EveryValueOfTheKeyPlaysTwoLevels) {
  if (kSanitizedBuild) GTEST_SKIP() << "StoredValuesAtOnce brings every value of this key to the sanitizers";
  for (const int value : kValues) expectTwoLevelsOn({{GetParam(), value}});
}

INSTANTIATE_TEST_SUITE_P(EveryKey, StoredValues, ::testing::ValuesIn(storedKeys()), keyName);

TEST(StoredValuesAtOnce, EveryKeyMeetsEveryValueInEightRunsOfTwoLevels) {
  const std::vector<std::string> keys = storedKeys();
  for (std::size_t run = 0; run < kValues.size(); ++run) {
    Planting planting;
    for (std::size_t k = 0; k < keys.size(); ++k) planting[keys[k]] = kValues[(k + run) % kValues.size()];
    expectTwoLevelsOn(planting);
  }
}

// The repairs themselves: the level played and the balances shown, said in one line.
TEST(StoredValueRepairs, OutOfRangeProgressIsRepairedWithOneLineNamingTheKey) {
  if (kSanitizedBuild) GTEST_SKIP() << "StoredValuesAtOnce brings these values to the sanitizers";
  struct Case {
    const char* key;
    std::int64_t stored;
    const char* field;  // of the level lines
    int firstLevel;     // what the first line shows; -1: any balance of at least 0
  };
  const Case cases[] = {
      {"Level", -1, "level", 1},      {"Level", 0, "level", 1},          {"Level", INT_MAX, "level", 1},
      {"Level", INT_MIN, "level", 1}, {"Cash", -5, "cash", -1},          {"Diamond", INT_MIN, "diamonds", -1},
      {"Gift", -1, "gifts", -1},      {"Cash", -9000000000, "cash", -1}, {"Level", 9000000000, "level", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    const InProcessRun run = twoLevelsOn({{c.key, c.stored}});
    ASSERT_EQ(run.levelLines.size(), 2u);
    EXPECT_EQ(linesNaming(run, c.key), 1);
    const std::string said = "\"" + std::string(c.key) + "\" was " + std::to_string(c.stored) + ",";
    EXPECT_TRUE(std::any_of(run.errors.begin(), run.errors.end(),
                            [&](const std::string& line) { return line.find(said) != std::string::npos; }))
        << "the repair reports the value as stored: " << said;
    const auto first = nlohmann::json::parse(run.levelLines[0]);
    const auto second = nlohmann::json::parse(run.levelLines[1]);
    if (c.firstLevel >= 0) {
      EXPECT_EQ(first[c.field], c.firstLevel) << run.levelLines[0];
      EXPECT_EQ(second[c.field], c.firstLevel + 1) << "the repaired level advances";
    } else {
      EXPECT_GE(first[c.field].get<int>(), 0) << run.levelLines[0];
      EXPECT_GE(second[c.field].get<int>(), 0) << run.levelLines[1];
    }
  }
}

}  // namespace
