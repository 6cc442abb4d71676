// The hub's smaller screens placed on its canvas and wired to the hub root and the navigation: the
// panels that slide under the two bars (gold shop, settings, identity prompt) and the windows over
// everything (energy refill, rate prompt).
#pragma once

namespace engine {
class SceneObject;
}

namespace bistro {
class PassCenter;
class GamePassManager;
class MVCController;
struct HubScreenSlot;

// A window's controller opened without input data, closed, and handed the screen's messages.
HubScreenSlot SlotOf(MVCController* controller);

// Before the bars, so that the bars stay over the panels and in reach while one is open.
void PlaceHubPanels(PassCenter& center, engine::SceneObject* canvas);
// The navigation's slots of the placed panels.
void WireHubPanels(PassCenter& center, GamePassManager& navigation);
// Over every screen of the hub (but under the tutorial overlay and the notice).
void PlaceHubWindows(PassCenter& center, engine::SceneObject* canvas);

}  // namespace bistro
