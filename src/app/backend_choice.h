// Which backend a run gets: an SDL window for a person, SDL drawing off screen for a run without a
// display (so its pictures show the real drawing), or the engine's headless backend when SDL cannot.
#pragma once

#include <memory>
#include <string>

#include "engine/core/backend.h"

namespace bistro_app {

struct BackendChoice {
    std::unique_ptr<engine::Backend> backend;  // null when the window cannot be opened
    std::string says;   // what was chosen, for the person starting the game
    std::string error;  // why there is no backend
    bool drawsPictures = false;  // screen captures show the drawing, not only the clear colour
};

// A window (offscreen false) fails when SDL cannot open one; off screen always answers a backend.
BackendChoice ChooseBackend(bool offscreen, bool audio);

// Off screen, painting only the frames that are read back (a screenshot, a capture the game makes):
// SDL starts at the first read, so a run that reads none never starts it, and silently. When SDL
// cannot start then, reads show only the background.
BackendChoice ChooseOffscreenOnDemand();

}  // namespace bistro_app
