/*
 * Builds a small canvas that survives scene loads, then lets frame() toggle it and refresh its
 * text from a running count of frames and seconds.
 */
#include "platform/app/fps_label.h"

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

FpsLabel::FpsLabel(World& world) {
  world.batch([&] {
    GameObject& root = world.create("FpsCanvas");
    world.keepAcrossLoads(root);
    root.addComponent<Canvas>().sortOrder = kSortOrder;
    RectTransform::fullScreen(root);
    GameObject& label = world.create("FpsLabel", &root);
    RectTransform& place = RectTransform::at(label, {1.0f, 1.0f}, {-20.0f, -150.0f}, {220.0f, 48.0f});
    place.pivot = {1.0f, 1.0f};
    Text& text = label.addComponent<Text>();
    text.fontSize = 40.0f;
    text.horizontalAlign = HorizontalAlign::Right;
    text.text = "-- fps";
    root.setActive(false);
    root_ = &root;
    text_ = &text;
  });
}

void FpsLabel::frame(const Input& input, double frameSeconds) {
  const bool down = input.key(Key::F3);
  // Acts only on the frame the key goes down; holding F3 would otherwise flip the label every
  // frame.
  if (down && !wasDown_ && root_) root_->setActive(!root_->activeSelf());
  wasDown_ = down;
  ++frames_;
  seconds_ += frameSeconds;
  if (seconds_ < kRefreshSeconds) return;
  // Averages over the whole span: 30 frames in 0.5 s read "60 fps". Counting goes on while the
  // label is hidden, so it shows a recent figure when it appears.
  if (text_) text_->text = std::to_string(static_cast<int>(std::lround(frames_ / seconds_))) + " fps";
  frames_ = 0;
  seconds_ = 0.0;
}

bool FpsLabel::visible() const { return root_ && root_->activeInHierarchy(); }

}  // namespace engine
