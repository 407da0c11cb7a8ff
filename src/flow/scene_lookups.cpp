/*
 * Answers name and tag searches from lists that are filled by one walk of the hierarchy per key
 * and dropped when the world's load count changes. Objects created, renamed or retagged after that
 * walk are not picked up until then, so callers recheck what may have changed.
 */
#include "flow/scene_lookups.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

template <class Match>
void collect(engine::GameObject& object, const Match& match, SceneLookups::Objects& out) {
  if (match(object)) out.emplace_back(object);
  for (engine::GameObject* child : object.children()) collect(*child, match, out);
}

}  // namespace

engine::GameObject* SceneLookups::find(const engine::World& world, std::string_view name) {
  return first(world, name, false);
}

engine::GameObject* SceneLookups::findWithTag(const engine::World& world, std::string_view tag) {
  return first(world, tag, true);
}

const SceneLookups::Objects& SceneLookups::tagged(const engine::World& world, std::string_view tag) {
  return lookUp(world, tag, true).objects;
}

engine::GameObject* SceneLookups::first(const engine::World& world, std::string_view text, bool tag) {
  for (const engine::Ref<engine::GameObject>& ref : lookUp(world, text, tag).objects) {
    engine::GameObject* object = ref.get();
    // Activity is tested on every call because the list also holds inactive objects.
    if (object && object->activeInHierarchy()) return object;
  }
  return nullptr;
}

SceneLookups::Key& SceneLookups::lookUp(const engine::World& world, std::string_view text, bool tag) {
  if (world.sceneLoads() != load_) {
    keys_.clear();
    load_ = world.sceneLoads();
  }
  // The search resumes after the last hit, so lookups repeated in the same order match at the
  // first try. next_ never exceeds the size, so one subtraction wraps it: with 3 keys, 3 becomes
  // 0.
  for (std::size_t searched = 0; searched < keys_.size(); ++searched) {
    std::size_t k = next_ + searched;
    if (k >= keys_.size()) k -= keys_.size();
    if (keys_[k].tag == tag && keys_[k].text == text) {
      next_ = k + 1;
      return keys_[k];
    }
  }
  Key& key = keys_.emplace_back(Key{std::string(text), tag, {}});
  auto match = [&](const engine::GameObject& o) { return tag ? o.tag() == text : o.name() == text; };
  for (engine::GameObject* root : world.roots())
    if (!root->isTemplate()) collect(*root, match, key.objects);
  next_ = keys_.size();
  return key;
}
