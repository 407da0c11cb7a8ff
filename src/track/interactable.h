#pragma once
// A counter target that can be broken on command, with the full effect of
// breaking: sound, effects, rewards, hiding. The TNT blast breaks walls and
// bamboo through it; each target calls it itself when its counter runs out.

class Interactable {
 public:
  virtual ~Interactable() = default;
  virtual void interact() = 0;  // breaks the target now
};
