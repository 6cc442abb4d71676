#include "levelplay/tutorial/steps/begin_tutorial.h"

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_steps.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_view.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "shell/config/generation_data.h"
#include "shell/config/generation_data_manager.h"

namespace bistro {

// ---- The hub's places ----

engine::Vec3 HubTutorialPlaces::PointAt(const TutorialWindow& window, const engine::SceneObject* target,
                                        engine::Vec3 fallback, engine::Vec3 offset) {
    if (target) return window.LocalPointOf(target, offset);
    return {fallback.x + offset.x, fallback.y + offset.y, 0};
}

engine::SceneObject* HubTutorialPlaces::PlayButton() {
    PassCenter* hub = PassCenter::Live();
    GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr;
    engine::SceneObject* button = nav ? nav->BottomButton(GamePassManager::Button_Start) : nullptr;
    if (!button) return nullptr;
    engine::SceneObject* hit = button->Find(GamePassManager::Hit_Area);
    return hit ? hit : button;
}

engine::SceneObject* HubTutorialPlaces::MapCell(int day) {
    PassCenter* hub = PassCenter::Live();
    LevelMenuController* map = hub ? hub->levelMenuController.get() : nullptr;
    LevelMenuView* view = map ? map->GetView() : nullptr;
    if (!view || !view->IsShown()) return nullptr;
    engine::SceneObject* cell = LevelMenuView::GetCell(view->ShownPage(), day);
    if (!cell) return nullptr;
    engine::SceneObject* hit = cell->Find("Button");
    return hit ? hit : cell;
}

engine::SceneObject* HubTutorialPlaces::ReadyStartButton() {
    PassCenter* hub = PassCenter::Live();
    GameReadyMenuManager* ready = hub ? hub->gameReadyMenuManager.get() : nullptr;
    return ready ? ready->startButtonObj.get() : nullptr;
}

bool HubTutorialPlaces::ReadyMenuBusy() {
    PassCenter* hub = PassCenter::Live();
    GameReadyMenuManager* ready = hub ? hub->gameReadyMenuManager.get() : nullptr;
    return ready && (ready->IsWindowMoveIng() || ready->energyAning);
}

bool HubTutorialPlaces::OpenReadyMenu(int levelType, int month, int day) {
    PassCenter* hub = PassCenter::Live();
    GameReadyMenuManager* ready = hub ? hub->gameReadyMenuManager.get() : nullptr;
    if (!ready) {
        engine::Log::Debug("Tutorial: no ready menu to open level {}-{}", month, day);
        return false;
    }
    PassLevelDataPtr level = GenerationDataManager::GetBasicPassLevelData(levelType, month, day);
    if (!level) {
        engine::Log::Debug("Tutorial: no level {} {}-{} to open the ready menu on", levelType, month, day);
        return false;
    }
    ready->ShowWindow(level);
    return true;
}

bool HubTutorialPlaces::EnterLevel(int levelType, int month, int day) {
    PassCenter* hub = PassCenter::Live();
    GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr;
    if (!nav) {
        engine::Log::Debug("Tutorial: no hub navigation to enter level {}-{}", month, day);
        return false;
    }
    nav->EnterLevel(levelType, month, day);
    return true;
}

// ---- The steps ----

namespace {

constexpr int kBasic = static_cast<int>(LevelType::Basic);

std::string Condition(int id) { return GameTutorialManager::ConditionMethodName(TutorialType::Begin, id); }
std::string Display(int id) { return GameTutorialManager::ShowMethodName(TutorialType::Begin, id); }
std::string Click(int id) { return TutorialWindow::ClickMethodName(TutorialType::Begin, id); }
std::string MaskClick(int id) { return TutorialWindow::NormalMaskClickMethodName(TutorialType::Begin, id); }

// The overlay a later step draws on: the one its first step has shown. A step raised while the
// overlay is put away (its tutorial was cut short, or never shown in this visit) draws nothing.
TutorialWindow* ShownOverlay(GameTutorialManager& tutorial) {
    TutorialWindow* window = tutorial.tutorialWindow.get();
    if (!window) {
        engine::Log::Debug("Tutorial: the hub has no tutorial overlay");
        return nullptr;
    }
    return window->IsShown() ? window : nullptr;
}

}  // namespace

void BeginTutorial::AddTo(engine::SceneObject* obj, Side side) {
    if (!obj) return;
    for (BeginTutorial* existing : obj->GetComponents<BeginTutorial>())
        if (existing->side_ == side) return;
    auto* script = obj->AddComponent<BeginTutorial>();
    script->side_ = side;
    if (side == Side::Steps) script->PublishSteps();
    else script->PublishTaps();
}

GameTutorialManager* BeginTutorial::OwnEngine() const { return GetComponent<GameTutorialManager>(); }

void BeginTutorial::PublishSteps() {
    using C = TutorialConstant;
    engine::Ref<BeginTutorial> self(this);
    // Every Begin condition shows its step at once.
    for (int id : {C::TUTORIAL_MAIN_SCENE, C::TUTORIAL_LEVEL_SELECT, C::TUTORIAL_START_GAME})
        Publish(Condition(id), std::function<void(int)>([self](int step) {
                    if (GameTutorialManager* t = self ? self->OwnEngine() : nullptr) t->ShowTutorial(step);
                }));

    // 1: the character welcomes the player.
    Publish(Display(C::TUTORIAL_MAIN_SCENE), std::function<void()>([self] {
                GameTutorialManager* t = self ? self->OwnEngine() : nullptr;
                if (!t) return;
                t->ShowTutorialWindow();
                if (TutorialWindow* w = t->tutorialWindow.get())
                    w->ShowCharacterPanel(Panel_Pos, "", First_Picture, 1, First_Text, true);
            }));

    // 2: the spotlight on the map's first day.
    Publish(Display(C::TUTORIAL_LEVEL_SELECT), std::function<void()>([self] {
                GameTutorialManager* t = self ? self->OwnEngine() : nullptr;
                TutorialWindow* w = t ? ShownOverlay(*t) : nullptr;
                if (!w) return;
                // A character still speaking (the map opened by itself on a return from a level)
                // would hide the spotlight under its mask.
                if (w->IsCharacterPanelShown()) w->HideCharacterPanel(true);
                w->ShowTapSpot(HubTutorialPlaces::PointAt(*w, HubTutorialPlaces::MapCell(1), First_Day_Point), 2);
            }));

    // 3: the spotlight on the ready menu's start.
    Publish(Display(C::TUTORIAL_START_GAME), std::function<void()>([self] {
                GameTutorialManager* t = self ? self->OwnEngine() : nullptr;
                TutorialWindow* w = t ? ShownOverlay(*t) : nullptr;
                if (!w) return;
                const engine::Vec3 start =
                    HubTutorialPlaces::PointAt(*w, HubTutorialPlaces::ReadyStartButton(), Start_Point);
                w->ShowTapSpot(start, 1, Start_Finger_Offset);
            }));
}

void BeginTutorial::PublishTaps() {
    using C = TutorialConstant;
    engine::Ref<BeginTutorial> self(this);
    auto window = [self]() -> TutorialWindow* { return self ? self->GetComponent<TutorialWindow>() : nullptr; };

    // 1, the mask: the second text, then the spotlight on Play.
    Publish(MaskClick(C::TUTORIAL_MAIN_SCENE), std::function<void()>([window] {
                TutorialWindow* w = window();
                if (!w) return;
                if (w->picName == First_Picture) {
                    w->ShowCharacterPanel(Panel_Pos, "", Second_Picture, 1, Second_Text, true);
                    return;
                }
                w->HideCharacterPanel(true);
                w->ShowTapSpot(HubTutorialPlaces::PointAt(*w, HubTutorialPlaces::PlayButton(), Play_Point), 2);
            }));

    // 1, the spotlight: Play released, the map opens.
    Publish(Click(C::TUTORIAL_MAIN_SCENE), std::function<void()>([window] {
                // Cleared first: the map's own step points the spotlight again once the map is in.
                if (TutorialWindow* w = window()) w->HideTapSpot();
                PassCenter* hub = PassCenter::Live();
                if (GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr)
                    nav->ShowWindow(GamePassManager::Button_Start);
            }));

    // 2, the spotlight: the ready menu on the first day.
    Publish(Click(C::TUTORIAL_LEVEL_SELECT), std::function<void()>([window] {
                // The menu ignores an opening while it slides or starts a level: the spotlight stays
                // for the next tap. Without a menu or a level the spotlight goes, so that it does not
                // hold the hub.
                if (HubTutorialPlaces::ReadyMenuBusy()) return;
                if (TutorialWindow* w = window()) w->HideTapSpot();
                HubTutorialPlaces::OpenReadyMenu(kBasic, 1, 1);
            }));

    // 3, the spotlight: straight into the first day.
    Publish(Click(C::TUTORIAL_START_GAME), std::function<void()>([window] {
                if (TutorialWindow* w = window()) w->Unactive();
                HubTutorialPlaces::EnterLevel(kBasic, 1, 1);
            }));
}

void AddBeginTutorialSteps(engine::SceneObject* engineObject) {
    BeginTutorial::AddTo(engineObject, BeginTutorial::Side::Steps);
}

void AddBeginTutorialTaps(engine::SceneObject* overlayObject) {
    BeginTutorial::AddTo(overlayObject, BeginTutorial::Side::Taps);
}

}  // namespace bistro
