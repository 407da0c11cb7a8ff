/*
 * Creates the objects of a screen and returns the part a scene builder goes on to set up. Canvases
 * and panels fill their space and come back as objects to hang children on; images, labels and
 * buttons go through widget(), which sets the rectangle from a UiPlace, and come back as
 * components. A caller that needs the object behind a widget asks the component for it.
 */
#include "scenes/prefabs/ui_builder.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

// The name is moved into the new object. The caller adds the component that makes the rectangle
// visible.
engine::GameObject& widget(engine::World& world, engine::GameObject& parent, std::string name, const UiPlace& place) {
  engine::GameObject& object = world.create(std::move(name), &parent);
  engine::RectTransform::at(object, place.anchor, place.offset, place.size);
  return object;
}

}  // namespace

// With a null parent the canvas is created without one.
engine::GameObject& makeCanvas(engine::World& world, std::string name, engine::GameObject* parent) {
  engine::GameObject& canvas = world.create(std::move(name), parent);
  canvas.addComponent<engine::Canvas>();
  engine::RectTransform::fullScreen(canvas);
  return canvas;
}

engine::GameObject& makePanel(engine::World& world, engine::GameObject& parent, std::string name,
                              engine::Color background) {
  engine::GameObject& panel = world.create(std::move(name), &parent);
  engine::RectTransform::fullScreen(panel);
  // A background with zero alpha adds no Image at all, so such a panel just groups its children.
  if (background.a > 0.0f) panel.addComponent<engine::Image>().color = background;
  return panel;
}

engine::Image& makeImage(engine::World& world, engine::GameObject& parent, std::string name, const UiPlace& place,
                         engine::Color color, std::string sprite) {
  engine::Image& image = widget(world, parent, std::move(name), place).addComponent<engine::Image>();
  image.color = color;
  // An empty sprite name leaves the image with its colour alone.
  image.sprite = std::move(sprite);
  return image;
}

engine::Text& makeLabel(engine::World& world, engine::GameObject& parent, std::string name, const UiPlace& place,
                        std::string text, float fontSize) {
  engine::Text& label = widget(world, parent, std::move(name), place).addComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}

// The Image and the Button share one object; the text is a child, reached through that object
// rather than through the returned Button.
engine::Button& makeButton(engine::World& world, engine::GameObject& parent, std::string name, const UiPlace& place,
                           std::string label, engine::Color color) {
  engine::GameObject& object = widget(world, parent, std::move(name), place);
  object.addComponent<engine::Image>().color = color;
  engine::Button& button = object.addComponent<engine::Button>();
  // The label is centred and as large as the button, with a font of 45% of its height: a button
  // 100 high gets size 45.
  makeLabel(world, object, "Label", {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size}, std::move(label), place.size.y * 0.45f);
  return button;
}
