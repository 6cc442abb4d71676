/*
 * Passes the menu's showing and hiding on to the managers that the live PassCenter holds, and
 * gives typed access to the base class's view and model. It keeps no state of its own: the hub and
 * its managers are looked up afresh on each call, and a missing one skips its step. The typed
 * getters use dynamic_cast, so an absent view or model, or one of another type, comes out as null;
 * Output() and IsShown() turn that into null and false.
 */
#include "menus/hub/level_menu_controller.h"

#include "engine/core/log.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_data.h"
#include "menus/hub/level_menu_model.h"
#include "menus/hub/level_menu_view.h"
#include "menus/hub/pass_center.h"
#include "shell/game_manager.h"
#include "shell/save/player_tutorial_data.h"

namespace bistro {

void LevelMenuController::OnShowedView() {
    PassCenter* hub = PassCenter::Live();
    if (!hub) {
        engine::Log::Debug("LevelMenuController: shown outside the hub");
        return;
    }
    if (GamePassManager* nav = hub->gamePassManager.get()) {
        nav->EnabledAllButton();
        nav->EnabledOrDisabledTopbar(true);
    }
    if (GameTutorialManager* tutorial = hub->gameTutorialManager.get()) {
        tutorial->RunTutorial(TutorialType::Begin, TutorialConstant::TUTORIAL_LEVEL_SELECT);
        GameManager* core = GameManager::instance.get();
        const PlayerTutorialData* progress = core ? core->GetplayerTutorialData() : nullptr;
        // Only this exact progress value starts the second tutorial; a player before or past it
        // gets just the Begin trigger above. The type is set before the run that uses it.
        if (progress && progress->tutorialProgress == TutorialConstant::PROGRESS_FIRST_LEVEL_END) {
            tutorial->SetTutorialType(TutorialType::SecondLevel);
            tutorial->RunTutorial(TutorialType::SecondLevel, TutorialConstant::TUTORIAL_SECOND_LEVEL_SELECT);
        }
    }
    hub->ShowAchaieveTip();
}

void LevelMenuController::OnHiddenView() {
    PassCenter* hub = PassCenter::Live();
    // One null here covers both a missing hub and a hub without a navigation manager.
    GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr;
    if (!nav) {
        engine::Log::Debug("LevelMenuController: hidden outside the hub");
        return;
    }
    nav->HideWindowDone();
}

LevelMenuOutputData* LevelMenuController::Output() const {
    LevelMenuModel* m = GetModel();
    return m ? m->Output() : nullptr;
}

LevelMenuView* LevelMenuController::GetView() const { return dynamic_cast<LevelMenuView*>(view.get()); }

LevelMenuModel* LevelMenuController::GetModel() const { return dynamic_cast<LevelMenuModel*>(model.get()); }

bool LevelMenuController::IsShown() const {
    LevelMenuView* v = GetView();
    return v && v->IsShown();
}

}  // namespace bistro
