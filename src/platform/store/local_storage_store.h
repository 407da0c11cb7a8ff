#pragma once
// The browser's store: the page's local storage, one JSON object of integers
// under one key ("trackfire.progress"), e.g. {"Level":3,"GunLevel":2}.
//
// Rules
//  - Opening reads the object into memory; reads and writes then touch memory only.
//  - save() writes the whole object with one setItem, so the stored value is
//    always the state of one completed save.
//  - A key whose value is not an integer is left out with one error line, and
//    starts again from its default; the other keys load as stored.
//  - A value that is not such an object (broken JSON, another type) is copied to
//    "<key>.corrupt-<time>" untouched, one error line is logged, and the store starts empty. Where it cannot be copied,
//    the store keeps to memory and never overwrites it.
//  - Integers outside the 32-bit range load clamped to it.
//  - A refused save (full storage, a private window) is logged once, and once
//    again when a save works after it; each save tries again.
//  - Two tabs share the one object: a tab takes in what another stored when the
//    browser's "storage" event says so, and again just before it writes, so each
//    writes only its own changes over the other's progress, never its old values.
//  - Pending changes are saved when the store is destroyed; the page also saves
//    when it is hidden or closed, since a closing tab runs no destructor.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/store.h"

namespace engine {

class LocalStorageStore final : public Store {
 public:
  static constexpr const char* kKey = "trackfire.progress";

  explicit LocalStorageStore(Log& log, std::string key = kKey);  // reads the stored object
  ~LocalStorageStore() override;
  LocalStorageStore(const LocalStorageStore&) = delete;
  LocalStorageStore& operator=(const LocalStorageStore&) = delete;

  int getInt(std::string_view key, int defaultValue) const override;
  void setInt(std::string_view key, int value) override;
  bool hasKey(std::string_view key) const override;
  bool save() override;
  void takeInOtherTabs();  // reads what another tab stored; this tab's unsaved changes stand over it

 private:
  void load();
  void setAside(const std::string& value, const std::string& why);

  Log& log_;
  const std::string key_;
  MemoryStore memory_;
  bool keepOff_ = false;
  bool refusing_ =
      false;  // the last save was refused  // the stored value could not be copied aside: never overwrite it
};

}  // namespace engine
