/*
 * Checks that the gun models wear the material set chosen by their index, frame after frame, and
 * that unusable indices or missing models leave colours alone. The fixture builds a gun holder,
 * fills the four material lists with numbered colours and gives the four indices the same value. A
 * test then runs frames and reads colours back from the mesh renderers, where the numbers tell
 * which set and slot was applied.
 */
#include "rig/material_changer.h"

#include <string>
#include <vector>

#include "scenes/prefabs/gun_holder.h"
#include "support/game_test.h"

namespace {

// Four sets whose materials all differ: set s colours its three slots s.1, s.2, s.3.
std::vector<Materials> numberedSets(int count) {
  std::vector<Materials> sets;
  for (int s = 0; s < count; ++s) {
    Materials set;
    // Red holds the set number and green the slot, so a part coloured {2, 0.2, 0, 1} wears the
    // magazine slot of set 2.
    const float f = static_cast<float>(s);
    set.mainBody.color = {f, 0.1f, 0.0f, 1.0f};
    set.magazineAndReloaderOrChamber.color = {f, 0.2f, 0.0f, 1.0f};
    set.parts.color = {f, 0.3f, 0.0f, 1.0f};
    sets.push_back(set);
  }
  return sets;
}

class MaterialChangerTest : public GameTest {
 protected:
  // `index` counts from one while the lists count from zero: index 3 picks set 2. `sets` is the
  // length given to the four lists, and 0 leaves them empty.
  MaterialChanger& makeHolder(int index, int sets) {
    MaterialChanger* changer = nullptr;
    build([&] {
      GunHolder holder = buildGunHolder(world, nullptr);
      changer = holder.root.getComponent<MaterialChanger>();
      for (auto* list : {&changer->desertEagleMaterials, &changer->glockG22Materials, &changer->sAndW357Materials,
                         &changer->sAndW500Materials})
        *list = numberedSets(sets);
      changer->desertEagleTextureIndex = changer->glockG22TexturesIndex = changer->sAndW357TextureIndex =
          changer->sAndW500TextureIndex = index;
    });
    return *changer;
  }
  engine::Vec4 colorOf(const char* model, const char* part) const {
    // Builds a path such as "Gun 2/Glock G22/MAG" below the holder and reads the renderer's
    // present colour, not the one stored in the list.
    return world.find("GunHolder")
        ->findChild(std::string("Gun ") + gunOf(model) + "/" + model + "/" + part)
        ->getComponent<engine::MeshRenderer>()
        ->material.color;
  }
  static std::string gunOf(const std::string& model) {
    const char* models[] = {"Disert Egal 50 CAL", "Glock G22", "S & W 357", "S & W 500"};
    for (int g = 0; g < 4; ++g)
      if (model == models[g]) return std::to_string(g + 1);
    return "?";
  }
};

TEST_F(MaterialChangerTest, EachNamedPartOfEveryModelWearsItsSlotOfTheChosenSet) {
  struct Case {
    const char* model;
    std::vector<std::string> bodies, mags, parts;
  };
  const Case cases[] = {
      {"Disert Egal 50 CAL", {"MainBody"}, {"RELODER", "MAG"}, {"PART", "PART2", "PART3", "PART4"}},
      {"Glock G22", {"MainBody"}, {"RELODER", "MAG"}, {"PART", "PART2", "PART3", "PART4"}},
      {"S & W 357", {"MainBody"}, {"Chamber"}, {"PART", "PART2", "PART3", "PART4", "PART5"}},
      {"S & W 500", {"MainBody"}, {"Chamber"}, {"PART", "PART2", "PART3", "PART4", "PART5"}},
  };
  // Index 3 selects set 2, which is why the expected red is 2 throughout.
  makeHolder(3, 4);
  frame();
  for (const Case& c : cases) {
    for (const auto& p : c.bodies) EXPECT_EQ(colorOf(c.model, p.c_str()), engine::Vec4(2, 0.1f, 0, 1)) << c.model << p;
    for (const auto& p : c.mags) EXPECT_EQ(colorOf(c.model, p.c_str()), engine::Vec4(2, 0.2f, 0, 1)) << c.model << p;
    for (const auto& p : c.parts) EXPECT_EQ(colorOf(c.model, p.c_str()), engine::Vec4(2, 0.3f, 0, 1)) << c.model << p;
  }
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(MaterialChangerTest, TheChosenSetIsReappliedEveryFrameAlsoToHiddenModels) {
  MaterialChanger& changer = makeHolder(1, 4);
  frame();
  // Hidden before its index changes, so the new colour can only have been applied while the model
  // was inactive.
  world.find("GunHolder")->findChild("Gun 2/Glock G22")->setActive(false);
  changer.glockG22TexturesIndex = 4;
  frame();
  EXPECT_EQ(colorOf("Glock G22", "MainBody"), engine::Vec4(3, 0.1f, 0, 1));
  EXPECT_EQ(colorOf("Disert Egal 50 CAL", "MAG"), engine::Vec4(0, 0.2f, 0, 1));
  // Recolours one part by hand without touching the index; the next frame puts the set's colour
  // back, so the work does not wait for an index change.
  world.find("GunHolder")
      ->findChild("Gun 1/Disert Egal 50 CAL/MAG")
      ->getComponent<engine::MeshRenderer>()
      ->material.color = {9, 9, 9, 1};
  frame();
  EXPECT_EQ(colorOf("Disert Egal 50 CAL", "MAG"), engine::Vec4(0, 0.2f, 0, 1));

  changer.glockG22TexturesIndex = 5;  // past the list: left as it is
  frame();
  EXPECT_EQ(colorOf("Glock G22", "MainBody"), engine::Vec4(3, 0.1f, 0, 1));
}

TEST_F(MaterialChangerTest, AnIndexOutsideOneToFourOrPastTheListChangesNothing) {
  struct Case {
    int index, sets, errors;
  };
  // An index outside 1 to 4 is ignored silently. An index within it but past the list, such as 3
  // with two sets or 1 with none, logs four errors, and the wait of several frames shows that they
  // are not repeated.
  const Case cases[] = {{0, 4, 0}, {5, 4, 0}, {-1, 4, 0}, {3, 2, 4}, {1, 0, 4}};
  for (const Case& c : cases) {
    log.clear();
    makeHolder(c.index, c.sets);
    const engine::Vec4 before = colorOf("S & W 357", "Chamber");
    advance(0.1f);
    EXPECT_EQ(colorOf("S & W 357", "Chamber"), before) << "index " << c.index;
    EXPECT_EQ(log.count(engine::LogLevel::Error), c.errors) << "index " << c.index << ", one per model";
    // The holder is found by name, so the old one must go before the next case builds another.
    world.destroyAll();
  }
}

TEST_F(MaterialChangerTest, AMissingModelIsLoggedAndTheOthersAreStillDressed) {
  makeHolder(2, 4);
  // Renamed before the frame runs, so the search by name finds three of the four models.
  world.find("GunHolder")->findChild("Gun 4/S & W 500")->setName("renamed");
  frame();
  EXPECT_TRUE(log.contains("MaterialChanger: no gun model named \"S & W 500\" in the scene"));
  EXPECT_EQ(colorOf("S & W 357", "MainBody"), engine::Vec4(1, 0.1f, 0, 1));
}

}  // namespace
