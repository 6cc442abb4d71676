/*
 * Finds the level objects that tutorial steps point at, and places the character panel around the
 * spotlight. The lookups start from the level's or the game's global instance and walk down link
 * by link, giving null where a link is missing. Nothing is cached, so a result reflects the moment
 * of the call and callers must test it. PanelPositionClearOf works only on sizes and positions in
 * overlay units.
 */
#include "levelplay/tutorial/steps/level_tutorial_targets.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/kitchen/common_field.h"
#include "level/kitchen/game_chef_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "menus/hub/pass_center.h"
#include "shell/game_manager.h"
#include "shell/save/player_tutorial_data.h"

namespace bistro::level_tutorial {

// A level takes precedence even when its own engine is null: the hub is asked only when no level
// exists.
GameTutorialManager* Engine() {
    if (EventCenter* level = EventCenter::instance.get()) return level->gameTutorialManager.get();
    if (PassCenter* hub = PassCenter::instance.get()) return hub->gameTutorialManager.get();
    return nullptr;
}

TutorialWindow* Window() {
    GameTutorialManager* tutorial = Engine();
    return tutorial ? tutorial->GetTutorialWindow() : nullptr;
}

ChefRoleButton* FirstChef() {
    EventCenter* level = EventCenter::instance.get();
    GameChefManager* chefs = level ? level->gameChefManager.get() : nullptr;
    return chefs ? chefs->GetFirstSkillRoleButton() : nullptr;
}

engine::SceneObject* ChefTapTarget(ChefRoleButton* chef) {
    if (!chef) return nullptr;
    if (engine::SceneObject* tap = chef->button.get()) return tap;
    return chef->sceneObject();
}

FoodMenuButton* DishButton(ChefRoleButton* chef, int index) {
    engine::SceneObject* panel = chef ? chef->foodMenuPanel.get() : nullptr;
    engine::SceneObject* list = panel ? panel->Find("FoodList") : nullptr;
    // The index is checked against the list as it is now: with three dishes, 2 is the last valid
    // index and 3 gives null.
    if (!list || index < 0 || index >= list->childCount()) return nullptr;
    return list->GetChild(index)->GetComponent<FoodMenuButton>();
}

engine::SceneObject* DishTapTarget(FoodMenuButton* dish) {
    if (!dish) return nullptr;
    if (engine::SceneObject* tap = dish->sceneObject()->Find("Button")) return tap;
    return dish->sceneObject();
}

PlayerTutorialData* SavedTutorial() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetplayerTutorialData() : nullptr;
}

void CloseLesson(TutorialWindow& window) {
    window.HideCharacterPanel(true);
    window.HideMask();
    // With no engine the panel and mask are still hidden, but the overlay itself is not.
    if (GameTutorialManager* tutorial = Engine()) tutorial->HideTutorialWindow();
}

engine::SceneObject* FoodField(int fieldId) {
    EventCenter* level = EventCenter::instance.get();
    GameSceneManager* scene = level ? level->gameSceneManager.get() : nullptr;
    CommonField* field = scene ? scene->GetFoodField(fieldId) : nullptr;
    return field ? field->sceneObject() : nullptr;
}

engine::SceneObject* SeatObject(int seatId) {
    EventCenter* level = EventCenter::instance.get();
    SeatManager* seats = level ? level->seatManager.get() : nullptr;
    // An unknown id is turned away here, before GetSeat is asked for it.
    if (!seats || !seats->allSeatDict.count(seatId)) return nullptr;
    Seat* seat = seats->GetSeat(seatId);
    return seat ? seat->sceneObject() : nullptr;
}

namespace {

// A missing object or one without a RectTransform has size zero, which the overlap test treats as
// a point.
engine::Vec2 SizeOf(const engine::SceneObject* obj) {
    const auto* rect = obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? engine::Vec2{rect->rect().width, rect->rect().height} : engine::Vec2{0, 0};
}

}  // namespace

// Moves the panel only vertically. For example, a 600x200 panel preferred at y -140 and a 100x100
// hole at y -100 with the same x overlap, as 40 is less than halfH 150. Below would be -100 - 150
// - 20 = -270. On a screen 720 high the lowest centre is -260, so the panel goes above, to y 70;
// on one 800 high the limit is -300 and -270 is taken.
engine::Vec3 PanelPositionClearOf(const TutorialWindow& window, engine::Vec3 preferred, engine::Vec3 spot) {
    constexpr float Gap = 20;
    const engine::Vec2 panel = SizeOf(window.characterPanel.get());
    const engine::Vec2 hole = SizeOf(window.mask ? window.mask->sceneObject() : nullptr);
    const engine::Vec2 screen = SizeOf(window.sceneObject());
    const float halfW = (panel.x + hole.x) / 2, halfH = (panel.y + hole.y) / 2;
    // Positions are centres, so the boxes overlap when both distances are under half the summed
    // sizes; boxes that just touch count as clear.
    const bool overlaps = std::abs(preferred.x - spot.x) < halfW && std::abs(preferred.y - spot.y) < halfH;
    if (!overlaps || panel.y <= 0) return preferred;
    const float below = spot.y - halfH - Gap;
    // The lowest centre that keeps the panel's bottom edge on the screen. With no known screen
    // height the limit equals below, so the place below is accepted.
    const float lowest = screen.y > 0 ? -screen.y / 2 + panel.y / 2 : below;
    if (below >= lowest) return {preferred.x, below, preferred.z};
    return {preferred.x, spot.y + halfH + Gap, preferred.z};
}

}  // namespace bistro::level_tutorial
