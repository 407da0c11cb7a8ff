/*
 * Turns the pointer's state into at most one Button press a frame. Going down stores the Button
 * found in downOn_; going up looks again and presses only if it finds that same one. Each lookup
 * gathers the canvases afresh and walks them back to front. The pressed look goes through hold(),
 * so one Button at most is marked.
 */
#include "platform/ui/ui_clicks.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_walk.h"

namespace engine {

namespace {

bool catchesPointer(const GameObject& object) {
  if (object.getComponent<Button>()) return true;
  const Image* image = object.getComponent<Image>();
  return image && image->enabled() && image->raycastTarget;
}

// Later hits overwrite earlier ones: a panel image drawn over a button becomes the target even
// though it has no Button itself.
const GameObject* topTarget(const std::vector<const Canvas*>& canvases, Vec2 pixel, Vec2 window) {
  const GameObject* top = nullptr;
  walkUi(canvases, window, [&](const UiVisit& widget) {
    const Rect onScreen{widget.rect.min * widget.scale, widget.rect.max * widget.scale};
    if (onScreen.contains(pixel) && catchesPointer(widget.object)) top = &widget.object;
  });
  return top;
}

}  // namespace

Button* UiClicks::buttonAt(Vec2 pixel, Vec2 window) {
  findCanvases(world_, canvases_);
  const GameObject* top = topTarget(canvases_, pixel, window);
  Button* button = top ? top->getComponentInParent<Button>() : nullptr;
  return button && button->pressable() ? button : nullptr;
}

void UiClicks::frameStart(const Clock&) {
  const Vec2 window(static_cast<float>(input_.screenWidth()), static_cast<float>(input_.screenHeight()));
  // Handled before the release, so a down and up within one frame still count as a click. Going
  // down on empty space clears downOn_.
  if (input_.mouseButtonDown()) downOn_ = buttonAt(input_.mousePosition(), window);
  if (input_.mouseButtonUp()) {
    hold(nullptr);
    Button* released = buttonAt(input_.mousePosition(), window);
    if (released && released == downOn_.get() && released->press()) ++clicks_;
    downOn_.reset();
    return;
  }
  // A control that can no longer be pressed is not under the finger: no walk of the UI needed.
  const bool over = input_.mouseButton() && downOn_ && downOn_->pressable() &&
                    buttonAt(input_.mousePosition(), window) == downOn_.get();
  hold(over ? downOn_.get() : nullptr);
}

void UiClicks::hold(Button* button) {
  if (held_.get() == button) return;
  if (Button* old = held_.get()) old->held = false;
  held_ = button;
  if (button) button->held = true;
}

const GameObject* pointerTargetAt(const World& world, Vec2 pixel, Vec2 window) {
  std::vector<const Canvas*> canvases;
  findCanvases(world, canvases);
  return topTarget(canvases, pixel, window);
}

Vec2 widgetCentre(const GameObject& widget, Vec2 window) {
  // Layout is in reference pixels: a centre of (100, 50) at scale factor 2 gives (200, 100).
  const Canvas* canvas = widget.getComponentInParent<Canvas>();
  if (!canvas) return Vec2(0.0f);
  return drawnRect(widget, window).center() * canvas->scaleFactor(window);
}

}  // namespace engine
