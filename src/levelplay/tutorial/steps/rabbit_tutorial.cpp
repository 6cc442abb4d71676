/*
 * Carries a one-step lesson from its trigger to its saved mark. RabbitTip::OnRabbitUp hands the
 * rabbit to RabbitTutorialSteps and raises the step; Condition1 delays it, and Show1 draws the
 * mask and the text. A tap on the mask reaches MaskClick1, which closes the lesson and records it.
 * The parts meet through the engine's object and the published names, so type and step id must
 * agree on both sides.
 */
#include "levelplay/tutorial/steps/rabbit_tutorial.h"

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
constexpr int Type = TutorialType::Rabbit;

}  // namespace

// ---- Condition and display ----

void RabbitTutorialSteps::Awake() {
    Publish(GameTutorialManager::ConditionMethodName(Type, C::TUTORIAL_RABBIT),
            std::function<void(int)>([this](int id) { Condition1(id); }));
    Publish(GameTutorialManager::ShowMethodName(Type, C::TUTORIAL_RABBIT), std::function<void()>([this] { Show1(); }));
}

// Tries the named rabbit, then a point beside the first seat, then a fixed place. The seat offset
// is added in world units before conversion: a seat at (2, 1) gives the world point (2.5, -2).
engine::Vec3 RabbitTutorialSteps::RabbitPoint() const {
    GameTutorialManager* tutorial = sceneObject()->GetComponent<GameTutorialManager>();
    TutorialWindow* window = tutorial ? tutorial->GetTutorialWindow() : nullptr;
    if (!window) return Rabbit_Position;
    if (const engine::SceneObject* shown = rabbit.get())
        return window->LocalPointOf(shown);
    if (const engine::SceneObject* seat = level_tutorial::SeatObject(Rabbit_Seat_Id)) {
        const engine::Vec3 at = seat->transform().position();
        return window->LocalPointOfWorld({at.x + Rabbit_Seat_Offset.x, at.y + Rabbit_Seat_Offset.y, at.z});
    }
    return Rabbit_Position;
}

void RabbitTutorialSteps::Condition1(int id) {
    if (GameTutorialManager* tutorial = sceneObject()->GetComponent<GameTutorialManager>())
        tutorial->delay(id, Wait_Seconds);
}

void RabbitTutorialSteps::Show1() {
    GameTutorialManager* tutorial = sceneObject()->GetComponent<GameTutorialManager>();
    if (!tutorial) return;
    // Shown before the window is fetched, because GetTutorialWindow gives null while the overlay
    // is not made.
    tutorial->ShowTutorialWindow();
    TutorialWindow* window = tutorial->GetTutorialWindow();
    if (!window) return;
    // Worked out once, so that the mask and the panel that avoids it use the same point.
    const engine::Vec3 spot = RabbitPoint();
    window->ShowMask(spot, false, false);
    const engine::Vec3 panel = level_tutorial::PanelPositionClearOf(*window, Panel_Position, spot);
    window->ShowCharacterPanel(panel, "", Picture, 1, Text, false);
}

// ---- Tap ----

void RabbitTutorialTaps::Awake() {
    Publish(TutorialWindow::NormalMaskClickMethodName(Type, C::TUTORIAL_RABBIT),
            std::function<void()>([this] { MaskClick1(); }));
}

void RabbitTutorialTaps::MaskClick1() {
    TutorialWindow* window = sceneObject()->GetComponent<TutorialWindow>();
    if (!window) return;
    level_tutorial::CloseLesson(*window);
    // Without saved data the lesson still closes, but nothing is recorded.
    if (PlayerTutorialData* data = level_tutorial::SavedTutorial()) data->MarkRabbitTipShown();
}

// ---- The event's side ----

void RabbitTip::Setup() {
    PlayerTutorialData* data = level_tutorial::SavedTutorial();
    // With no saved data the tip is not owed, so it stays silent.
    owed_ = data && data->hasShowRabbitTip == 0;
}

bool RabbitTip::OnRabbitUp(engine::SceneObject* shown) {
    if (!owed_) return false;
    // Cleared before the engine is asked, so a refusal also uses up this level's chance and a
    // later rabbit does not try again.
    owed_ = false;
    GameTutorialManager* tutorial = level_tutorial::Engine();
    if (!tutorial || !tutorial->CanRunTutorial(Type, C::TUTORIAL_RABBIT)) return false;
    // Stored before the step is raised, so that RabbitPoint finds it when the display runs.
    if (shown)
        if (auto* steps = tutorial->sceneObject()->GetComponent<RabbitTutorialSteps>()) steps->rabbit = shown;
    tutorial->SetTutorialType(Type);
    tutorial->RunTutorial(Type, C::TUTORIAL_RABBIT);
    return true;
}

// ---- Installation ----

void AddRabbitTutorialSteps(engine::SceneObject* engineObject) {
    // These must sit on the engine's object, since Condition1 and Show1 look for
    // GameTutorialManager beside them.
    AddTutorialComponentOnce<RabbitTutorialSteps>(engineObject);
}

void AddRabbitTutorialTaps(engine::SceneObject* overlayObject) {
    // MaskClick1 likewise looks for TutorialWindow on its own object, so the taps belong on the
    // overlay.
    AddTutorialComponentOnce<RabbitTutorialTaps>(overlayObject);
}

}  // namespace bistro
