// What the hub's panels (gold shop, settings, identity prompt) share: a slide of the panel that a
// request the other way turns around at once, and the reports to the hub's navigation when a panel
// has shown (its buttons unlocked) or hidden (unlocked, and the screen queued behind it opened).
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class GamePassManager;

class PanelSlide {
public:
    // Slides the panel to local y; done runs when it arrives. A slide still running is dropped
    // first (its done never runs).
    void To(engine::SceneObject* panel, float y, float seconds, std::function<void()> done);
    void Kill() { tween_.Kill(); }
    bool Moving() const { return tween_.IsActive(); }

private:
    engine::Tween tween_;
};

// The hub's bottom buttons and settings hit area unlocked; nothing outside the hub.
void HubScreenShown();
// The same, then the navigation's report of that screen (ShowViewAfterGoldMenu, ...).
void HubScreenHidden(void (GamePassManager::*report)());

}  // namespace bistro
