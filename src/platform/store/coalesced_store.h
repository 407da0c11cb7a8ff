#pragma once
// The store the game sees: saves coalesced to at most one write a frame.
//
// Rules
//  - Inside a frame, save() only marks the store; the frame's end writes once,
//    after every update, destruction and scene load of that frame. A press that
//    saves three times is on disk when its frame ends, and 20,000 pickups in a
//    level cost one write a frame, not one each.
//  - Outside a frame (start-up, scene loads the program makes at once, the exit)
//    save() writes at once.
//  - Each write is the wrapped store's save: every pending change, all or nothing.
//  - Reads and writes of values go straight to the wrapped store.

#include <string_view>

#include "platform/core/world.h"
#include "platform/store/store.h"

namespace engine {

class CoalescedStore final : public Store, public System {
 public:
  explicit CoalescedStore(Store& store) : store_(store) {}

  int getInt(std::string_view key, int defaultValue) const override { return store_.getInt(key, defaultValue); }
  void setInt(std::string_view key, int value) override { store_.setInt(key, value); }
  bool hasKey(std::string_view key) const override { return store_.hasKey(key); }
  std::optional<std::int64_t> beyondRange(std::string_view key) const override { return store_.beyondRange(key); }
  bool save() override;  // true when written, or to be written at the frame's end

  void frameStart(const Clock& clock) override;
  void frameEnd() override;  // the frame's one write, when anything asked for it

  int writes() const { return writes_; }  // saves passed to the wrapped store so far

 private:
  bool write();

  Store& store_;
  bool inFrame_ = false;
  bool asked_ = false;  // a save was asked for in this frame
  int writes_ = 0;
};

}  // namespace engine
