/*
 * Drives tutorial steps through method names instead of direct calls. A trigger reaches
 * RunTutorial, which filters it and invokes the step's condition method on a component of the same
 * object; that method leads to ShowTutorial, at once or through one of the delays, and
 * ShowTutorial records the step and invokes its display method. The running type, the current step
 * and the sets of shown steps are the shared state that the filters and the cooking gate read. The
 * overlay is loaded on demand, and the hide calls pass it by when it is absent.
 */
#include "levelplay/tutorial/game_tutorial_manager.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_constant.h"
#include "levelplay/tutorial/tutorial_window.h"

namespace bistro {

// Types count from 0 but names from 1: type 0, step 3 gives "TutorialCondition1_3". Scripts must
// publish exactly this text to be found.
std::string GameTutorialManager::ConditionMethodName(int type, int id) {
    return fmt::format("TutorialCondition{}_{}", type + 1, id);
}

std::string GameTutorialManager::ShowMethodName(int type, int id) { return fmt::format("Tutorial{}_{}", type + 1, id); }

bool GameTutorialManager::SwitchFromSettings() {
    engine::Application* app = engine::Application::CurrentOrNull();
    // With no application running there are no settings to read, and tutorials count as on.
    return !app || app->settings().GetBool(Tutorials_Setting, true);
}

// Guards the indexing of tutorialStateFlag: Invalid or any other type outside the array becomes
// -1, which callers test before using it.
int GameTutorialManager::TypeIndex() const {
    if (tutorialType < 0 || tutorialType >= TutorialType::Max) return -1;
    return tutorialType;
}

bool GameTutorialManager::HasTutorialScript(int type, int id) const {
    const std::string method = ConditionMethodName(type, id);
    for (const auto& c : sceneObject()->components())
        if (c && c->HasMethod(method)) return true;
    return false;
}

bool GameTutorialManager::StartTutorial(int type, int id) {
    if (!HasTutorialScript(type, id)) {
        engine::Log::Debug("GameTutorialManager: no script for tutorial {} step {}; not started", type, id);
        return false;
    }
    // Set before the run, because RunTutorial drops any type that is not the running one.
    tutorialType = type;
    RunTutorial(type, id);
    return true;
}

bool GameTutorialManager::CallStepMethod(const std::string& method, int id) {
    for (const auto& c : sceneObject()->components())
        if (c && c->HasMethod(method)) return sceneObject()->Invoke(method, id);
    return false;
}

void GameTutorialManager::RunTutorial(int type, int id) {
    if (!tutorialSwitch) return;
    if (type != tutorialType) return;
    const int index = TypeIndex();
    if (index < 0) return;
    // Only ShowTutorial fills this set, so a step whose condition ran without showing it can be
    // triggered again.
    if (tutorialStateFlag[index].count(id)) return;
    CallStepMethod(ConditionMethodName(type, id), id);
}

void GameTutorialManager::ShowTutorial(int id) {
    const int index = TypeIndex();
    if (index < 0) {
        engine::Log::Debug("GameTutorialManager: step {} shown without a running tutorial", id);
        return;
    }
    // Marked before the display method runs, so a trigger raised from inside that method finds the
    // step already shown and does not repeat it.
    tutorialStateFlag[index].insert(id);
    tutorialID = id;
    const std::string method = ShowMethodName(tutorialType, id);
    CallStepMethod(method, id);
    engine::Log::Debug("Show tutorial: {}", method);
}

int GameTutorialManager::GetTutorialState(int id) const {
    const int index = TypeIndex();
    return index < 0 ? 0 : static_cast<int>(tutorialStateFlag[index].count(id));
}

bool GameTutorialManager::IsCookEnabledInTutorial() const {
    if (tutorialType != TutorialType::FirstLevel) return true;
    // A first-level tutorial none of whose steps ever showed (its scripts are not installed) has
    // nothing to wait for: holding the chefs would leave the level unplayable.
    if (tutorialStateFlag[TutorialType::FirstLevel].empty()) return true;
    // This compares step ids by size, so the numbering of the steps matters: every id from this
    // one upwards lets the chefs cook.
    if (tutorialID >= TutorialConstant::TUTORIAL_SECOND_LEAVE) return true;
    if (tutorialID == TutorialConstant::TUTORIAL_TELL_CHEF) return true;
    if (tutorialID == TutorialConstant::TUTORIAL_SECOND_ORDER_COMPLETED ||
        tutorialID == TutorialConstant::TUTORIAL_SECOND_POST_FOOD_COMPLETED) {
        // At these two steps cooking waits until the overlay carries some userData; with no
        // overlay there is nothing to wait for.
        const TutorialWindow* window = tutorialWindow.get();
        return !window || !window->userData.empty();
    }
    return false;
}

// The step is shown under whichever type is running when the time is up, not the one running when
// the wait began.
void GameTutorialManager::delay(int id, float time) {
    engine::Ref<GameTutorialManager> self(this);
    engine::Timer(sceneObject(), time).OnComplete([self, id] {
        if (self) self->ShowTutorial(id);
    });
}

void GameTutorialManager::delayButtonEnable(int id, float time) {
    engine::Ref<GameTutorialManager> self(this);
    engine::Timer(sceneObject(), time).OnComplete([self, id] {
        if (!self) return;
        // The button is enabled before the step shows, so the step's display method has the last
        // word on its state.
        if (TutorialWindow* window = self->tutorialWindow.get()) window->ButtonOnclick(true);
        self->ShowTutorial(id);
    });
}

void GameTutorialManager::ShowTutorialWindow() {
    LoadWindow();
    if (TutorialWindow* window = tutorialWindow.get()) window->Active();
}

void GameTutorialManager::LoadWindow() {
    // An overlay that exists is reused. After a failed attempt the reference stays empty, so the
    // next call tries again.
    if (tutorialWindow) return;
    EventCenter* hub = EventCenter::instance.get();
    engine::SceneObject* canvas = hub ? hub->canvasTransform.get() : nullptr;
    if (!canvas) {
        engine::Log::Debug("GameTutorialManager: no level canvas for the tutorial overlay");
        return;
    }
    if (!engine::Resources::HasTemplate(Tutorial_Window_Path)) {
        engine::Log::Debug("GameTutorialManager: the overlay template {} is not installed", Tutorial_Window_Path);
        return;
    }
    engine::SceneObject* obj = engine::Resources::Current().Instantiate(Tutorial_Window_Path, canvas);
    if (!obj) return;
    obj->transform().SetLocalPosition({0, 0, 0});
    obj->transform().SetLocalScale({1, 1, 1});
    // The hub cannot be null here, since the canvas came from it. If the named window is at index
    // 4, the overlay goes to 5.
    if (engine::SceneObject* after = hub->GetCanvasWindow(Dishes_Unlock_Window_Name))
        obj->SetSiblingIndex(after->GetSiblingIndex() + 1);
    // The level's interface sorts under its world pictures on the top layers; the overlay, which
    // talks over all of them, sorts on its own.
    auto* sorting = obj->GetComponent<engine::Canvas>();
    // A canvas already on the template is reused; one is added only when it has none.
    if (!sorting) sorting = obj->AddComponent<engine::Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingLayerName = LayerConstant::Top_Layer;
    sorting->sortingOrder = LayerConstant::Tutorial_Order;
    tutorialWindow = obj->GetComponentInChildren<TutorialWindow>(true);
}

// Unlike the show calls, the hide calls do not load anything: hiding must not create an overlay.
void GameTutorialManager::HideTutorialWindow() {
    if (TutorialWindow* window = tutorialWindow.get()) window->Unactive();
}

void GameTutorialManager::HideFinger() {
    if (TutorialWindow* window = tutorialWindow.get()) window->HideFinger();
}

void GameTutorialManager::HideProcessPanel() {
    if (TutorialWindow* window = tutorialWindow.get()) window->HideProcessPanel();
}

void GameTutorialManager::ShowHitFinger(engine::Vec3 pos) {
    LoadWindow();
    if (TutorialWindow* window = tutorialWindow.get()) window->ShowHitFinger(pos);
}

TutorialWindow* GameTutorialManager::GetTutorialWindow() const { return tutorialWindow.get(); }

}  // namespace bistro
