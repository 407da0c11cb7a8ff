/*
 * Keeps progress in a MemoryStore filled from one local storage entry, and writes that entry back
 * whole. The constructor loads it, then registers a page listener whose calls come back through
 * trackfireStoredElsewhere() to takeInOtherTabs(). save() runs the same merge before it writes.
 * Once keepOff_ is set, because an unreadable value could not be copied, both return without
 * touching the entry.
 */
#include "platform/store/local_storage_store.h"

#include <map>
#include <optional>

#include <emscripten.h>

#include "platform/core/local_storage.h"
#include "platform/store/progress_json.h"
#include "platform/store/utc_stamp.h"

namespace engine {

namespace {

// The page tells the player, once, that nothing they win will outlive the page.
EM_JS(void, tellPageSavesRefused, (), {
  if (typeof Module.onSavesRefused == "function") Module.onSavesRefused();
});

// Another tab of the game wrote the stored object: this one takes it in at once.
EM_JS(void, listenForOtherTabs, (void* store, const char* key), {
  var name = UTF8ToString(key);
  addEventListener(
      "storage", function(event) {
        // The browser sends this event to the other tabs, not to the one that wrote. Clearing the
        // whole storage sends a null key, which does not match, so the values in memory stay.
        if (event.key == name) _trackfireStoredElsewhere(store);
      });
});

}  // namespace

LocalStorageStore::LocalStorageStore(Log& log, std::string key) : log_(log), key_(std::move(key)) {
  load();
  listenForOtherTabs(this, key_.c_str());
}

LocalStorageStore::~LocalStorageStore() { save(); }

void LocalStorageStore::load() {
  const std::optional<std::string> stored = readLocalStorage(key_);
  if (!stored) return;
  ProgressValues read = readProgressJson(*stored);
  if (!read.problem.empty()) {
    setAside(*stored, read.problem);
    return;
  }
  // load() does not mark the values as pending, so opening the store causes no write by itself.
  for (const auto& [key, value] : read.values) memory_.load(key, value);
  const std::string where = "progress store: local storage \"" + key_ + "\": ";
  for (const std::string& why : read.rejected) log_.error(where + why + "; it starts again from its default");
}

void LocalStorageStore::setAside(const std::string& value, const std::string& why) {
  const std::string aside = key_ + ".corrupt-" + utcStamp();
  const std::string where = "progress store: local storage \"" + key_ + "\"";
  if (!writeLocalStorage(aside, value)) {
    log_.error(where + " is unreadable (" + why + ") and cannot be copied aside; progress will not be saved");
    // The unreadable original is still under key_, so save() has to return before it writes there.
    keepOff_ = true;
    return;
  }
  log_.error(where + " is unreadable (" + why + "); copied it to \"" + aside + "\" and started fresh");
}

int LocalStorageStore::getInt(std::string_view key, int defaultValue) const {
  return memory_.getInt(key, defaultValue);
}

void LocalStorageStore::setInt(std::string_view key, int value) { memory_.setInt(key, value); }

bool LocalStorageStore::hasKey(std::string_view key) const { return memory_.hasKey(key); }

// What another tab stored stands, but for the keys this tab changed since its last save.
void LocalStorageStore::takeInOtherTabs() {
  if (keepOff_) return;
  const std::optional<std::string> stored = readLocalStorage(key_);
  if (!stored) return;
  const ProgressValues read = readProgressJson(*stored);
  if (!read.problem.empty()) return;
  std::map<std::string, int, std::less<>> mine;
  // Pending keys win: with Level 4 pending here and {"GunLevel":2,"Level":3} stored, memory ends
  // with GunLevel 2 and Level 4. Keys absent from the stored object keep their value in memory.
  for (const auto& [key, value] : memory_.pendingChanges()) mine.emplace(key, value);
  for (const auto& [key, value] : read.values)
    if (!mine.contains(key)) memory_.load(key, value);
}

bool LocalStorageStore::save() {
  if (keepOff_) return false;
  if (memory_.pendingChanges().empty()) return true;
  takeInOtherTabs();
  const std::string where = "progress store: local storage \"" + key_ + "\"";
  if (!writeLocalStorage(key_, writeProgressJson(memory_.values()))) {
    if (!refusing_) {
      log_.error(where + " refused the save; it is tried again at every save");
      tellPageSavesRefused();
    }
    refusing_ = true;
    return false;
  }
  if (refusing_) log_.info(where + " takes saves again");
  refusing_ = false;
  // Reached only after a successful write: a refused save leaves its changes pending for the next
  // try.
  memory_.markSaved();
  return true;
}

}  // namespace engine

// Called by the page's "storage" listener: another tab of the game saved.
extern "C" EMSCRIPTEN_KEEPALIVE void trackfireStoredElsewhere(void* store) {
  // The pointer is the `this` that the constructor gave to listenForOtherTabs().
  static_cast<engine::LocalStorageStore*>(store)->takeInOtherTabs();
}
