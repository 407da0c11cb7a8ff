#pragma once
// The build indices of the game's scenes: the one place they are written.
// Scene 0 also makes the objects that survive every load.

inline constexpr int kSplashScene = 0;
inline constexpr int kMainMenuScene = 1;
inline constexpr int kGameplayScene = 2;
inline constexpr int kBonusScene = 3;
