#include "platform/ui/ui_draw_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace engine {

namespace {

constexpr float kGreyMix = 0.7f;   // how far a disabled colour goes towards its grey
constexpr float kGreyDim = 0.75f;  // and how much darker it gets
constexpr float kGreyAlpha = 0.85f;

// The control an object belongs to: its own Button, else its nearest parent's.
const Button* controlOf(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent())
    if (const Button* button = at->getComponent<Button>()) return button;
  return nullptr;
}

// The turns about z of a widget and of its parents up to the canvas, each about
// its own drawn centre; the identity for the usual upright widget.
Mat4 turnOf(const GameObject& object, Vec2 window) {
  Mat4 turn(1.0f);
  for (const GameObject* at = &object; at && !at->getComponent<Canvas>(); at = at->parent()) {
    const float angle = glm::eulerAngles(at->localRotation()).z;
    if (angle == 0.0f) continue;
    const Vec3 centre(drawnRect(*at, window).center(), 0.0f);
    turn = glm::translate(Mat4(1.0f), centre) * glm::rotate(Mat4(1.0f), angle, Vec3(0.0f, 0.0f, 1.0f)) *
           glm::translate(Mat4(1.0f), -centre) * turn;
  }
  return turn;
}

}  // namespace

Color UiDrawList::greyed(Color color) {
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  const Vec3 mixed = glm::mix(Vec3(color), Vec3(grey), kGreyMix) * kGreyDim;
  return {mixed, color.a * kGreyAlpha};
}

void UiDrawList::gather(const World& world, Vec2 window) {
  widgets_.clear();
  findCanvases(world, canvases_);
  walkUi(canvases_, window, [&](const UiVisit& visit) {
    const Image* image = visit.object.getComponent<Image>();
    const Text* text = visit.object.getComponent<Text>();
    if (image && !image->enabled()) image = nullptr;
    if (text && (!text->enabled() || text->text.empty())) text = nullptr;
    const Button* control = controlOf(visit.object);
    const bool disabled = control && !control->interactable;
    const bool pressed = control && !disabled && control->held;
    Rect rect = visit.rect;
    if (pressed) rect = {rect.min - Vec2(0.0f, kButtonLip), rect.max - Vec2(0.0f, kButtonLip)};
    const Color imageColor = image ? image->color : kClear;
    const Color textColor = text ? text->color : kClear;
    widgets_.push_back({&visit.object, image, text, rect, visit.canvas.rect(window).max, visit.zoom,
                        disabled ? greyed(imageColor) : imageColor, disabled ? greyed(textColor) : textColor,
                        visit.object.getComponent<Button>() != nullptr, disabled, pressed,
                        turnOf(visit.object, window)});
  });
}

const UiDraw* UiDrawList::find(const GameObject& object) const {
  for (const UiDraw& widget : widgets_)
    if (widget.object == &object) return &widget;
  return nullptr;
}

}  // namespace engine
