#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const Touch kNoTouch{};

float moveTowards(float value, float target, float maxStep) {
  // Landing on the target once it is within one step prevents overshoot: 0.98 towards 1 with step
  // 0.05 gives 1, not 1.03.
  if (std::abs(target - value) <= maxStep) return target;
  return value + (target > value ? maxStep : -maxStep);
}

}  // namespace

const Touch& Input::touch(int index) const {
  if (index < 0 || index >= touchCount()) return kNoTouch;
  return touches_[static_cast<std::size_t>(index)];
}

// Count is the array's size, so it must be ruled out before indexing. Under the cover every key
// reads as up, which also makes updateHorizontal's target 0.
bool Input::key(Key key) const { return !covered_ && key != Key::Count && keys_[static_cast<int>(key)]; }

float Input::axis(std::string_view name) const {
  if (name == "Horizontal") return horizontal_;
  if (name == "Mouse X") return mouseX_;
  return 0.0f;
}

// Touches first: while the mouse button is up, the first touch drives the pointer.
void Input::frameStart(const Clock& clock) {
  updateTouches();
  updatePointer();
  updateHorizontal(clock.unscaledDeltaTime);
  holdBackFromTheGame();
}

// Under the cover the pointer still moves (the cover needs it), but no press,
// drag or axis reaches the game; what is held carries on once the cover goes.
// Only what the game reads is held back: a finger lifted under the cover is
// still the cover's click.
void Input::holdBackFromTheGame() {
  coverClick_.reset();
  if (!covered_) return;
  if (buttonReleased_) coverClick_ = pointer_;
  touches_.clear();
  buttonHeld_ = buttonPressed_ = buttonReleased_ = false;
  mouseX_ = 0.0f;
  horizontal_ = 0.0f;
}

void Input::updateTouches() {
  // A lifted finger stays listed until its Ended phase has been visible for one frame.
  std::erase_if(fingers_, [](const Finger& f) { return f.reported; });
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // A new finger may have moved since it was put down; its first delta is still zero.
    t.deltaPosition = f.isNew ? Vec2(0.0f) : f.position - f.lastFrame;
    t.phase = f.isNew                         ? TouchPhase::Began
              : f.ended                       ? TouchPhase::Ended
              : t.deltaPosition != Vec2(0.0f) ? TouchPhase::Moved
                                              : TouchPhase::Stationary;
    touches_.push_back(t);
    f.lastFrame = f.position;
    f.reported = f.ended && !f.isNew;  // a tap between two frames shows as Began, then Ended
    f.isNew = false;
  }
}

void Input::updatePointer() {
  const bool touchLeads = !deviceButton_ && !devicePressed_ && !touches_.empty();
  const bool touchHolds = touchLeads && touches_.front().phase != TouchPhase::Ended;
  if (touchLeads) devicePointer_ = touches_.front().position;
  const bool wasHeld = primaryHeld_;
  primaryHeld_ = deviceButton_ || touchHolds;
  buttonHeld_ = primaryHeld_;
  buttonPressed_ = devicePressed_ || (primaryHeld_ && !wasHeld);
  buttonReleased_ = deviceReleased_ || (wasHeld && !primaryHeld_);
  devicePressed_ = deviceReleased_ = false;

  lastPointer_ = pointer_;
  pointer_ = devicePointer_;
  mouseX_ = (pointer_.x - lastPointer_.x) * kMouseSensitivity;
}

// Eases towards the pressed direction and back to 0 at kAxisSpeed; pressing the
// opposite direction first snaps the value to 0.
void Input::updateHorizontal(float dt) {
  const float target = (key(Key::Right) || key(Key::D) ? 1.0f : 0.0f) - (key(Key::Left) || key(Key::A) ? 1.0f : 0.0f);
  if (target * horizontal_ < 0.0f) horizontal_ = 0.0f;
  // At 60 frames per second the step is 3/60 = 0.05, so 0 to 1 takes 20 frames.
  horizontal_ = moveTowards(horizontal_, target, kAxisSpeed * dt);
}

void Input::setKey(Key key, bool held) {
  if (key != Key::Count) keys_[static_cast<int>(key)] = held;
}

void Input::setPointer(Vec2 pixels) { devicePointer_ = inFrame(pixels); }

void Input::setMouseButton(bool held) {
  if (held && !deviceButton_) devicePressed_ = true;
  if (!held && deviceButton_) deviceReleased_ = true;
  deviceButton_ = held;
}

void Input::setTouch(int fingerId, Vec2 pixels) {
  // Ended fingers are skipped, so an id reused after a lift starts a new entry.
  auto it =
      std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId && !f.ended; });
  const Vec2 at = inFrame(pixels);
  if (it == fingers_.end())
    fingers_.push_back({fingerId, at, at, true, false, false});
  else
    it->position = at;
}

void Input::endTouch(int fingerId) {
  for (Finger& f : fingers_)
    if (f.id == fingerId) f.ended = true;
}

void Input::setScreenSize(int width, int height) {
  frame_ = letterbox(width, height);
  screenWidth_ = frame_.width;
  screenHeight_ = frame_.height;
}

// Only shifts the origin: with the letterbox at x = 100, window x 250 becomes 150 and 40 becomes
// -60, as nothing is clamped.
Vec2 Input::inFrame(Vec2 windowPixels) const {
  return windowPixels - Vec2(static_cast<float>(frame_.x), static_cast<float>(frame_.y));
}

}  // namespace engine
