#include "levelplay/tutorial/steps/second_level_tutorial.h"

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "level/hub/event_center.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/steps/begin_tutorial.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_steps.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "shell/config/generation_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_tutorial_data.h"

namespace bistro {

namespace {

using Places = HubTutorialPlaces;
constexpr int kBasic = static_cast<int>(LevelType::Basic);

std::string Condition(int id) { return GameTutorialManager::ConditionMethodName(TutorialType::SecondLevel, id); }
std::string Display(int id) { return GameTutorialManager::ShowMethodName(TutorialType::SecondLevel, id); }
std::string Click(int id) { return TutorialWindow::ClickMethodName(TutorialType::SecondLevel, id); }
std::string MaskClick(int id) { return TutorialWindow::NormalMaskClickMethodName(TutorialType::SecondLevel, id); }

}  // namespace

void SecondLevelTutorial::AddTo(engine::SceneObject* obj, Side side) {
    if (!obj) return;
    for (SecondLevelTutorial* existing : obj->GetComponents<SecondLevelTutorial>())
        if (existing->side_ == side) return;
    auto* script = obj->AddComponent<SecondLevelTutorial>();
    script->side_ = side;
    if (side == Side::Steps) script->PublishSteps();
    else script->PublishTaps();
}

GameTutorialManager* SecondLevelTutorial::OwnEngine() const { return GetComponent<GameTutorialManager>(); }

engine::SceneObject* SecondLevelTutorial::AimsBox() {
    EventCenter* level = EventCenter::instance.get();
    if (!level || level->destroying()) return nullptr;
    GameAimManager* aims = level->gameAimManager.get();
    return aims ? aims->boxEffectObj.get() : nullptr;
}

void SecondLevelTutorial::PublishSteps() {
    using C = TutorialConstant;
    engine::Ref<SecondLevelTutorial> self(this);
    auto own = [self]() -> GameTutorialManager* { return self ? self->OwnEngine() : nullptr; };

    // 1: the collection button opened for the first time. Only the switch of the running type
    // (done by the caller) matters; the step never shows. A first-visit tutorial it cuts short
    // ignores its later steps, so whatever it still has up (its character and mask, or a
    // spotlight that catches every other tap) would hold the hub for the rest of the visit: it
    // goes. The hub's first-visit and second-day steps never run in the same visit.
    Publish(Condition(C::TUTORIAL_UNLOCK_COLLECTION_BUTTON), std::function<void(int)>([own](int) {
                GameTutorialManager* t = own();
                if (t && !t->tutorialStateFlag[TutorialType::Begin].empty()) t->HideTutorialWindow();
            }));
    for (int id : {C::TUTORIAL_SECOND_LEVEL_SELECT, C::TUTORIAL_SECOND_LEVEL_START})
        Publish(Condition(id), std::function<void(int)>([own](int step) {
                    if (GameTutorialManager* t = own()) t->ShowTutorial(step);
                }));
    // 4: the level has run a moment before the character speaks.
    Publish(Condition(C::TUTORIAL_SECOND_LEVEL_ZAP), std::function<void(int)>([own](int step) {
                if (GameTutorialManager* t = own()) t->delay(step, Aims_Delay);
            }));

    // 2: the spotlight on the map's second day.
    Publish(Display(C::TUTORIAL_SECOND_LEVEL_SELECT), std::function<void()>([own] {
                GameTutorialManager* t = own();
                if (!t) return;
                t->ShowTutorialWindow();
                TutorialWindow* w = t->tutorialWindow.get();
                if (!w) return;
                w->ShowTapSpot(Places::PointAt(*w, Places::MapCell(2), Second_Day_Point), 2);
            }));

    // 3: the spotlight on the ready menu's start.
    Publish(Display(C::TUTORIAL_SECOND_LEVEL_START), std::function<void()>([own] {
                GameTutorialManager* t = own();
                if (!t) return;
                TutorialWindow* w = t->tutorialWindow.get();
                // Drawn on the overlay step 2 has shown. When step 2 never showed in this visit
                // (the collection button made this the hub's tutorial on another progress), any
                // ready menu raises this step: it then draws nothing, and no spotlight leads into
                // the second day from another level's menu.
                if (!w || !w->IsShown()) return;
                w->ShowTapSpot(Places::PointAt(*w, Places::ReadyStartButton(), Start_Point), 1, Start_Finger_Offset);
            }));

    // 4 (in level 1-2): the character shows the day's aims; the second level counts as done.
    Publish(Display(C::TUTORIAL_SECOND_LEVEL_ZAP), std::function<void()>([own] {
                GameTutorialManager* t = own();
                if (!t) return;
                t->ShowTutorialWindow();
                if (TutorialWindow* w = t->tutorialWindow.get()) {
                    w->ShowMask(Places::PointAt(*w, AimsBox(), Aims_Point), false, false);
                    w->ShowCharacterPanel(Aims_Panel_Pos, "", Aims_Picture, 1, Aims_Text, false);
                }
                GameManager* core = GameManager::instance.get();
                if (PlayerTutorialData* data = core ? core->GetplayerTutorialData() : nullptr)
                    data->RaiseProgress(C::PROGRESS_SECOND_LEVEL_END);
                else
                    engine::Log::Debug("SecondLevelTutorial: no tutorial data to record the second level in");
            }));
}

void SecondLevelTutorial::PublishTaps() {
    using C = TutorialConstant;
    engine::Ref<SecondLevelTutorial> self(this);
    auto window = [self]() -> TutorialWindow* { return self ? self->GetComponent<TutorialWindow>() : nullptr; };

    // 2, the spotlight: the ready menu on the second day.
    Publish(Click(C::TUTORIAL_SECOND_LEVEL_SELECT), std::function<void()>([window] {
                if (Places::ReadyMenuBusy()) return;
                if (TutorialWindow* w = window()) w->HideTapSpot();
                Places::OpenReadyMenu(kBasic, 1, 2);
            }));

    // 3, the spotlight: straight into the second day.
    Publish(Click(C::TUTORIAL_SECOND_LEVEL_START), std::function<void()>([window] {
                if (TutorialWindow* w = window()) w->Unactive();
                Places::EnterLevel(kBasic, 1, 2);
            }));

    // 4, the mask: the game runs on, the overlay goes.
    Publish(MaskClick(C::TUTORIAL_SECOND_LEVEL_ZAP), std::function<void()>([window] {
                TutorialWindow* w = window();
                if (!w) return;
                w->HideCharacterPanel(true);
                w->HideMask();
                w->Unactive();
            }));
}

void AddSecondLevelTutorialSteps(engine::SceneObject* engineObject) {
    SecondLevelTutorial::AddTo(engineObject, SecondLevelTutorial::Side::Steps);
}

void AddSecondLevelTutorialTaps(engine::SceneObject* overlayObject) {
    SecondLevelTutorial::AddTo(overlayObject, SecondLevelTutorial::Side::Taps);
}

}  // namespace bistro
