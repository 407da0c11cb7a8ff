/*
 * Resolves the part renderers of the models once in start() and rewrites their materials in
 * update(). A model's number, 0 to 3, ties together its design entry, index, set list and cached
 * parts. A cached part pairs a renderer with a pointer to the Materials member that suits it, so
 * update() needs no name lookups.
 */
#include "rig/material_changer.h"

#include <string>
#include <string_view>

#include "platform/core/world.h"

namespace {

struct ModelDesign {
  const char* name;
  std::initializer_list<const char*> parts;
};

// The order must match the lists in index() and sets(): entry 0 goes with the first index and the
// first set list.
const ModelDesign kDesigns[] = {
    {"Disert Egal 50 CAL", {"MainBody", "RELODER", "PART", "PART2", "PART3", "PART4", "MAG"}},
    {"Glock G22", {"MainBody", "PART", "PART2", "PART3", "PART4", "RELODER", "MAG"}},
    {"S & W 357", {"MainBody", "Chamber", "PART", "PART2", "PART3", "PART4", "PART5"}},
    {"S & W 500", {"MainBody", "Chamber", "PART", "PART2", "PART3", "PART4", "PART5"}},
};

// The set's material that dresses the part of that name.
engine::Material Materials::*materialFor(std::string_view part) {
  // Names that match neither test, such as "PART3", fall through to the parts material.
  if (part == "MainBody") return &Materials::mainBody;
  if (part == "RELODER" || part == "MAG" || part == "Chamber") return &Materials::magazineAndReloaderOrChamber;
  return &Materials::parts;
}

// The object of that name in the scene, active or not, depth first from the roots.
engine::GameObject* findAnywhere(const engine::GameObject& object, std::string_view name) {
  // The walk uses const pointers; the cast gives the caller an object it can change.
  if (object.name() == name) return const_cast<engine::GameObject*>(&object);
  for (const engine::GameObject* child : object.children())
    if (engine::GameObject* found = findAnywhere(*child, name)) return found;
  return nullptr;
}

engine::GameObject* findInScene(const engine::World& world, std::string_view name) {
  // Template roots are passed over, so a template of the same name is not dressed in place of the
  // scene's model.
  for (const engine::GameObject* root : world.roots())
    if (!root->isTemplate())
      if (engine::GameObject* found = findAnywhere(*root, name)) return found;
  return nullptr;
}

}  // namespace

void MaterialChanger::start() {
  for (int m = 0; m < kModels; ++m) models_[m] = findModel(m);
}

void MaterialChanger::update() {
  for (int m = 0; m < kModels; ++m) {
    const int chosen = index(m);
    // Index 3 needs at least three sets and takes sets(m)[2]. Testing on each update lets a
    // changed index take effect without another search.
    if (chosen < 1 || chosen > 4 || sets(m).size() < static_cast<std::size_t>(chosen)) continue;
    const Materials& set = sets(m)[static_cast<std::size_t>(chosen - 1)];
    for (const Part& part : models_[m].parts)
      if (engine::MeshRenderer* renderer = part.renderer.get()) renderer->material = set.*part.material;
  }
}

int MaterialChanger::index(int model) const {
  const int indexes[kModels] = {desertEagleTextureIndex, glockG22TexturesIndex, sAndW357TextureIndex,
                                sAndW500TextureIndex};
  return indexes[model];
}

const std::vector<Materials>& MaterialChanger::sets(int model) const {
  const std::vector<Materials>* lists[kModels] = {&desertEagleMaterials, &glockG22Materials, &sAndW357Materials,
                                                  &sAndW500Materials};
  return *lists[model];
}

MaterialChanger::Model MaterialChanger::findModel(int model) {
  const ModelDesign& design = kDesigns[model];
  Model found;
  engine::GameObject* root = findInScene(world(), design.name);
  // The empty Model returned has no parts, so update() changes nothing for it.
  if (!root) {
    world().log().error(std::string("MaterialChanger: no gun model named \"") + design.name + "\" in the scene");
    return found;
  }
  const int chosen = index(model);
  if (chosen >= 1 && chosen <= 4 && sets(model).size() < static_cast<std::size_t>(chosen))
    world().log().error(std::string("MaterialChanger: \"") + design.name + "\" has " +
                        std::to_string(sets(model).size()) + " material sets; its index selects set " +
                        std::to_string(chosen) + ", so it keeps its materials");
  // A part that is absent or has no renderer is left out without a log entry.
  for (const char* name : design.parts)
    if (engine::GameObject* part = root->findChild(name))
      if (engine::MeshRenderer* renderer = part->getComponent<engine::MeshRenderer>())
        found.parts.push_back({renderer, materialFor(name)});
  return found;
}
