/*
 * Answers name and tag queries from cached lists of object ids, built by one full walk per text
 * and scene load. Each query then returns the first listed object that is active at that moment.
 */
#include "flow/scene_lookups.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

template <class Match>
void collect(const engine::GameObject& object, const Match& match, std::vector<engine::ObjectId>& out) {
  if (match(object)) out.push_back(object.id());
  for (const engine::GameObject* child : object.children()) collect(*child, match, out);
}

}  // namespace

engine::GameObject* SceneLookups::find(const engine::World& world, std::string_view name) {
  return first(world, name, false);
}

engine::GameObject* SceneLookups::findWithTag(const engine::World& world, std::string_view tag) {
  return first(world, tag, true);
}

engine::GameObject* SceneLookups::first(const engine::World& world, std::string_view text, bool tag) {
  // Ids of the previous scene must go before any lookup, or they would answer for the new one.
  if (world.sceneLoads() != load_) {
    keys_.clear();
    load_ = world.sceneLoads();
  }
  for (engine::ObjectId id : lookUp(world, text, tag).objects) {
    // Ids are resolved anew on each call, so one that yields no object is skipped.
    engine::GameObject* object = world.get(id);
    if (object && object->activeInHierarchy()) return object;
  }
  return nullptr;
}

// An empty result is cached too: objects created after the first query for a text stay unfound
// until the next scene load. The returned reference holds only until keys_ next grows or is
// cleared.
SceneLookups::Key& SceneLookups::lookUp(const engine::World& world, std::string_view text, bool tag) {
  for (Key& key : keys_)
    if (key.tag == tag && key.text == text) return key;
  Key& key = keys_.emplace_back(Key{std::string(text), tag, {}});
  auto match = [&](const engine::GameObject& o) { return tag ? o.tag() == text : o.name() == text; };
  for (const engine::GameObject* root : world.roots())
    if (!root->isTemplate()) collect(*root, match, key.objects);
  return key;
}
