#pragma once
// The browser's frame loop: the page calls WindowLoop::frame() once per display
// refresh (emscripten's main loop) into the canvas's WebGL 2 context.
//
// Rules
//  - runBrowser() returns at once; what the loop needs lives on the heap, with
//    the game it was handed, as long as the page does. A run with a frame limit
//    stops there, its last frame left on the canvas.
//  - The store is saved whenever the page is hidden or closed ("pagehide"):
//    a closing tab runs no destructor.
//  - Hiding the page sends the app to the background, showing it brings it to
//    the foreground (the ad network hears both). The game pauses while the page is
//    hidden or its window has lost the focus (PauseScreen), and while a phone's
//    screen is held in landscape, under a "TURN YOUR PHONE" card.
//  - The ad network's banner and full-screen cards are drawn over the game as in
//    the window (AdOverlay); a played ad's CLOSE is pressed by touch or click.
//  - A lost WebGL context comes back with every GL object made again, and the
//    game drawing on.
//  - Sound starts with the first touch or click, as browsers allow.
//  - The vibration call plays haptic pulses; links open in a new tab.
//  - For the browser test, the page exposes the scene shown and the frames run as
//    data-scene and data-frames on <body>, and Module._trackfireRigDrawnOffset(
//    Module.trackfireRun): how far right of the track's middle the rig is drawn,
//    in framebuffer pixels; _trackfireControlCentre(run, name, axis): where a
//    control shows, in CSS pixels; _trackfireGameSeconds(run): the game time run;
//    _trackfirePauseText(run): what the pause card says, "" when none shows.

#include <memory>

#include "app/engine.h"
#include "app/window_run.h"

namespace engine {

// Starts the loop; false, with an error logged, when no WebGL 2 context can be had.
bool runBrowser(Engine& engine, const WindowRun& run, std::shared_ptr<void> game);

}  // namespace engine
