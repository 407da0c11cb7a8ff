#pragma once
// A component that counts the calls of count(): the target of a button, an event or a
// callback under test.

#include "platform/core/component.h"

struct CallCounter : engine::Behaviour<CallCounter> {
  int calls = 0;
  void count() { ++calls; }
};
