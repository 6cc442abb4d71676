// The hub's gift-code and invitation window, collection book and furniture editor, placed on its
// canvas and wired to the hub root and the navigation.
#pragma once

namespace engine {
class SceneObject;
}

namespace bistro {
class PassCenter;
class GamePassManager;

// Before the bars, so that the bars stay over the top bar's screens and in reach while one is open.
void PlaceCollectionScreens(PassCenter& center, engine::SceneObject* canvas);
// The navigation's slots of the placed screens.
void WireCollectionScreens(PassCenter& center, GamePassManager& navigation);

}  // namespace bistro
