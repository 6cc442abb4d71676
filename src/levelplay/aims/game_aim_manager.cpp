/*
 * Follows a level's customers from generation to the end of the level. AddEntryCount answers
 * whether another may be generated, AddEntrySceneCount counts those who came in, and
 * AddFinishCount counts the served ones on the box. CheckGameOver detects that everybody has come
 * and gone and starts a delay that raises isGameOver; IntervalUpdate consumes that flag and, after
 * a second delay, closes the restaurant.
 */
#include "levelplay/aims/game_aim_manager.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/tutorial/game_tutorial_manager.h"

#include "level/night/night_effect.h"
#include "level/kitchen/game_bin_tip_manager.h"

namespace bistro {

namespace {

engine::Text* FindLabel(engine::SceneObject* box, const char* name) {
    if (!box) return nullptr;
    engine::SceneObject* obj = box->FindDeep(name);
    return obj ? obj->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void GameAimManager::SetupBox(engine::SceneObject* box) {
    boxEffectObj = box;
    currentCountText = FindLabel(box, "CurrentCount");
    totalCountText = FindLabel(box, "TotalCount");
    // A new box has not been registered yet, whatever the old one was. Before Start only the
    // references are stored, as Start fills the labels and registers the box itself.
    boxRegistered_ = false;
    if (started()) {
        RefreshLabels();
        RegisterBox();
    }
}

void GameAimManager::Start() {
    // A scene that gives no box gets the template's, under this manager, where the stars land.
    if (!boxEffectObj && engine::Resources::HasTemplate(Box_Path))
        if (engine::SceneObject* box = engine::Resources::Current().Instantiate(Box_Path, sceneObject())) {
            box->transform().SetPosition(Default_Box_Position);
            SetupBox(box);
        }
    TakeTotalCount();
    RefreshLabels();
    RegisterBox();
}

void GameAimManager::TakeTotalCount() {
    // The total is taken once and then fixed. Without a generator the flag stays false, so a later
    // call tries again.
    if (totalTaken_) return;
    EventCenter* hub = EventCenter::instance.get();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    if (!waves) {
        engine::Log::Debug("GameAimManager: no wave generator to take the customer total from");
        return;
    }
    totalCount = waves->GetTotalCustomerCount();
    totalTaken_ = true;
}

void GameAimManager::RefreshLabels() {
    if (engine::Text* current = currentCountText.get()) current->text = std::to_string(currentCount);
    if (engine::Text* total = totalCountText.get()) total->text = std::to_string(totalCount);
}

void GameAimManager::RegisterBox() {
    if (boxRegistered_) return;
    engine::SceneObject* box = boxEffectObj.get();
    EventCenter* hub = EventCenter::instance.get();
    // Leaving without setting the flag lets a later call register the box once both it and the hub
    // exist.
    if (!box || !hub) return;
    hub->AddIgnoreTimeObj(EventCenter::Fever_Type, box);
    boxRegistered_ = true;
}

bool GameAimManager::AddEntryCount() {
    // The generator may ask before this manager's first frame when the scene wakes its
    // components in another order; the total must be known before the first answer.
    TakeTotalCount();
    // Counted against the customers that entered, not those generated: a wave made while the
    // previous one is still walking in must not be cut short.
    if (entrySceneCount >= totalCount) return false;
    // With a total of 10 and 9 entered the answer is still yes, even if 10 were generated already;
    // the cap then keeps the count at 10.
    generateCount = std::min(generateCount + 1, totalCount);
    engine::Log::Debug("生成顾客数量 generateCount = {}", generateCount);
    return true;
}

void GameAimManager::AddEntrySceneCount() { ++entrySceneCount; }

void GameAimManager::CheckGameOver() {
    if (endDetected_) return;
    // An unknown total must not end the level: both counts would be 0 and look complete.
    if (!totalTaken_ || entrySceneCount < totalCount) return;
    EventCenter* hub = EventCenter::instance.get();
    if (!hub) return;
    // Entering is not enough: the flow's customer list must be empty and no seat taken. A manager
    // that does not exist is left out of the decision.
    if (GameDiningFlowManager* flow = hub->gameDiningFlowManager.get())
        if (!flow->IsCustomerListEmpty()) return;
    if (AreaManager* areas = AreaManager::instance.get())
        if (!areas->GetOnSeatCustomer().empty()) return;

    // Latched before the work below, so repeated checks do not start a second delay or close the
    // panels again.
    endDetected_ = true;
    if (GameTutorialManager* tutorial = hub->gameTutorialManager.get())
        if (tutorial->IsTutorialType(TutorialType::FirstLevel)) tutorial->HideProcessPanel();
    if (GameBinTipManager* bin = hub->gameBinTipManager.get()) bin->HideWindow();
    engine::Ref<GameAimManager> self(this);
    engine::Timer(sceneObject(), Ready_To_Game_Over_Delay).OnComplete([self] {
        if (self) self->isGameOver = true;
    });
    // Readiness is set at once, ahead of the challenge check, while isGameOver follows only after
    // the delay.
    isReadyToGameOver = true;
    hub->CheckSuccessChallenge();
    engine::Log::Debug("GameAimManager: every customer has come and gone, the level is ready to end");
}

void GameAimManager::IntervalUpdate() {
    if (!isGameOver) return;
    // Cleared at once so that the next update does not start another closing timer.
    isGameOver = false;
    engine::Timer(sceneObject(), Close_Restaurant_Delay).OnComplete([] {
        EventCenter* hub = EventCenter::instance.get();
        if (NightEffect* night = hub ? hub->nightEffect.get() : nullptr) {
            night->CloseRestaurant();
            return;
        }
        engine::Log::Warning("GameAimManager: no night effect to close the restaurant");
    });
}

void GameAimManager::AddFinishCount() {
    // Customers finishing after the game is over no longer count.
    if (EventCenter* hub = EventCenter::instance.get())
        if (hub->IsGameOver()) return;
    if (currentCount >= totalCount) {
        engine::Log::Warning("Bug ： 顾客目标已满了 = {}", currentCount);
        return;
    }
    ++currentCount;
    RefreshLabels();
    // With a total of 10 the first nine stars use the ordinary trigger and the tenth uses the last
    // one. The count and labels are updated even when there is no box to animate.
    if (engine::SceneObject* box = boxEffectObj.get())
        if (auto* animator = box->GetComponentInChildren<engine::Animator>(true))
            animator->SetTrigger(currentCount < totalCount ? AimConstant::Animation_CollectStar
                                                           : AimConstant::Animation_CollectStar_Last);
    engine::Log::Debug("完成顾客总人数 = {}", currentCount);
}

engine::Vec3 GameAimManager::GetBoxPosition() const {
    // The box is where the stars land; without one this manager's own position serves.
    if (engine::SceneObject* box = boxEffectObj.get()) return box->transform().position();
    return sceneObject()->transform().position();
}

bool GameAimManager::IsFinish() const {
    EventCenter* hub = EventCenter::instance.get();
    if (GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr)
        if (waves->IsFirstPassLevel()) return true;
    // A total of 0 means none was taken or there are no customers, and 0 of 0 must not pass as
    // finished.
    return totalCount != 0 && currentCount >= totalCount;
}

}  // namespace bistro
