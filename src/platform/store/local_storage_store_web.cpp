/*
 * Keeps progress in memory and carries it to and from one local storage key as JSON text. The
 * constructor fills the memory store, gets and sets touch that alone, and save() writes the whole
 * map, using the pending set only to tell whether a write is due. Unreadable text goes through
 * setAside(), whose result decides whether later saves may touch the key.
 */
#include "platform/store/local_storage_store.h"

#include "platform/core/local_storage.h"
#include "platform/store/progress_json.h"
#include "platform/store/utc_stamp.h"

namespace engine {

LocalStorageStore::LocalStorageStore(Log& log, std::string key) : log_(log), key_(std::move(key)) { load(); }

LocalStorageStore::~LocalStorageStore() { save(); }

void LocalStorageStore::load() {
  const std::optional<std::string> stored = readLocalStorage(key_);
  if (!stored) return;
  ProgressValues read = readProgressJson(*stored);
  if (!read.problem.empty()) {
    setAside(*stored, read.problem);
    return;
  }
  // Through load(), not setInt(), so values just read are not pending and a run without changes
  // writes nothing.
  for (const auto& [key, value] : read.values) memory_.load(key, value);
}

void LocalStorageStore::setAside(const std::string& value, const std::string& why) {
  const std::string aside = key_ + ".corrupt-" + utcStamp();
  const std::string where = "progress store: local storage \"" + key_ + "\"";
  if (!writeLocalStorage(aside, value)) {
    log_.error(where + " is unreadable (" + why + ") and cannot be copied aside; progress will not be saved");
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

bool LocalStorageStore::save() {
  if (keepOff_) return false;
  if (memory_.pendingChanges().empty()) return true;
  if (!writeLocalStorage(key_, writeProgressJson(memory_.values()))) {
    log_.error("progress store: local storage \"" + key_ + "\" refused the save; it is tried again at the next one");
    return false;
  }
  // Only after the write succeeded, so a refused save leaves its changes pending.
  memory_.markSaved();
  return true;
}

}  // namespace engine
