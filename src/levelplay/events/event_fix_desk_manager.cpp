/*
 * Breaks empty tables during the level and lets the player repair them by tapping a button on the
 * desk. CheckDeskCanDamage decides whether a given table breaks, by a break that has fallen due or
 * else by chance. BreakDownDesk then blocks the seats and starts the challenge timer, and
 * OnClickDesk undoes both and reports the repair to the start aim. The timed breaks in Update make
 * sure that tables fall due while fewer have broken than the aim asks for.
 */
#include "levelplay/events/event_fix_desk_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/area_manager.h"
#include "level/floor/seat.h"
#include "level/floor/seat_area.h"
#include "level/hub/event_center.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "shell/config/aim_tip_data.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

namespace {

engine::SceneObject* RepairButton(SeatArea* table) {
    engine::SceneObject* desk = table ? table->deskTransform.get() : nullptr;
    return desk ? desk->Find("Button") : nullptr;
}

engine::SkeletonAnimation* BrokenLook(SeatArea* table) {
    engine::SceneObject* desk = table ? table->deskTransform.get() : nullptr;
    engine::SceneObject* look = desk ? desk->Find(EventFixDeskManager::Broken_Child) : nullptr;
    return look ? look->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

}  // namespace

void EventFixDeskManager::InitData(SmallEventDataPtr passEventData) {
    SmallEventManagerBase::InitData(std::move(passEventData));
    fixDeskEventData = std::dynamic_pointer_cast<const FixDeskEventData>(eventData);
    InitSeatButton();
    startAimData.reset();
    EventCenter* hub = EventCenter::instance.get();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    const PassLevelDataPtr& level = waves ? waves->GetPassLevelData() : nullptr;
    // Without this aim startAimData stays empty, Update makes no timed breaks, and tables break by
    // chance alone.
    if (level && level->aimTipData) startAimData = level->aimTipData->GetStartAimData(GameAimTipConstant::Fix_Desk_Type);
}

void EventFixDeskManager::InitSeatButton() {
    allCommonAreaDict.clear();
    AreaManager* areas = AreaManager::instance.get();
    if (!areas) return;
    engine::Ref<EventFixDeskManager> self(this);
    for (const auto& [id, table] : areas->GetAllSeatAreaDict()) {
        if (!table) continue;
        allCommonAreaDict[id] = table;
        if (engine::SceneObject* child = RepairButton(table))
            if (auto* button = child->GetComponent<engine::Button>()) {
                engine::Ref<SeatArea> area(table);
                // The listener holds weak references to the manager and the table, since the
                // button may outlive either; OnClickDesk accepts a null table.
                button->onClick.AddListener([self, area] {
                    if (EventFixDeskManager* manager = self.get()) manager->OnClickDesk(area.get());
                });
            }
        // Clean again, the broken look is put away.
        if (engine::SkeletonAnimation* look = BrokenLook(table)) {
            engine::Ref<engine::SkeletonAnimation> ref(look);
            look->state().onComplete += [ref](engine::TrackEntry& entry) {
                // The looping broken animation also completes, once per pass, so the name is
                // checked; otherwise the broken look would vanish after its first loop.
                if (engine::SkeletonAnimation* l = ref.get(); l && entry.animationName() == Clean_Animation)
                    l->sceneObject()->SetActive(false);
            };
        }
    }
}

int EventFixDeskManager::AimNumber() const {
    const auto* aim = dynamic_cast<const StartAimData*>(startAimData.get());
    // A missing aim or one of another type counts as 0, which stops the timed breaks.
    return aim ? aim->number : 0;
}

void EventFixDeskManager::Update() {
    // The clock stands while a due break waits for a table, so due breaks do not pile up. curCount
    // includes chance breaks: with an aim of 3, the clock stops after the third broken table,
    // however it broke.
    if (!fixDeskEventData || isTimeBreak || !startAimData || curCount >= AimNumber()) return;
    breakTime += engine::Time::deltaTime();
    if (breakTime >= Break_Interval) {
        isTimeBreak = true;
        breakTime = 0;
    }
}

bool EventFixDeskManager::CheckDeskCanDamage(int seatAreaId) {
    auto found = allCommonAreaDict.find(seatAreaId);
    SeatArea* table = found != allCommonAreaDict.end() ? found->second.get() : nullptr;
    // A table with a customer on it is refused before the due break is used up, so that break
    // stays for the next table that can take it.
    if (!table || table->IsSomeOfOneCustomerOnSeat()) return false;
    if (isTimeBreak) {
        isTimeBreak = false;
    } else {
        const int chance = fixDeskEventData ? fixDeskEventData->badProbability : 0;
        // The roll starts at 1, so a probability of 0 never breaks a table, and one of 30 breaks
        // it on rolls 1 to 30.
        if (engine::Random::Range(0, 100) + 1 > chance) return false;
    }
    BreakDownDesk(table);
    return true;
}

void EventFixDeskManager::BreakDownDesk(SeatArea* seatArea) {
    // A table that is already broken is not counted again, and its challenge timer is not entered
    // twice.
    if (!seatArea || seatArea->isBreakDown) return;
    ++curCount;
    seatArea->isBreakDown = true;
    if (engine::SceneObject* button = RepairButton(seatArea)) button->SetActive(true);
    // Every seat is marked, as the table breaks as a whole; OnClickDesk resets the same seats.
    for (Seat* seat : seatArea->GetSeatList()) seat->SetSeatState(SeatState::BreakDown);
    if (engine::SkeletonAnimation* look = BrokenLook(seatArea)) {
        look->sceneObject()->SetActive(true);
        look->SetAnimation(0, Dirty_Animation, true);
    }
    if (EventCenter* hub = EventCenter::instance.get())
        hub->EnterChallengeAimTimer(GameAimTipConstant::Challenge_Desk, seatArea->sceneObject()->name());
}

void EventFixDeskManager::OnClickDesk(SeatArea* seatArea) {
    // The flag is cleared at once, so a second tap on the same table does not report another
    // repair.
    if (!seatArea || !seatArea->isBreakDown) return;
    seatArea->isBreakDown = false;
    if (engine::SceneObject* button = RepairButton(seatArea)) button->SetActive(false);
    const auto seats = seatArea->GetSeatList();
    for (Seat* seat : seats) seat->Reset();
    EventCenter* hub = EventCenter::instance.get();
    // One call for each seat, after all of them have been reset: a table with four seats calls
    // four times, so a waiting group can fill it.
    if (GameDiningFlowManager* flow = hub ? hub->gameDiningFlowManager.get() : nullptr)
        for (size_t k = 0; k < seats.size(); ++k) flow->CallWaitingCustomer();
    // Played once without looping; its completion triggers the listener from InitSeatButton, which
    // hides the look.
    if (engine::SkeletonAnimation* look = BrokenLook(seatArea)) look->SetAnimation(0, Clean_Animation, false);
    if (!hub) return;
    if (GameAimTipManager* tips = hub->gameAimTipManager.get()) tips->ShowStartAimTip(GameAimTipConstant::Fix_Desk_Type);
    // The timer is found by aim type and table name, so the name must be the same as when the
    // table broke.
    hub->ExitChallengeAimTimer(GameAimTipConstant::Challenge_Desk, seatArea->sceneObject()->name());
}

}  // namespace bistro
