// The hub's gift-code and invitation window, collection book and furniture editor, placed on its
// canvas and wired to the hub root and the navigation.
#pragma once

namespace engine {
class SceneObject;
}

namespace bistro {
class PassCenter;
class GamePassManager;

// The room with its furniture, under everything of the hub: the furniture editor's window.
void PlaceFurnitureRoom(PassCenter& center, engine::SceneObject* canvas);
// Before the bars, so that the bars stay over the top bar's screens and in reach while one is open;
// the furniture editor's panels are lifted here too, over the hub's own parts.
void PlaceCollectionScreens(PassCenter& center, engine::SceneObject* canvas);
// The navigation's slots of the placed screens.
void WireCollectionScreens(PassCenter& center, GamePassManager& navigation);

}  // namespace bistro
