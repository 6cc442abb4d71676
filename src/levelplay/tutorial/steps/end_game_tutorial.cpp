/*
 * Shows two character texts over the results window and lets a tap hide them. The steps component
 * publishes one condition and one display for each draw; the conditions ask the engine for the
 * step at once, and the displays go through Speak, which raises the overlay, lifts its sorting and
 * opens the panel. The first display also raises the saved progress. The taps component, on the
 * overlay's own object, only hides the panel.
 */
#include "levelplay/tutorial/steps/end_game_tutorial.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "level/hub/layer_constant.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_steps.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "shell/game_manager.h"
#include "shell/save/player_tutorial_data.h"

namespace bistro {

namespace {

using TC = TutorialConstant;

// The results window sorts on its own above the level's interface; the overlay, which lives on
// that interface, sorts just above it while it talks about the draws.
void LiftOverResults(TutorialWindow& window) {
    engine::SceneObject* root = window.sceneObject();
    auto* canvas = root->GetComponent<engine::Canvas>();
    // An existing canvas is reused, so the second draw's text sets the same values again instead
    // of adding another canvas.
    if (!canvas) canvas = root->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = LayerConstant::Top_Layer;
    canvas->sortingOrder = LayerConstant::Window_Order + EndGameTutorial::Over_Results_Order;
}

}  // namespace

GameTutorialManager* EndGameTutorial::Tutorial() const { return sceneObject()->GetComponent<GameTutorialManager>(); }

void EndGameTutorial::Speak(GameTutorialManager& tutorial, const char* text) {
    // Shown again: another feature of the level (the first fever) may have put the overlay away.
    tutorial.ShowTutorialWindow();
    TutorialWindow* window = tutorial.GetTutorialWindow();
    if (!window) {
        engine::Log::Debug("EndGameTutorial: no overlay for {}", text);
        return;
    }
    // The overlay is lifted before the panel opens, so the text does not start out behind the
    // results.
    LiftOverResults(*window);
    window->ShowCharacterPanel(Panel_Place, "TutorialTitle", Speaker, 1, text, true);
}

void EndGameTutorial::Awake() {
    const int type = TutorialType::EndGame;
    // One closure serves both steps: the id handed in at the call picks the display, so nothing
    // here depends on which draw it is.
    auto showNow = std::function<void(int)>([this](int id) {
        if (GameTutorialManager* tutorial = Tutorial()) tutorial->ShowTutorial(id);
    });
    Publish(GameTutorialManager::ConditionMethodName(type, TC::TUTORIAL_FIRST_DRAW_ITEM), showNow);
    Publish(GameTutorialManager::ConditionMethodName(type, TC::TUTORIAL_SECOND_DRAW_ITEM), showNow);
    Publish(GameTutorialManager::ShowMethodName(type, TC::TUTORIAL_FIRST_DRAW_ITEM), std::function<void()>([this] {
                GameTutorialManager* tutorial = Tutorial();
                if (!tutorial) return;
                // Speak reports no failure, so the progress below is raised even when there was no
                // overlay to show the text on.
                Speak(*tutorial, First_Draw_Text);
                // The first level is done; a player further on keeps the progress already made.
                GameManager* core = GameManager::instance.get();
                if (PlayerTutorialData* saved = core ? core->GetplayerTutorialData() : nullptr)
                    saved->RaiseProgress(TC::PROGRESS_FIRST_LEVEL_END);
            }));
    Publish(GameTutorialManager::ShowMethodName(type, TC::TUTORIAL_SECOND_DRAW_ITEM), std::function<void()>([this] {
                if (GameTutorialManager* tutorial = Tutorial()) Speak(*tutorial, Second_Draw_Text);
            }));
}

void EndGameTutorialTaps::Awake() {
    auto hideText = std::function<void()>([this] {
        TutorialWindow* window = sceneObject()->GetComponent<TutorialWindow>();
        // A tap with no panel up does nothing, so repeated taps on the mask are harmless to the
        // draws.
        if (window && window->IsCharacterPanelShown()) window->HideCharacterPanel(true);
    });
    Publish(TutorialWindow::NormalMaskClickMethodName(TutorialType::EndGame, TC::TUTORIAL_FIRST_DRAW_ITEM), hideText);
    Publish(TutorialWindow::NormalMaskClickMethodName(TutorialType::EndGame, TC::TUTORIAL_SECOND_DRAW_ITEM), hideText);
}

// The object must carry the GameTutorialManager: Tutorial() looks for it there, and without it the
// published steps do nothing.
void AddEndGameTutorialSteps(engine::SceneObject* engineObject) {
    AddTutorialComponentOnce<EndGameTutorial>(engineObject);
}

void AddEndGameTutorialTaps(engine::SceneObject* overlayObject) {
    AddTutorialComponentOnce<EndGameTutorialTaps>(overlayObject);
}

}  // namespace bistro
