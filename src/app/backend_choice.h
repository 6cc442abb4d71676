// Which backend a run gets: an SDL window for a person, SDL drawing off screen for a run without a
// display (so its pictures show the real drawing), or the engine's headless backend when SDL cannot.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/backend.h"

namespace bistro_app {

struct BackendChoice {
    std::unique_ptr<engine::Backend> backend;  // null when the window cannot be opened
    std::string says;   // what was chosen, for the person starting the game
    std::string error;  // why there is no backend
    bool drawsPictures = false;  // screen captures show the drawing, not only the clear colour
    // For a window still opening aside: waits for it, then fills says, or error when it did not
    // open. Empty when the backend is ready as it is.
    std::function<bool(BackendChoice&)> finish;
};

// A window (offscreen false) fails when SDL cannot open one; off screen always answers a backend.
// A window started aside opens while the caller goes on, and `finish` tells whether it did.
BackendChoice ChooseBackend(bool offscreen, bool audio, bool startAside = false);

// Off screen, painting only the frames that are read back (a screenshot, a capture the game makes):
// SDL starts at the first read, so a run that reads none never starts it, and silently. When SDL
// cannot start then, reads show only the background.
BackendChoice ChooseOffscreenOnDemand();

}  // namespace bistro_app
