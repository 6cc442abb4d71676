/*
 * Counts the deeds a level's aims ask for and feeds their progress tips onto the screen one after
 * another. A start-aim report checks the table, raises the counter and spawns a tip, which either
 * hands its count to an earlier tip of the same aim or joins the queue. Update drains that queue,
 * with flag closing the entrance for Tip_Enter_Interval after an entry. The finish queries hand
 * this object to the table's rows, which read the counters back through it.
 */
#include "levelplay/aims/game_aim_tip_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/aims/aim_tips.h"
#include "levelplay/aims/aim_tips_combo.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

namespace {

constexpr int kFirstLevelCode = 10101;

}  // namespace

// Marks the table as taken, so a later TakeLevelAimTable cannot overwrite it with the level's own;
// a null table counts as given too.
void GameAimTipManager::SetAimTipData(AimTipDataPtr data) {
    aimTipData = std::move(data);
    tableTaken_ = true;
}

void GameAimTipManager::Start() { TakeLevelAimTable(); }

// tableTaken_ is set only once a level was found, so a call made before the wave generator has its
// level changes nothing and the next call tries again.
void GameAimTipManager::TakeLevelAimTable() {
    if (tableTaken_) return;
    EventCenter* hub = EventCenter::instance.get();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    if (!waves || !waves->GetPassLevelData()) return;
    aimTipData = waves->GetPassLevelData()->aimTipData;
    tableTaken_ = true;
}

bool GameAimTipManager::IsFirstLevel() const {
    EventCenter* hub = EventCenter::instance.get();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    return waves && waves->GetCrtPassLevel() == kFirstLevelCode;
}

// ---- Counters ----

int GameAimTipManager::GetPlayerAimTimes(uint8_t aimType) const {
    auto it = playerAimTimes.find(aimType);
    return it == playerAimTimes.end() ? 0 : it->second;
}

// A type's first count creates its map entry at 0 and raises it to 1.
void GameAimTipManager::AddPlayerAimTimes(uint8_t aimType) {
    if (!IsExistAimType(aimType)) return;
    ++playerAimTimes[aimType];
}

void GameAimTipManager::ShowStartAimTip(uint8_t aimType) {
    if (!IsExistAimType(aimType)) return;
    CommonAimDataPtr row = aimTipData->GetStartAimData(aimType);
    auto* start = dynamic_cast<const StartAimData*>(row.get());
    if (!start) return;
    // Tested before counting, so the count stops at the value that finished the row. The count
    // must also rise before the tip is made, because the tip reads it back through
    // GetPlayerAimTimes.
    if (start->CheckFinishNumber(*this) > 0) return;
    AddPlayerAimTimes(aimType);
    ShowAimTipAnimation(*start);
}

// aimType only selects the row that names the wanted role. The count goes to type 54, and
// ShowStartAimTip checks the table again for a start row of that type.
void GameAimTipManager::ShowRoleStartAimTip(uint8_t aimType, uint8_t roleType) {
    if (!IsExistAimType(aimType)) return;
    auto* row = dynamic_cast<const RoleStartAimData*>(aimTipData->GetEndAimData(aimType).get());
    if (row && row->roleType == roleType) ShowStartAimTip(GameAimTipConstant::Custoemr_Role_Type);
}

void GameAimTipManager::ShowGenderStartAimTip(uint8_t aimType, uint8_t gender) {
    if (!IsExistAimType(aimType)) return;
    auto* row = dynamic_cast<const GenderStartAimData*>(aimTipData->GetEndAimData(aimType).get());
    if (row && row->gender == gender) ShowStartAimTip(GameAimTipConstant::Customer_Gender_Type);
}

void GameAimTipManager::ShowFoodStartAimTip(int foodState) {
    if (foodState == 1) ShowStartAimTip(GameAimTipConstant::Food_Big_Success_Type);
}

// ---- The table ----

bool GameAimTipManager::IsExistAimType(uint8_t aimType) const {
    // Fetching here, from a const query, lets a deed reported before Start still find the level's
    // table.
    const_cast<GameAimTipManager*>(this)->TakeLevelAimTable();
    return aimTipData && aimTipData->IsExistAimData(aimType);
}

// Unlike IsExistAimType, this does not fetch the table, so it gives 0 until one has been taken.
int GameAimTipManager::GetTotalAimCount() const { return aimTipData ? aimTipData->GetTotalAimCount() : 0; }

int GameAimTipManager::GetAllFinishCount() const { return aimTipData ? aimTipData->GetAllFinishCount(*this) : 0; }

bool GameAimTipManager::IsFinish() const {
    if (IsFirstLevel()) return true;
    const int total = GetTotalAimCount();
    // Without the total > 0 test, a missing or empty table would pass as 0 >= 0 and count as
    // finished.
    return total > 0 && GetAllFinishCount() >= total;
}

bool GameAimTipManager::IsAimFinished(uint8_t aimType) const {
    if (!aimTipData) return false;
    CommonAimDataPtr row = aimTipData->GetEndAimData(aimType);
    return row && row->CheckFinishNumber(*this) > 0;
}

bool GameAimTipManager::IsReadyToGameOver() const {
    EventCenter* hub = EventCenter::instance.get();
    GameAimManager* aims = hub ? hub->gameAimManager.get() : nullptr;
    return aims && aims->IsReadyToGameOver();
}

// ---- Tips ----

void GameAimTipManager::ShowAimTipAnimation(const StartAimData& startAimData) {
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    engine::SceneObject* obj = pool ? pool->SpawnPrefabObj(GameOtherConstant::AimTips_2) : nullptr;
    AimTipsCombo* tip = obj ? obj->GetComponent<AimTipsCombo>() : nullptr;
    if (!tip) {
        // A pooled object without the tip component goes straight back. The deed is already
        // counted by then, so only the display is lost.
        if (obj) pool->DespawnPrefab(obj);
        engine::Log::Debug("GameAimTipManager: no aim tip object to show aim {}", startAimData.aimType);
        return;
    }
    tip->InitData(startAimData, this, GetPlayerAimTimes(startAimData.aimType));
    obj->transform().SetPosition(aimComboTipPosistion[0]);
    AddAimQueue(tip);
}

void GameAimTipManager::AddAimQueue(CommonAimTip* tip) {
    if (!tip) return;
    if (IsFirstLevel()) {
        tip->Deswpan();
        return;
    }
    // The row and count the new tip brings; both kinds of progress tip carry them.
    const StartAimData* row = nullptr;
    int count = 0;
    if (auto* combo = dynamic_cast<AimTipsCombo*>(tip)) {
        row = combo->startAimData;
        count = static_cast<int>(combo->crtTimes);
    } else if (auto* plain = dynamic_cast<AimTips*>(tip)) {
        row = plain->startAimData;
        count = GetPlayerAimTimes(static_cast<uint8_t>(plain->aimType));
    }
    // The older tip takes the new row and count and restarts its back timer, so repeated deeds
    // refresh one tip instead of stacking several. The new tip is despawned even when it brought
    // no row.
    const auto takeOver = [&](CommonAimTip* older) {
        if (row) {
            if (auto* olderCombo = dynamic_cast<AimTipsCombo*>(older)) {
                olderCombo->RefreshData(*row, count);
                olderCombo->RefreshBackTimer();
            } else if (auto* olderPlain = dynamic_cast<AimTips*>(older)) {
                olderPlain->RefreshData(*row, count);
                olderPlain->RefreshBackTimer();
            }
        }
        tip->Deswpan();
    };
    for (const auto& ref : aimObjAnimationList) {
        CommonAimTip* shown = ref.get();
        // A tip in state Out is already leaving and cannot take a count, so the new tip then goes
        // on to the queue.
        if (shown && shown != tip && shown->aimType == tip->aimType && shown->state != AimTipState::Out) {
            takeOver(shown);
            return;
        }
    }
    for (const auto& ref : aimObjQueue) {
        CommonAimTip* waiting = ref.get();
        if (waiting && waiting != tip && waiting->aimType == tip->aimType) {
            takeOver(waiting);
            return;
        }
    }
    aimObjQueue.emplace_back(tip);
}

// Looks in both lists, since a tip may go while still waiting. It only drops the references;
// returning the object to the pool is not done here.
void GameAimTipManager::RemoveAimTipObjList(CommonAimTip* tip) {
    auto it = std::find_if(aimObjAnimationList.begin(), aimObjAnimationList.end(),
                           [tip](const engine::Ref<CommonAimTip>& r) { return r == tip; });
    if (it != aimObjAnimationList.end()) aimObjAnimationList.erase(it);
    auto q = std::find_if(aimObjQueue.begin(), aimObjQueue.end(),
                          [tip](const engine::Ref<CommonAimTip>& r) { return r == tip; });
    if (q != aimObjQueue.end()) aimObjQueue.erase(q);
}

void GameAimTipManager::Update() {
    EventCenter* hub = EventCenter::instance.get();
    // During the fever no tip enters, but the queue is kept and resumes afterwards.
    if (hub)
        if (TopbarController* topbar = hub->topbarController.get())
            if (topbar->IsInFever()) return;
    ShowNextTip();
}

void GameAimTipManager::ShowNextTip() {
    if (flag) return;
    CommonAimTip* next = nullptr;
    // References whose tip no longer exists are dropped here without costing an entry interval.
    while (!aimObjQueue.empty() && !next) {
        next = aimObjQueue.front().get();
        aimObjQueue.pop_front();
    }
    if (!next) return;
    flag = true;
    // A copy: a tip leaving during the loop changes the list.
    const auto shown = aimObjAnimationList;
    for (const auto& ref : shown)
        if (CommonAimTip* tip = ref.get()) {
            engine::Transform& t = tip->sceneObject()->transform();
            // Runs before the new tip joins the list, so only the older ones move. A tip resting
            // at y 31.8 goes to 27.8 at the next entry and to 23.8 at the one after.
            engine::MoveYTo(t, t.position().y - Tip_Push_Down, Tip_Enter_Interval);
        }
    aimObjAnimationList.emplace_back(next);
    next->ShowAimTips();
    engine::Ref<GameAimTipManager> self(this);
    // Reopens the entrance after the same interval the push takes. The reference is tested because
    // the manager may be gone when the timer fires.
    engine::Timer(sceneObject(), Tip_Enter_Interval).OnComplete([self] {
        if (self) self->SetupFlag();
    });
}

}  // namespace bistro
