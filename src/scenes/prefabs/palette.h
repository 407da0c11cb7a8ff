#pragma once
// The colours the screens share, so every panel reads as one game.

#include "platform/ui/color.h"

namespace palette {

inline constexpr engine::Color kSky{0.2f, 0.7f, 0.95f, 1.0f};    // menu and splash backgrounds
inline constexpr engine::Color kGo{0.3f, 0.85f, 0.3f, 1.0f};     // controls that move the game on
inline constexpr engine::Color kLater{0.6f, 0.6f, 0.65f, 1.0f};  // controls that decline
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f,
                                      0.75f};  // behind a panel over the track: the world stays dim under it
inline constexpr engine::Color kBar{0.1f, 0.1f, 0.2f, 0.7f};  // currency bars, bar frames
inline constexpr engine::Color kCash{1.0f, 0.82f, 0.2f, 1.0f};
inline constexpr engine::Color kDiamond{0.4f, 0.85f, 1.0f, 1.0f};

}  // namespace palette
