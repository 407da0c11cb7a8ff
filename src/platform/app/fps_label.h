#pragma once
// The frame-rate label of the window: F3 shows and hides "NN fps" at the top
// right, under the row of currency bars the screens keep there (clear of their
// icons), over every screen and across scene loads. It is a UI canvas of its
// own, drawn by the renderer like any other.

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace engine {

class FpsLabel {
 public:
  static constexpr int kSortOrder = 1000;         // over the game's canvases
  static constexpr double kRefreshSeconds = 0.5;  // the figure is the rate over this span

  explicit FpsLabel(World& world);
  void frame(const Input& input, double frameSeconds);  // F3 toggles; the figure follows the frames
  bool visible() const;

 private:
  Ref<GameObject> root_;
  Ref<Text> text_;
  bool wasDown_ = false;
  int frames_ = 0;
  double seconds_ = 0.0;
};

}  // namespace engine
