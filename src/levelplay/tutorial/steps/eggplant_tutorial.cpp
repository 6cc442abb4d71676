/*
 * Runs one lesson step through methods published by name: the component on the tutorial object
 * publishes the condition and the display, the one on the overlay publishes the mask tap. The
 * condition brings the overlay up and passes the step id to the delay, the display places
 * spotlight and text, and the tap closes the lesson and raises the saved progress. Both sides
 * build their names from the same type and step id, so these must change together.
 */
#include "levelplay/tutorial/steps/eggplant_tutorial.h"

#include <functional>

#include "engine/core/scene_object.h"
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
using S = EggplantTutorialSteps;
constexpr int Type = TutorialType::Eggplant;

}  // namespace

engine::Vec3 EggplantTutorialFieldPoint() {
    TutorialWindow* window = level_tutorial::Window();
    engine::SceneObject* field = level_tutorial::FoodField(S::Eggplant_Field_Id);
    // Without an overlay or a field there is nothing to convert, so the fixed point {440, -120, 0}
    // is used.
    if (!window || !field) return S::Field_Position;
    return window->LocalPointOf(field);
}

void EggplantTutorialSteps::Awake() {
    Publish(GameTutorialManager::ConditionMethodName(Type, C::TUTORIAL_EGGPLANT),
            std::function<void(int)>([this](int id) { Condition1(id); }));
    Publish(GameTutorialManager::ShowMethodName(Type, C::TUTORIAL_EGGPLANT),
            std::function<void()>([this] { Show1(); }));
}

void EggplantTutorialSteps::Condition1(int id) {
    GameTutorialManager* tutorial = sceneObject()->GetComponent<GameTutorialManager>();
    if (!tutorial) return;
    tutorial->ShowTutorialWindow();
    tutorial->delay(id, Wait_Seconds);
}

void EggplantTutorialSteps::Show1() {
    GameTutorialManager* tutorial = sceneObject()->GetComponent<GameTutorialManager>();
    TutorialWindow* window = tutorial ? tutorial->GetTutorialWindow() : nullptr;
    if (!window) return;
    const engine::Vec3 spot = EggplantTutorialFieldPoint();
    window->ShowMask(spot, false, false);
    // The panel starts from {0, 180, 0} and is fitted around the same spot the mask got, so both
    // calls must share one value.
    const engine::Vec3 panel = level_tutorial::PanelPositionClearOf(*window, Panel_Position, spot);
    window->ShowCharacterPanel(panel, "", Picture, 1, Text, false);
}

void EggplantTutorialTaps::Awake() {
    Publish(TutorialWindow::NormalMaskClickMethodName(Type, C::TUTORIAL_EGGPLANT),
            std::function<void()>([this] { MaskClick1(); }));
}

void EggplantTutorialTaps::MaskClick1() {
    TutorialWindow* window = sceneObject()->GetComponent<TutorialWindow>();
    if (!window) return;
    level_tutorial::CloseLesson(*window);
    // Without saved data the lesson still closes; only the progress is left as it was.
    if (PlayerTutorialData* data = level_tutorial::SavedTutorial()) data->RaiseProgress(C::PROGRESS_EGGPLANT_END);
}

void AddEggplantTutorialSteps(engine::SceneObject* engineObject) {
    AddTutorialComponentOnce<EggplantTutorialSteps>(engineObject);
}

void AddEggplantTutorialTaps(engine::SceneObject* overlayObject) {
    AddTutorialComponentOnce<EggplantTutorialTaps>(overlayObject);
}

}  // namespace bistro
