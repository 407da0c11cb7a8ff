#pragma once
// A counter target that can be broken on command, with the full effect of
// breaking: sound, effects, rewards, hiding. The TNT blast breaks walls and
// bamboo through it; each target calls it itself when its counter runs out.

class IInteracable {
 public:
  virtual ~IInteracable() = default;
  virtual void Interacable() = 0;  // breaks the target now
};
