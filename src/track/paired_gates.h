#pragma once
// Gates side by side across the track, their z within kPairRow, are a choice:
// once the rig takes one, every other gate of its row is spent at once. A spent
// gate gives nothing, takes no more bullets (its colliders are off) and stands
// dimmed, so the player sees that the choice is made, however fast the finger
// swept on across the row.

namespace engine {
class GameObject;
}

inline constexpr float kPairRow = 1.0f;     // gates this close along z stand side by side
inline constexpr float kSpentShade = 0.4f;  // how much of its colour a spent gate keeps

void spendPartnersOf(const engine::GameObject& taken);  // the rig has just taken this gate
void showSpent(engine::GameObject& gate);               // colliders off, every colour dimmed
