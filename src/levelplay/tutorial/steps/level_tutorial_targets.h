// What the in-level tutorial steps point at, found in the running level: the first chef, its dish
// buttons, an ingredient field, a seat; and the overlay point of a place in the level, so that the
// spotlight and the finger sit over the real objects of the layout.
#pragma once

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class ChefRoleButton;
class FoodMenuButton;
class GameTutorialManager;
class TutorialWindow;
class PlayerTutorialData;

namespace level_tutorial {

// The running tutorial engine: the level's when a level exists, else the hub's; or null.
GameTutorialManager* Engine();
// The engine's overlay, or null while it is not made.
TutorialWindow* Window();
// The chef at position 0 of the chef row, or null.
ChefRoleButton* FirstChef();
// The part of a chef a tap lands on (its "Button"), else the chef itself.
engine::SceneObject* ChefTapTarget(ChefRoleButton* chef);
// The dish button at that index (from 0) of a chef's menu, or null.
FoodMenuButton* DishButton(ChefRoleButton* chef, int index);
// The part of a dish button a tap lands on (its "Button"), else the button itself.
engine::SceneObject* DishTapTarget(FoodMenuButton* dish);
// The saved tutorial state of the running game, or null.
PlayerTutorialData* SavedTutorial();
// The last text of a lesson dismissed: the panel hidden (game time runs again), the spotlight and
// the overlay.
void CloseLesson(TutorialWindow& window);

// The level's ingredient field of that field id, or null.
engine::SceneObject* FoodField(int fieldId);
// The seat object of that id (from 1), or null.
engine::SceneObject* SeatObject(int seatId);

// Where the character panel goes so that it leaves the spotlight at spot in view: the preferred
// place when the panel there is clear of the spotlight, else right below the spotlight, else right
// above it (overlay units).
engine::Vec3 PanelPositionClearOf(const TutorialWindow& window, engine::Vec3 preferred, engine::Vec3 spot);

}  // namespace level_tutorial
}  // namespace bistro
