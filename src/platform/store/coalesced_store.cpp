/*
 * Saves asked for between frameStart() and frameEnd() raise one flag, which write() lowers before
 * passing a single save on.
 */
#include "platform/store/coalesced_store.h"

namespace engine {

bool CoalescedStore::save() {
  if (!inFrame_) return write();
  asked_ = true;
  return true;
}

void CoalescedStore::frameStart(const Clock&) { inFrame_ = true; }

void CoalescedStore::frameEnd() {
  inFrame_ = false;
  if (asked_) write();
}

bool CoalescedStore::write() {
  asked_ = false;
  ++writes_;
  return store_.save();
}

}  // namespace engine
