/*
 * Two components carry a five-step lesson by publishing methods under names built from the
 * tutorial type and the step id. A step's condition settles when its display comes, at once or
 * after a delay; the display puts up the spotlight, finger or character panel; the tap method
 * clears or reuses these and raises the next step. The components share no fields and meet through
 * the tutorial manager and the overlay, which are looked up on each call and may be missing. The
 * pause that step 4's display takes is released by step 4's tap, so the two must stay paired.
 */
#include "levelplay/tutorial/steps/wheel_cooking_tutorial.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/steps/level_tutorial_targets.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_steps.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "shell/game_manager.h"
#include "shell/save/player_tutorial_data.h"

namespace bistro {

namespace {

using C = TutorialConstant;
using S = WheelCookingTutorialSteps;
// The value is 4, and the published names carry the value + 1, so step 3's tap is "Click5_3".
constexpr int Type = TutorialType::WheelCooking;

// A caller can't tell the bare offset from a measured point, so one that must have a real target
// checks for it itself, as Show1 does.
engine::Vec3 PointOf(engine::SceneObject* target, engine::Vec3 offset) {
    TutorialWindow* window = level_tutorial::Window();
    if (!window || !target) return offset;
    return window->LocalPointOf(target, offset);
}

// The taps sit on the overlay's object, not beside the manager, so they reach it through
// level_tutorial. Without a manager the lesson does not advance.
void RaiseStep(int id) {
    if (GameTutorialManager* tutorial = level_tutorial::Engine()) tutorial->RunTutorial(Type, id);
}

}  // namespace

// Measured anew on each call; the result is a snapshot, so a step that needs the chef's present
// place asks again.
engine::Vec3 WheelTutorialChefPoint(engine::Vec3 offset) {
    return PointOf(level_tutorial::ChefTapTarget(level_tutorial::FirstChef()), offset);
}

// The dish is looked up by its index among the chef's buttons, not by what it cooks; Click3 finds
// out whether it really starts the wheel.
engine::Vec3 WheelTutorialDishPoint() {
    FoodMenuButton* dish = level_tutorial::DishButton(level_tutorial::FirstChef(), S::Wheel_Dish_Index);
    return PointOf(level_tutorial::DishTapTarget(dish), {});
}

// ---- Conditions and displays ----

void WheelCookingTutorialSteps::Awake() {
    // The signatures differ by kind: a condition receives the step id and hands it on to the
    // manager, while a display takes nothing. The lambdas capture this, so they are good only
    // while the component lives.
    Publish(GameTutorialManager::ConditionMethodName(Type, C::TUTORIAL_WHEEL_COOKING_TELL_CHEF),
            std::function<void(int)>([this](int id) { Condition1(id); }));
    Publish(GameTutorialManager::ShowMethodName(Type, C::TUTORIAL_WHEEL_COOKING_TELL_CHEF),
            std::function<void()>([this] { Show1(); }));
    Publish(GameTutorialManager::ConditionMethodName(Type, C::TUTORIAL_WHEEL_COOKING),
            std::function<void(int)>([this](int id) { ShowAtOnce(id); }));
    Publish(GameTutorialManager::ShowMethodName(Type, C::TUTORIAL_WHEEL_COOKING),
            std::function<void()>([this] { Show2(); }));
    Publish(GameTutorialManager::ConditionMethodName(Type, C::TUTORIAL_WHEEL_COOKING_CHOOSE),
            std::function<void(int)>([this](int id) { ShowAtOnce(id); }));
    Publish(GameTutorialManager::ShowMethodName(Type, C::TUTORIAL_WHEEL_COOKING_CHOOSE),
            std::function<void()>([this] { Show3(); }));
    Publish(GameTutorialManager::ConditionMethodName(Type, C::TUTORIAL_WHEEL_COOKING_MAKE),
            std::function<void(int)>([this](int id) { Condition4(id); }));
    Publish(GameTutorialManager::ShowMethodName(Type, C::TUTORIAL_WHEEL_COOKING_MAKE),
            std::function<void()>([this] { Show4(); }));
    Publish(GameTutorialManager::ConditionMethodName(Type, C::TUTORIAL_WHEEL_COOKING_END),
            std::function<void(int)>([this](int id) { Condition5(id); }));
    Publish(GameTutorialManager::ShowMethodName(Type, C::TUTORIAL_WHEEL_COOKING_END),
            std::function<void()>([this] { Show5(); }));
}

GameTutorialManager* WheelCookingTutorialSteps::Tutorial() const {
    return sceneObject()->GetComponent<GameTutorialManager>();
}

// Null both without a manager and when the manager has no window yet, so each display tests it
// before drawing.
TutorialWindow* WheelCookingTutorialSteps::Overlay() const {
    GameTutorialManager* tutorial = Tutorial();
    return tutorial ? tutorial->GetTutorialWindow() : nullptr;
}

// Shared by steps 2 and 3: each follows a tap of the player's, so there is nothing left to wait
// for.
void WheelCookingTutorialSteps::ShowAtOnce(int id) {
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->ShowTutorial(id);
}

void WheelCookingTutorialSteps::Condition1(int id) {
    GameTutorialManager* tutorial = Tutorial();
    if (!tutorial) return;
    tutorial->ShowTutorialWindow();
    // Until the chef is pointed at, only the chef can be reached. The level builds its chefs after
    // it raises this step: the spotlight goes over the chef as soon as there is one.
    placeWaitMask_ = true;
    // The flag goes up before this first try so that the try can take it down again; with the chef
    // already there, Update has nothing to repeat.
    PlaceWaitMask();
    // The wait is requested without regard to whether the chef exists yet, which is why Show1 has
    // to cope with a level that still has none.
    tutorial->delay(id, Tell_Chef_Seconds);
}

// Runs once from Condition1 and then on each Update while the flag is up. Until there is a chef
// the point falls back to the default offset; the first try that finds one puts the spotlight over
// it and ends the repeats.
void WheelCookingTutorialSteps::PlaceWaitMask() {
    GameTutorialManager* tutorial = Tutorial();
    TutorialWindow* window = Overlay();
    // Stops the repeats once another type is running or step 1 has its state set; a late try would
    // otherwise move the spotlight that a later display has placed.
    if (!tutorial || !window || tutorial->tutorialType != TutorialType::WheelCooking ||
        tutorial->GetTutorialState(C::TUTORIAL_WHEEL_COOKING_TELL_CHEF)) {
        placeWaitMask_ = false;
        return;
    }
    // Invisible and without the tap button: a tap in the hole reaches the chef itself, not Click1.
    window->ShowMask(WheelTutorialChefPoint(), false, true);
    if (level_tutorial::FirstChef()) placeWaitMask_ = false;
}

void WheelCookingTutorialSteps::Update() {
    if (placeWaitMask_) PlaceWaitMask();
}

void WheelCookingTutorialSteps::Show1() {
    TutorialWindow* window = Overlay();
    if (!window) return;
    if (!level_tutorial::FirstChef()) {
        // Nothing to point at: a spotlight left up would keep the player from the whole level.
        engine::Log::Warning("WheelCookingTutorial: the level has no first chef; the lesson ends");
        window->HideMask();
        if (GameTutorialManager* tutorial = Tutorial()) tutorial->HideTutorialWindow();
        return;
    }
    // The same spot as during the wait, now with the button over it, so a tap goes to Click1.
    // Finger type 2 plays "Tap2".
    window->ShowTapSpot(WheelTutorialChefPoint(), 2, Tell_Finger_Offset);
}

void WheelCookingTutorialSteps::Show2() {
    GameTutorialManager* tutorial = Tutorial();
    if (!tutorial) return;
    tutorial->ShowTutorialWindow();
    TutorialWindow* window = tutorial->GetTutorialWindow();
    if (!window) return;
    const engine::Vec3 spot = WheelTutorialDishPoint();
    // A visible spotlight without its button: this step is left by a tap on the full-screen mask,
    // through MaskClick2.
    window->ShowMask(spot, false, false);
    // Opening the panel pauses the game time. The last argument keeps the full-screen mask
    // undimmed, yet it is still active and takes the tap.
    window->ShowCharacterPanel(level_tutorial::PanelPositionClearOf(*window, Panel_Position, spot), "", Picture, 1,
                               Wheel_Text, false);
}

void WheelCookingTutorialSteps::Show3() {
    TutorialWindow* window = Overlay();
    if (!window) return;
    window->ShowTapSpot(WheelTutorialDishPoint(), 1);
}

void WheelCookingTutorialSteps::Condition4(int id) {
    GameTutorialManager* tutorial = Tutorial();
    if (!tutorial) return;
    // Keeps the rest of the kitchen out of reach while the needle turns. The button is off, so
    // Click4 is not reached through it before the freeze.
    if (TutorialWindow* window = tutorial->GetTutorialWindow()) window->ShowMask(WheelTutorialChefPoint(), false, true);
    tutorial->delay(id, Make_Seconds);
}

void WheelCookingTutorialSteps::Show4() {
    if (EventCenter* level = EventCenter::instance.get()) {
        // Both holds, on the time and on the chefs, are taken here and given back in Click4.
        if (GameTimeManager* time = level->gameTimeManager.get()) time->PauseTimeScale();
        if (GameChefManager* chefs = level->gameChefManager.get()) chefs->PauseChefWhenGetItem();
    }
    TutorialWindow* window = Overlay();
    if (!window) return;
    window->ShowTapSpot(WheelTutorialChefPoint(Make_Offset), 1);
    // The finger runs on the game time stopped above; TutorialWindow::Update looks for this exact
    // text and steps the finger itself.
    window->SetUserData(Finger_Marker);
}

void WheelCookingTutorialSteps::Condition5(int id) {
    // Click4 has just switched the spotlight's button off, so this step uses the manager's button
    // delay and not the plain one of steps 1 and 4.
    if (GameTutorialManager* tutorial = Tutorial()) tutorial->delayButtonEnable(id, End_Button_Seconds);
}

void WheelCookingTutorialSteps::Show5() {
    TutorialWindow* window = Overlay();
    if (!window) return;
    // Clear of the spotlight that still stands over the chef.
    const engine::Vec3 spot = WheelTutorialChefPoint(Make_Offset);
    window->ShowCharacterPanel(level_tutorial::PanelPositionClearOf(*window, Panel_Position, spot), "", Picture, 1,
                               End_Text, true);
}

// ---- Taps ----

void WheelCookingTutorialTaps::Awake() {
    // Steps 1, 3 and 4 answer the spotlight's button, steps 2 and 5 the full-screen mask. The
    // other kind of tap names a method not published here and has no effect.
    Publish(TutorialWindow::ClickMethodName(Type, C::TUTORIAL_WHEEL_COOKING_TELL_CHEF),
            std::function<void()>([this] { Click1(); }));
    Publish(TutorialWindow::NormalMaskClickMethodName(Type, C::TUTORIAL_WHEEL_COOKING),
            std::function<void()>([this] { MaskClick2(); }));
    Publish(TutorialWindow::ClickMethodName(Type, C::TUTORIAL_WHEEL_COOKING_CHOOSE),
            std::function<void()>([this] { Click3(); }));
    Publish(TutorialWindow::ClickMethodName(Type, C::TUTORIAL_WHEEL_COOKING_MAKE),
            std::function<void()>([this] { Click4(); }));
    Publish(TutorialWindow::NormalMaskClickMethodName(Type, C::TUTORIAL_WHEEL_COOKING_END),
            std::function<void()>([this] { MaskClick5(); }));
}

void WheelCookingTutorialTaps::Click1() {
    TutorialWindow* window = sceneObject()->GetComponent<TutorialWindow>();
    ChefRoleButton* chef = level_tutorial::FirstChef();
    if (!window || !chef) return;
    window->HideFinger();
    // The tap opens the menu: a menu the player opened already through the spotlight's hole stays
    // open rather than being closed by this second tap.
    if (!chef->IsMenuShown()) chef->OnClick();
    if (!chef->IsMenuShown()) {
        // The chef cannot take orders yet: the spotlight stays for the next tap.
        window->ShowFinger(WheelTutorialChefPoint(WheelCookingTutorialSteps::Tell_Finger_Offset), 2);
        return;
    }
    // Raised only with the menu open, because step 2 points at a dish button in it.
    RaiseStep(C::TUTORIAL_WHEEL_COOKING);
}

void WheelCookingTutorialTaps::MaskClick2() {
    TutorialWindow* window = sceneObject()->GetComponent<TutorialWindow>();
    if (!window) return;
    window->HideCharacterPanel(true);
    // Cleared before step 3 is raised: its display follows without a wait and places its own
    // spotlight, which a later HideMask would take away.
    window->HideMask();
    RaiseStep(C::TUTORIAL_WHEEL_COOKING_CHOOSE);
}

void WheelCookingTutorialTaps::Click3() {
    TutorialWindow* window = sceneObject()->GetComponent<TutorialWindow>();
    ChefRoleButton* chef = level_tutorial::FirstChef();
    FoodMenuButton* dish = level_tutorial::DishButton(chef, WheelCookingTutorialSteps::Wheel_Dish_Index);
    if (!window || !chef) return;
    window->HideFinger();
    // The overlay's button took the tap, so it is passed on by hand. A missing dish is not a
    // return: with no wheel turning, the branch below ends the lesson.
    if (dish) dish->OnClick();
    if (!chef->IsWheelIng()) {
        // No wheel to stop (the level's third dish is no wheel dish): the rest of the lesson would
        // freeze the game over nothing and its spotlight would keep the player from the kitchen.
        engine::Log::Warning("WheelCookingTutorial: the first chef's dish {} did not start the timing wheel; "
                             "the lesson ends",
                             WheelCookingTutorialSteps::Wheel_Dish_Index);
        window->HideMask();
        if (GameTutorialManager* tutorial = level_tutorial::Engine()) tutorial->HideTutorialWindow();
        return;
    }
    RaiseStep(C::TUTORIAL_WHEEL_COOKING_MAKE);
}

void WheelCookingTutorialTaps::Click4() {
    TutorialWindow* window = sceneObject()->GetComponent<TutorialWindow>();
    if (!window) return;
    // Off before anything else, so a quick second tap does not come back here and give the chef
    // another one.
    window->ButtonOnclick(false);
    if (EventCenter* level = EventCenter::instance.get()) {
        if (GameTimeManager* time = level->gameTimeManager.get()) time->ResumeTimeScale();
        if (GameChefManager* chefs = level->gameChefManager.get()) chefs->ResumeChefWhenGetItem();
    }
    window->HideFinger();
    // The chef's own tap handling: on a turning wheel it stops the needle and judges the dish.
    if (ChefRoleButton* chef = level_tutorial::FirstChef()) chef->OnClick();
    RaiseStep(C::TUTORIAL_WHEEL_COOKING_END);
}

void WheelCookingTutorialTaps::MaskClick5() {
    TutorialWindow* window = sceneObject()->GetComponent<TutorialWindow>();
    if (!window) return;
    level_tutorial::CloseLesson(*window);
    // With the constants' values a saved 2 becomes 3, while a saved 1 or 4 stays as it is.
    if (PlayerTutorialData* data = level_tutorial::SavedTutorial())
        data->RaiseProgressFrom(C::PROGRESS_SECOND_LEVEL_END, C::PROGRESS_WHEEL_COOKING_END);
}

// ---- Installation ----

void AddWheelCookingTutorialSteps(engine::SceneObject* engineObject) {
    // A second call on the same object adds nothing, and a null object is ignored.
    AddTutorialComponentOnce<WheelCookingTutorialSteps>(engineObject);
}

void AddWheelCookingTutorialTaps(engine::SceneObject* overlayObject) {
    AddTutorialComponentOnce<WheelCookingTutorialTaps>(overlayObject);
}

}  // namespace bistro
