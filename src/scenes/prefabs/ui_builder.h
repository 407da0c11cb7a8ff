#pragma once
// Helpers the scene builders use to put screens together: a canvas, full-screen
// panels and the widgets on them, placed in reference pixels of the 1080×1920
// canvas (origin bottom-left) by an anchor on the parent and an offset from it.

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

struct UiPlace {
  engine::Vec2 anchor{0.5f};  // point of the parent, 0..1
  engine::Vec2 offset{0.0f};  // from the anchor to the widget's centre
  engine::Vec2 size{100.0f};
};

engine::GameObject& makeCanvas(engine::World& world, std::string name, engine::GameObject* parent = nullptr);
engine::GameObject& makePanel(engine::World& world, engine::GameObject& parent, std::string name,
                              engine::Color background = engine::kClear);
engine::Image& makeImage(engine::World& world, engine::GameObject& parent, std::string name, const UiPlace& place,
                         engine::Color color, std::string sprite = "");
engine::Text& makeLabel(engine::World& world, engine::GameObject& parent, std::string name, const UiPlace& place,
                        std::string text, float fontSize);
engine::Button& makeButton(engine::World& world, engine::GameObject& parent, std::string name, const UiPlace& place,
                           std::string label, engine::Color color);
