#pragma once
// Dresses four gun models in one of their material sets, chosen at design time
// by a texture index from 1 to 4 per model.
//
// On its first frame it finds each model by its scene object name (active or
// not) and, under it, the named parts; every frame it gives each part of a model
// whose index is 1 to 4 the material of set index − 1 that fits the part:
//   "MainBody"                  MainBody
//   "RELODER", "MAG", "Chamber" MagAndReloderOrChamber
//   "PART" … "PART5"            Parts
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
  engine::Material MainBody;
  engine::Material MagAndReloderOrChamber;
  engine::Material Parts;
};

class MaterialChanger : public engine::Behaviour<MaterialChanger> {
 public:
  int DisertEgalTextureIndex = 1;  // 1 to 4
  int GlockG22TexturesIndex = 1;
  int SAndW357TextureIndex = 1;
  int SAndW500TextureIndex = 1;
  std::vector<Materials> DisertEgalMaterials;
  std::vector<Materials> GlockG22Materials;
  std::vector<Materials> SAndW357Materials;
  std::vector<Materials> SAndW500Materials;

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
