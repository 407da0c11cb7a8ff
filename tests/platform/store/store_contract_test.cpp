/*
 * Runs the same tests on the memory store and the SQLite store through the Store interface, so
 * that code using either can rely on the same behaviour. The fixture builds a new store of the
 * tested type for each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

// What every store promises, whichever medium holds it.
template <class S>
struct StoreContract : ::testing::Test {
  // The folder and the log stand above made because make() uses them during construction.
  // Destruction runs in reverse, so the store closes before they go.
  TempDir dir;
  Log log;
  std::unique_ptr<Store> made = make();

  std::unique_ptr<Store> make() {
    if constexpr (std::is_same_v<S, SqliteStore>)
      return SqliteStore::open(dir / "progress.db", log);
    else
      return std::make_unique<MemoryStore>();
  }
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(StoreContract, Stores);

TYPED_TEST(StoreContract, ReadingAnAbsentKeyGivesTheDefaultAndWritesNothing) {
  Store& store = *this->made;
  EXPECT_EQ(store.getInt("Level", 1), 1);
  // A different default shows that the first read stored nothing: otherwise this would give 1.
  EXPECT_EQ(store.getInt("Level", 7), 7);
  EXPECT_FALSE(store.hasKey("Level"));
}

TYPED_TEST(StoreContract, AWriteIsReadBackBeforeAnySaveAndKeysAreCaseSensitive) {
  Store& store = *this->made;
  store.setInt("Cash", 0);
  store.setInt("Cash", -250);
  EXPECT_EQ(store.getInt("Cash", 100), -250);
  EXPECT_TRUE(store.hasKey("Cash"));
  EXPECT_FALSE(store.hasKey("cash"));
  EXPECT_TRUE(store.save());
  EXPECT_EQ(store.getInt("Cash", 100), -250);
}

}  // namespace
}  // namespace engine
