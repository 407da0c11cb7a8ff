#pragma once
// The part of a window the game uses: a window wider than the portrait
// reference shape (9:16) keeps a portrait frame of its full height in its
// middle, with bars on both sides, so a landscape or square window shows
// every screen whole instead of stretching the layout; a taller or exact
// portrait window is used whole.

namespace engine {

struct Letterbox {
  int x = 0, y = 0;  // the frame's bottom-left corner in window pixels
  int width = 1, height = 1;
};

Letterbox letterbox(int windowWidth, int windowHeight);

}  // namespace engine
