/*
 * Checks the static preference facade against a real SQLite file, so a passing test means that the
 * value is on disk under the expected key. The fixture opens the store in a temporary directory
 * and provides it to a world, after which the facade's static calls reach that store. Setters
 * change values that getters see at once, while rows reach the file when save runs; tests tell the
 * two apart by comparing getters with the rows read back through storedRows. The property table
 * drives the default and key tests, and a last test without a store checks the failure message.
 */
#include "hubs/player_pref_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/world.h"
#include "platform/store/sqlite_store.h"
#include "support/sqlite_file.h"
#include "support/temp_dir.h"

namespace {

using Rows = std::map<std::string, std::int64_t>;

// The facade over the program's real store, so tests can look at the file.
struct PlayerPrefManagerTest : ::testing::Test {
  // Members are built in this order and destroyed in reverse: the file path needs the directory,
  // the store needs the path and the log, and the world goes away before the store it refers to.
  TempDir dir;
  std::filesystem::path file = dir / "progress.db";
  engine::Log log;
  engine::Random random{1};
  std::unique_ptr<engine::SqliteStore> store = engine::SqliteStore::open(file, log);
  engine::World world{log, random};

  // The world gets a reference to the store; the fixture keeps the ownership. Dereferencing relies
  // on open having returned a store.
  PlayerPrefManagerTest() { world.provide<engine::Store>(*store); }
};

struct Property {
  const char* key;
  int defaultValue;
  std::function<int()> get;
  std::function<void(int)> set;
};

// The accessor name and the stored key are separate arguments because they can differ:
// PowerUpLevel is kept under "GunLevel".
#define PROPERTY(name, key, fallback) \
  Property { key, fallback, &PlayerPrefManager::get##name, &PlayerPrefManager::set##name }

const Property kProperties[] = {
    PROPERTY(Level, "Level", 1),
    PROPERTY(Cash, "Cash", 100),
    PROPERTY(Diamond, "Diamond", 10),
    PROPERTY(Gift, "Gift", 0),
    PROPERTY(PowerUpLevel, "GunLevel", 0),
    PROPERTY(CurrentGun, "CurrentGun", 1),
    PROPERTY(LastNewGun, "LastNewGun", 1),
    PROPERTY(CurrentGift, "CurrentGift", 0),
    PROPERTY(CurrentGiftTurns, "CurrentGiftTurns", 0),
    PROPERTY(AddGun, "AddGun", 0),
    PROPERTY(Tutorial, "Tutorial", 0),
    PROPERTY(MergeTutorial, "MergeTutorial", 0),
    PROPERTY(Sound, "Sound", 1),
    PROPERTY(Vibration, "Vibration", 1),
};

#undef PROPERTY

TEST_F(PlayerPrefManagerTest, AFreshStoreReadsEveryDefaultAndReadingWritesNothing) {
  for (const Property& p : kProperties) EXPECT_EQ(p.get(), p.defaultValue) << p.key;
  for (int cell = 0; cell <= 12; ++cell) EXPECT_EQ(PlayerPrefManager::getMyValue(cell), 0) << cell;
  for (int gun = 1; gun <= 10; ++gun) {
    EXPECT_EQ(PlayerPrefManager::getGunDamageFireRate(gun), 0) << gun;
    EXPECT_EQ(PlayerPrefManager::getGunRange(gun), 0) << gun;
  }
  // With no writes pending, save still reports success and the file stays without rows, so a
  // default comes from the read and is not stored by it.
  EXPECT_TRUE(PlayerPrefManager::save());
  EXPECT_TRUE(storedRows(file).empty());
}

TEST_F(PlayerPrefManagerTest, EveryPropertyIsStoredUnderItsOwnKey) {
  for (const Property& p : kProperties) {
    SCOPED_TRACE(p.key);
    // An offset from the default exposes a getter that ignores the store: Cash is set to 107,
    // where its default is 100.
    p.set(p.defaultValue + 7);
    EXPECT_EQ(p.get(), p.defaultValue + 7) << "read back before any save";
    EXPECT_TRUE(PlayerPrefManager::save());
    EXPECT_EQ(storedRows(file).at(p.key), p.defaultValue + 7);
  }
  EXPECT_EQ(storedRows(file).count("PowerUpLevel"), 0u);
}

// The three properties have non-zero defaults (1, 1 and 100), so a getter that took 0 for a
// missing value would return one of those instead.
TEST_F(PlayerPrefManagerTest, ZeroIsAValueNotTheDefault) {
  PlayerPrefManager::setSound(0);
  PlayerPrefManager::setVibration(0);
  PlayerPrefManager::setCash(0);
  EXPECT_EQ(PlayerPrefManager::getSound(), 0);
  EXPECT_EQ(PlayerPrefManager::getVibration(), 0);
  EXPECT_EQ(PlayerPrefManager::getCash(), 0);
}

TEST_F(PlayerPrefManagerTest, OneSaveAlsoWritesEarlierUnsavedWritesOfOtherKeys) {
  PlayerPrefManager::setTutorial(1);
  PlayerPrefManager::setCurrentGun(3);
  EXPECT_TRUE(storedRows(file).empty()) << "setters never save";
  PlayerPrefManager::setLevel(2);
  PlayerPrefManager::save();
  // Comparing the whole map also proves that no other key was written.
  EXPECT_EQ(storedRows(file), (Rows{{"CurrentGun", 3}, {"Level", 2}, {"Tutorial", 1}}));
}

TEST_F(PlayerPrefManagerTest, IndexKeysAreBuiltInPlainDecimal) {
  EXPECT_EQ(PlayerPrefManager::myValueKey(11), "My Value 11");
  EXPECT_EQ(PlayerPrefManager::myValueKey(0), "My Value 0");
  EXPECT_EQ(PlayerPrefManager::gunDamageFireRateKey(2), "Gun 2 DF");
  EXPECT_EQ(PlayerPrefManager::gunRangeKey(10), "Gun 10 R");

  PlayerPrefManager::setMyValue(12, 4);
  PlayerPrefManager::setGunDamageFireRate(2, 5);
  PlayerPrefManager::setGunRange(2, 6);
  PlayerPrefManager::save();
  EXPECT_EQ(storedRows(file), (Rows{{"Gun 2 DF", 5}, {"Gun 2 R", 6}, {"My Value 12", 4}}));
  EXPECT_EQ(PlayerPrefManager::getGunRange(3), 0) << "another gun keeps its own levels";
}

// The expected text is a regular expression matched against what the dying process prints to
// standard error. The world here exists but has no store provided.
TEST(PlayerPrefManagerDeathTest, UsingTheFacadeWithoutAStoreStopsWithTheFix) {
  engine::Log log;
  engine::Random random{1};
  engine::World world{log, random};
  EXPECT_DEATH(PlayerPrefManager::getLevel(), "world.provide<engine::Store>");
}

}  // namespace
