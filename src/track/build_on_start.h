#pragma once
// Builds part of its object's looks when the object first starts rather than
// when its template is made: a layout's scenery is built for the one layout
// that is played, not for every layout the gameplay scene keeps as a template.

#include <functional>

#include "platform/core/component.h"

class BuildOnStart : public engine::Behaviour<BuildOnStart> {
 public:
  std::function<void(engine::GameObject&)> build;  // called once with the object

  void start() override {
    if (build) build(gameObject());
  }
};
