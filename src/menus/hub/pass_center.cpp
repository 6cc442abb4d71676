/*
 * Finds the live hub root for callers and turns pending unlocks and rewards into one notice.
 * PendingNoticeIds gathers the ids from the application core, ShowAchaieveTip hands them to the
 * notice controller, and ShowRealNameEffect builds a single id of its own and then closes the
 * identity prompt through the navigation. The notice code tests each scene handle before using it.
 */
#include "menus/hub/pass_center.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/ui/common_interface.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_data.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_suite_data.h"

namespace bistro {

engine::Ref<PassCenter> PassCenter::instance;

PassCenter* PassCenter::Live() {
    PassCenter* root = instance.get();
    // A root whose scene is being unloaded no longer counts.
    if (!root || root->destroying()) return nullptr;
    return root;
}

void PassCenter::Awake() {
    // A second root leaves a live first one in place; a dead or dying one is replaced, so the next
    // hub scene takes over.
    if (!Live()) instance = this;
}

void PassCenter::Start() {
    if (!CommonInterface::GetInstance().isIPad()) return;
    if (engine::SceneObject* canvas = canvasTransform.get())
        if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = 1;
}

GamePassManager* PassCenter::GetGamePassManager() const { return gamePassManager.get(); }
GameTutorialManager* PassCenter::GetGameTutorialManager() const { return gameTutorialManager.get(); }
GameReadyMenuManager* PassCenter::GetGameReadyMenuManager() const { return gameReadyMenuManager.get(); }

// With feature id "a" and due rewards "b" and "c" the result is a, b, c. Without an application
// core the list is empty.
std::vector<std::string> PassCenter::PendingNoticeIds() {
    std::vector<std::string> ids;
    GameManager* core = GameManager::instance.get();
    if (!core) return ids;
    if (!core->newFunctionRefId.empty()) ids.push_back(core->newFunctionRefId);
    if (PlayerCollectItemData* collection = core->GetPlayerCollectItemData())
        for (const std::string& id : collection->GetRewardList()) ids.push_back(id);
    return ids;
}

void PassCenter::ShowAchaieveTip() {
    NewFunctionInputData input;
    input.functionRefId = PendingNoticeIds();
    if (input.functionRefId.empty()) return;
    NewFunctionController* notice = newFunctionController.get();
    if (!notice) {
        // Kept pending: emptying the feature id without a notice to show it would lose it.
        engine::Log::Debug("PassCenter::ShowAchaieveTip: no notice window; {} notice(s) stay pending",
                           input.functionRefId.size());
        return;
    }
    // The id already sits in the input, so emptying it loses nothing and keeps the next call from
    // announcing it again. The collection's reward list is not emptied here.
    if (GameManager* core = GameManager::instance.get()) core->newFunctionRefId.clear();
    notice->ShowView(&input);
}

void PassCenter::CheckPuddingSkinAchieve() {
    GameManager* core = GameManager::instance.get();
    if (!core) return;
    PlayerSuiteData* suites = core->GetPlayerSuiteData();
    PlayerCollectItemData* collection = core->GetPlayerCollectItemData();
    if (!suites || !collection || !suites->isUnlockPuddingSkin()) return;
    // No record is kept here: each call that finds the condition met passes the id on again.
    collection->ReachOnceAchievement(Pudding_Skin_Achievement);
}

void PassCenter::ShowRealNameEffect(int gold) {
    GamePassManager* navigation = gamePassManager.get();
    if (navigation) {
        navigation->UpdateGoldText();
        navigation->CheckRealNameButton();
    }
    if (NewFunctionController* notice = newFunctionController.get()) {
        NewFunctionInputData input;
        // The amount travels inside the id: 500 gold gives "reward_1_500". The wallet is not
        // touched here.
        input.functionRefId.push_back(fmt::format("reward_1_{}", gold));
        notice->ShowView(&input);
    } else {
        engine::Log::Debug("PassCenter::ShowRealNameEffect: no notice window for the reward of {} gold", gold);
    }
    // The identity prompt is the top bar's sign screen.
    if (navigation) {
        // An open sign screen is closed through its button handler; otherwise the slot's own hide
        // hook runs, if one is set.
        if (navigation->isSignMenuShowed) {
            navigation->OnClickSignBtn(false);
        } else if (const HubScreenSlot& prompt = navigation->menuScreens[GamePassManager::Sign]; prompt.hide) {
            prompt.hide();
        }
    }
}

}  // namespace bistro
