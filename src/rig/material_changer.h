#pragma once
// Dresses four gun models in one of their material sets, chosen at design time
// by a texture index from 1 to 4 per model.
//
// On its first frame it finds each model by its scene object name (active or
// not) and, under it, the named parts; every frame it gives each part of a model
// whose index is 1 to 4 the material of set index − 1 that fits the part:
//   "MainBody"                  mainBody
//   "RELODER", "MAG", "Chamber" magazineAndReloaderOrChamber
//   "PART" … "PART5"            parts
// Another index changes nothing. A model that is missing, or whose list holds
// fewer sets than its index selects, is left as it is and logged once.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"

// One material set of a gun model.
struct Materials {
  engine::Material mainBody;
  engine::Material magazineAndReloaderOrChamber;
  engine::Material parts;
};

class MaterialChanger : public engine::Behaviour<MaterialChanger> {
 public:
  int desertEagleTextureIndex = 1;  // 1 to 4
  int glockG22TexturesIndex = 1;
  int sAndW357TextureIndex = 1;
  int sAndW500TextureIndex = 1;
  std::vector<Materials> desertEagleMaterials;
  std::vector<Materials> glockG22Materials;
  std::vector<Materials> sAndW357Materials;
  std::vector<Materials> sAndW500Materials;

  void start() override;
  void update() override;

 private:
  struct Part {
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Material Materials::*material;
  };
  struct Model {
    std::vector<Part> parts;
  };
  static constexpr int kModels = 4;

  int index(int model) const;
  const std::vector<Materials>& sets(int model) const;
  Model findModel(int model);
  Model models_[kModels];
};
