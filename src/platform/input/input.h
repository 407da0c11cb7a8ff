#pragma once
// Input: what the player's fingers, mouse and keys did, as the game reads it.
//
// Rules
//  - Input is a System: add it with World::addSystem and World::provide<Input>.
//    Its frameStart runs first in every frame and turns the device state into the
//    values that every callback of that frame reads.
//  - Front-ends (window, browser, scripted) feed the device state through the
//    protected setters between frames; ScriptedInput makes them public for tests
//    and the headless autoplay.
//  - Pixels are counted from the bottom-left corner of the screen, y upwards.
//  - While the mouse button is not held, the first touch stands in for the mouse:
//    it moves the pointer and holds the primary button.
//  - A finger put down and lifted between two frames is still a tap: Began (the
//    button down) in the next frame, Ended (the button up) in the one after.
//  - Axes follow real time, not the game's time scale.
//  - The screen is the window's letterbox (letterbox.h): positions and sizes
//    are its pixels; the front-ends give window pixels.
//  - While covered (a full-screen ad is up) the game reads no touches, no button,
//    no keys and zero axes; the cover reads its own clicks through coverClick().

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/letterbox.h"

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace engine {

enum class Key { Left, Right, A, D, Escape, Space, F3, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = -1;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};  // movement since the last frame, in pixels
  TouchPhase phase = TouchPhase::Stationary;
};

class Input : public System {
 public:
  static constexpr float kAxisSpeed = 3.0f;         // "Horizontal": units per second, both ways
  static constexpr float kMouseSensitivity = 0.1f;  // "Mouse X": per pixel of movement

  // Touches: those down this frame, plus those lifted since the last frame (phase Ended).
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const;  // past the end: an empty touch at rest

  // The primary mouse button and the pointer.
  bool mouseButton() const { return buttonHeld_; }         // held this frame
  bool mouseButtonDown() const { return buttonPressed_; }  // went down since the last frame
  bool mouseButtonUp() const { return buttonReleased_; }   // went up since the last frame
  Vec2 mousePosition() const { return pointer_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // Keys and axes.
  bool key(Key key) const;                          // held this frame
  float axis(std::string_view name) const;          // "Horizontal" or "Mouse X"; 0 for any other name
  float horizontal() const { return horizontal_; }  // -1..1, eased, snapping through 0
  float mouseX() const { return mouseX_; }          // pointer's x movement this frame × 0.1

  // The cover over the game: set between frames, it holds from the next frame on.
  void setCovered(bool covered) { covered_ = covered; }
  bool covered() const { return covered_; }
  const std::optional<Vec2>& coverClick() const { return coverClick_; }  // a click that ended this frame

  void frameStart(const Clock& clock) override;  // this frame's values from the device state

 protected:
  // Device state, fed by the front-ends between frames.
  void setKey(Key key, bool held);
  void setPointer(Vec2 pixels);  // window pixels, from the bottom left
  void setMouseButton(bool held);
  void setTouch(int fingerId, Vec2 pixels);   // down, or moved while down
  void endTouch(int fingerId);                // lifted
  void setScreenSize(int width, int height);  // the window; the game's screen is its letterbox

 private:
  struct Finger {
    int id;
    Vec2 position;
    Vec2 lastFrame;  // where it was at the last frame
    bool isNew;      // went down since the last frame
    bool ended;      // lifted since the last frame
    bool reported;   // its Ended phase has been seen for a frame
  };

  void updateTouches();
  void updatePointer();
  void updateHorizontal(float dt);
  void holdBackFromTheGame();
  Vec2 inFrame(Vec2 windowPixels) const;  // into the letterbox's pixels

  bool keys_[static_cast<int>(Key::Count)] = {};
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Vec2 devicePointer_{0.0f};
  bool deviceButton_ = false;
  bool devicePressed_ = false;  // went down since the last frame, even if already up
  bool deviceReleased_ = false;
  Vec2 pointer_{0.0f};
  Vec2 lastPointer_{0.0f};
  bool primaryHeld_ = false;  // the button or first finger, as the device holds it, cover or not
  bool buttonHeld_ = false;   // what the game reads
  bool buttonPressed_ = false;
  bool buttonReleased_ = false;
  float horizontal_ = 0.0f;
  float mouseX_ = 0.0f;
  bool covered_ = false;
  std::optional<Vec2> coverClick_;
  Letterbox frame_{0, 0, 540, 960};
  int screenWidth_ = 540;  // the letterbox's
  int screenHeight_ = 960;
};

}  // namespace engine
