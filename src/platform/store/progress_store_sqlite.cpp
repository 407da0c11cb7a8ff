// The native progress store: <data-dir>/progress.db.

#include "platform/store/memory_store.h"
#include "platform/store/progress_store.h"
#include "platform/store/sqlite_store.h"

namespace engine {

// open() has logged the reason when it gives null; the memory store's save() then returns true
// although nothing outlives the run.
std::unique_ptr<Store> openProgressStore(const std::filesystem::path& dataDir, Log& log) {
  if (std::unique_ptr<Store> file = SqliteStore::open(dataDir / "progress.db", log)) return file;
  return std::make_unique<MemoryStore>();
}

}  // namespace engine
