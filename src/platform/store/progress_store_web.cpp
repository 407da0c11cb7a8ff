// The browser's progress store: the page's local storage.

#include "platform/store/local_storage_store.h"
#include "platform/store/progress_store.h"

namespace engine {

std::unique_ptr<Store> openProgressStore(const std::filesystem::path&, Log& log) {
  return std::make_unique<LocalStorageStore>(log);
}

}  // namespace engine
