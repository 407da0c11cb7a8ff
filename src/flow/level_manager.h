#pragma once
// Chooses the layout for the stored level, places it at levelPosition and puts the
// rig on its spawn point, in the start step of the gameplay scene.
//
// levels 1 to n - 2 play layouts 0 to n - 3 in order; from level n - 1 on each
// load draws a layout from index 4 up to n - 1, so the first four layouts are
// only ever met in order.
//
// Only the chosen layout is built, as a template, then brought to life where it
// stands: a load never pays for the layouts it does not play, nor for a copy.

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class LevelManager : public engine::Behaviour<LevelManager> {
 public:
  static constexpr int kFirstDrawnLayout = 4;

  using LayoutBuilder = std::function<engine::GameObject&(engine::World&)>;  // builds a layout's template

  std::vector<LayoutBuilder> layouts;             // in index order; an empty builder places nothing
  engine::Ref<engine::GameObject> levelPosition;  // where every layout is placed
  std::optional<int> onlyLayout;                  // a designer's pick: this layout at every level

  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void setLevelData();
  engine::GameObject* activateNewLevel();
  int chooseLayout(int level) const;
  void putRigOnSpawn(engine::GameObject& layout);
};
