#pragma once
// What a zombie or bamboo does once the rig has run into it: its own box
// collider and that of its parent's first child go off, so the rig does not
// hit it again.

namespace engine {
class GameObject;
}

void stopBlocking(engine::GameObject& obstacle);
