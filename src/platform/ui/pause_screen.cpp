/*
 * Decides each frame whether the world is paused and shows a full-screen card with a message when
 * the player has to act. Four flags feed that decision: lost foreground, sideways, waiting for a
 * tap, and something else covering the game. The setters apply a change at once, frameStart takes
 * the tap that ends the wait, and timers refreshes the cover flag, the pause and the card.
 */
#include "platform/ui/pause_screen.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

const Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

}  // namespace

PauseScreen::PauseScreen(World& world, SimulatedAdNetwork& ads, Input& input, PauseRules rules)
    : world_(world), ads_(ads), input_(input), rules_(std::move(rules)) {
  build(world);
}

void PauseScreen::build(World& world) {
  world.batch([&] {
    GameObject& root = world.create("PauseCanvas");
    world.keepAcrossLoads(root);
    root.addComponent<Canvas>().sortOrder = kSortOrder;
    RectTransform::fullScreen(root);

    GameObject& card = world.create("PauseCard", &root);
    RectTransform::fullScreen(card);
    card.addComponent<Image>().color = kShade;
    GameObject& message = world.create("PauseText", &card);
    RectTransform::at(message, {0.5f, 0.5f}, Vec2(0.0f), {1000.0f, 200.0f});
    Text& text = message.addComponent<Text>();
    text.fontSize = 84.0f;
    card.setActive(false);
    card_ = &card;
    message_ = &text;
  });
}

void PauseScreen::setForeground(bool foreground) {
  if (foreground == foreground_) return;
  foreground_ = foreground;
  // Runs before the pause is worked out, so a hold asked for on return keeps the world paused with
  // no gap.
  if (foreground) cameBack();
  world_.setPaused(pausing());
}

void PauseScreen::setSideways(bool sideways) {
  if (sideways == sideways_) return;
  sideways_ = sideways;
  if (!sideways) cameBack();
  world_.setPaused(pausing());
}

void PauseScreen::cameBack() {
  // Without a holdsOnReturn rule, play resumes with no tap.
  if (rules_.holdsOnReturn && rules_.holdsOnReturn()) waitsForTap_ = true;
}

bool PauseScreen::pausing() const { return !foreground_ || sideways_ || waitsForTap_ || overCard_; }

void PauseScreen::frameStart(const Clock&) {
  // coverClick is asked last, so a click while sideways or under another cover does not end the
  // wait.
  if (waitsForTap_ && !sideways_ && !overCard_ && input_.coverClick()) waitsForTap_ = false;
}

void PauseScreen::timers(const Clock&) {
  overCard_ = ads_.showing().has_value() || (rules_.coverShows && rules_.coverShows());
  const bool paused = pausing();
  world_.setPaused(paused);
  if (paused) input_.setCovered(true);
  // Another cover or a lost foreground pauses without this card. When sideways and waiting for a
  // tap coincide, the turn message wins.
  if (card_) card_->setActive(sideways_ || waitsForTap_);
  if (message_) message_->text = sideways_ ? "TURN YOUR PHONE" : "TAP TO CONTINUE";
}

}  // namespace engine
