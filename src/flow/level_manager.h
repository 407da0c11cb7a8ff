#pragma once
// Chooses the layout for the stored level, places it at levelPosition and puts the
// rig on its spawn point, in the start step of the gameplay scene.
//
// Levels 1 to n play the n bundled layouts in order; every level past them plays
// a fresh layout built for its number, counted on as layout n, n + 1, ...: the
// layout of level L is always L - 1, so no layout comes back within a run.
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
  // Builds a layout's template for the level that plays it (the setting goes by the level).
  using LayoutBuilder = std::function<engine::GameObject&(engine::World&, int level)>;

  std::vector<LayoutBuilder> layouts;             // the bundled ones in index order; an empty builder places nothing
  LayoutBuilder freshLayout;                      // the layout of a level past them
  engine::Ref<engine::GameObject> levelPosition;  // where every layout is placed
  std::optional<int> onlyLayout;  // a designer's pick: this layout at every level (past the bundled: that fresh one)

  void start() override;
  void visitRefs(engine::RefVisitor& visit) override;

 private:
  void setLevelData();
  engine::GameObject* activateNewLevel(int level);
  int chooseLayout(int level) const;
  void putRigOnSpawn(engine::GameObject& layout);
};
