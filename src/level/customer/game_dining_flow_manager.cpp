/*
 * Runs the customers' flow from summoned wave to return to the pool. The interval update lets
 * waves in and hands out orders, while the frame update drives each customer's own state handler.
 * A customer is put in the scene list when its wave is summoned and in the dining list when it
 * enters, then gets either a seat or a place in the waiting line. The lists other than the scene
 * list hold ids, which are resolved through GetCustomerInScene, so a customer must be in the scene
 * list before it can be seated or moved up.
 */
#include "level/customer/game_dining_flow_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/time/time.h"
#include "framework/base/common_constant.h"
#include "framework/utils/date_utils.h"
#include "level/announce/animation_event_manager.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_role_manager.h"
#include "level/customer/patient_manager.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/waiter/waiter_id.h"
#include "level/waiter/waiter_state.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"

namespace bistro {

namespace {

constexpr int First_Tutorial_Seat = 3;

// Lets one later member of a wave in after its delay. The manager is looked up again after the
// wait because it may be gone by then. The flag is cleared by the last member even when that
// customer no longer exists; otherwise no further wave could enter.
engine::Routine EnterAfter(engine::Ref<GameDiningFlowManager> self, engine::Ref<CustomerID> customer, float delay,
                           bool last) {
    co_await engine::WaitSeconds(delay);
    GameDiningFlowManager* flow = self.get();
    if (!flow) co_return;
    if (CustomerID* c = customer.get()) flow->EnterToScene(c);
    if (last) flow->flag = false;
}

}  // namespace

// Falls back to the global instance while the cached reference is empty, for example before Start
// has run.
EventCenter* GameDiningFlowManager::Hub() const {
    if (EventCenter* hub = eventCenter.get()) return hub;
    return EventCenter::instance.get();
}

void GameDiningFlowManager::Awake() { customerInDiningList.clear(); }

void GameDiningFlowManager::Start() { eventCenter = EventCenter::instance; }

void GameDiningFlowManager::BaseUpdate() {
    // The length is read again on every step: a customer that leaves the list during its own update
    // shortens it.
    for (std::size_t i = 0; i < customerInSceneList.size(); ++i) {
        CustomerID* customer = customerInSceneList[i].get();
        if (!customer) continue;
        customer->BaseUpdate();
        // The customer may have left the list during its own update, so the slot is compared by
        // pointer before the customer is used again. A flying customer is moved by its flight and
        // skips path finding.
        if (i < customerInSceneList.size() && customerInSceneList[i].get() == customer &&
            !customer->IsState(CustomerConstant::State_Fly))
            customer->PathFindingUpdate();
    }
}

void GameDiningFlowManager::IntervalUpdate() {
    CheckGenerateCustomerList();
    CheckOrderList();
}

// Steps 1, 5 to 11 and 15 to 23 hold the wave back. Steps 2 and 14 start the next part of the
// tutorial and still let the wave through. This has side effects, so it is asked only once a wave
// is known to fit the line.
bool GameDiningFlowManager::PassFirstLevelTutorialGates() {
    EventCenter* hub = Hub();
    GameTutorialManager* tutorial = hub ? hub->gameTutorialManager.get() : nullptr;
    if (!tutorial || static_cast<int>(tutorial->tutorialType) != 1) return true;
    const int step = tutorial->tutorialID;
    if (step == 1) return false;
    if ((step >= 5 && step <= 11) || (step >= 15 && step <= 23)) return false;
    if (step == 2) tutorial->RunTutorial(1, 5);
    if (tutorial->tutorialID == 14) tutorial->RunTutorial(1, 15);
    return true;
}

void GameDiningFlowManager::CheckGenerateCustomerList() {
    if (!DateUtils::isPassTime(SummonCustomerTime, CommonConstant::Summon_Customer_Time)) return;
    // The time is taken before the other checks, so a refused attempt also waits a full interval
    // before the next one.
    SummonCustomerTime = engine::Time::time();

    const int free = CommonConstant::Line_Up_Num - static_cast<int>(waitingList.size());
    if (free <= 0) return;
    EventCenter* hub = Hub();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    if (!waves) return;
    const int n = waves->GetNextCustomerListCount();
    // A wave is never split: with two free places, a wave of three stays out until a third place
    // opens. The line must have room for everyone because there may be no free seat for any of
    // them.
    if (n == 0 || n > free) return;
    if (!PassFirstLevelTutorialGates()) return;
    if (flag) return;

    std::vector<engine::Ref<CustomerID>> wave = waves->SummonCustomer();
    if (wave.empty()) {
        engine::Log::Debug("没顾客生成，请等待哟 ~");
        return;
    }
    // Set before the members enter, since the first one enters within this call and, in a wave of
    // one, clears the flag again at once.
    flag = true;
    // All members join the scene list now, not when they enter, because FindASeat looks them up
    // there.
    for (const engine::Ref<CustomerID>& c : wave) customerInSceneList.push_back(c);
    const std::size_t count = wave.size();
    // A wave of three enters after 0, 0.4 and 0.8 seconds, and the third member is the one marked
    // as last.
    for (std::size_t i = 0; i < count; ++i)
        EnterLater(wave[i], static_cast<float>(i) * Enter_Interval_Time, i + 1 == count);
}

void GameDiningFlowManager::EnterLater(engine::Ref<CustomerID> customer, float delay, bool last) {
    // The first member enters at once; the routine's first run goes up to its wait, so a zero delay
    // is taken here rather than a frame later.
    if (delay <= 0) {
        if (CustomerID* c = customer.get()) EnterToScene(c);
        if (last) flag = false;
        return;
    }
    engine::StartRoutine(this, EnterAfter(engine::Ref<GameDiningFlowManager>(this), std::move(customer), delay, last));
}

void GameDiningFlowManager::EnterToScene(CustomerID* customer) {
    if (!customer) return;
    // The id is listed here for seated and waiting customers alike, so IsCustomerListEmpty also
    // counts those still in line.
    customerInDiningList.push_back(customer->id);
    EventCenter* hub = Hub();
    if (hub) {
        if (GameAimManager* aims = hub->gameAimManager.get()) aims->AddEntrySceneCount();
        if (AnimationEventManager* announce = hub->animationEventManager.get()) announce->BroadAnimationEvent(customer);
    }
    if (FindASeat(customer->id)) {
        customer->SwiftMyState(CustomerConstant::State_Enter_Map);
        return;
    }
    waitingList.push_back(customer->id);
    // The place is read after the push, so the first in line gets 1, not 0.
    customer->waitingNum = static_cast<int>(waitingList.size());
    customer->SwiftMyState(CustomerConstant::State_Enter_Scene);
}

// Reserves the seat on both sides, in the customer and in the seat manager, but leaves the
// customer's state to the caller. On failure neither side is changed.
bool GameDiningFlowManager::FindASeat(const std::string& customerId) {
    EventCenter* hub = Hub();
    SeatManager* seats = hub ? hub->seatManager.get() : nullptr;
    CustomerID* customer = GetCustomerInScene(customerId);
    // A missing hub also leaves seats null, so this return is what allows hub to be used unchecked
    // below.
    if (!seats || !customer) return false;
    int seat = seats->GetRandomFreeSeat();
    // At tutorial steps 5 and 15 the fixed seat replaces the random result, even when no free seat
    // was found.
    if (GameTutorialManager* tutorial = hub->gameTutorialManager.get();
        tutorial && static_cast<int>(tutorial->tutorialType) == 1 && (tutorial->tutorialID == 5 || tutorial->tutorialID == 15))
        seat = First_Tutorial_Seat;
    if (seat == SeatConstant::Seat_Has_No_Seat) return false;
    customer->SetMySeatId(seat);
    seats->SetSeatState(seat, customerId);  // logs an owner it overwrites
    return true;
}

void GameDiningFlowManager::AddCustomerToWaitingList(const std::string& customerId) { waitingList.push_back(customerId); }

void GameDiningFlowManager::RemoveWaitingList(const std::string& customerId) {
    auto it = std::find(waitingList.begin(), waitingList.end(), customerId);
    if (it == waitingList.end()) return;
    waitingList.erase(it);
    SortWaitingList();
}

// Renumbers the line from the front and sends everyone walking again. If B leaves the line A, B,
// C, then A keeps place 1 and C moves from 3 to 2. An id that is no longer in the scene still uses
// up a number.
void GameDiningFlowManager::SortWaitingList() {
    int place = 1;
    for (const std::string& id : waitingList) {
        if (CustomerID* c = GetCustomerInScene(id)) {
            c->waitingNum = place;
            c->SwiftMyState(CustomerConstant::State_Enter_Scene);
        }
        ++place;
    }
}

std::string GameDiningFlowManager::GetFirstCustomerFromWaitingList() const {
    return waitingList.empty() ? std::string() : waitingList.front();
}

void GameDiningFlowManager::CallWaitingCustomer() {
    if (waitingList.empty()) return;
    const std::string id = GetFirstCustomerFromWaitingList();
    if (id.empty()) return;
    // Only a customer that gets a seat leaves the line: one taken out without a seat would have
    // neither a seat nor a place, and would stand in the street for the rest of the level.
    if (!FindASeat(id)) {
        engine::Log::Debug("有顾客离开餐厅时，叫下一位顾客入场失败！！！！ 请注意Bug");
        return;
    }
    // The id leaves the line before the renumbering, so the seated customer is not given a place
    // again and the next one becomes number 1.
    waitingList.erase(waitingList.begin());
    SortWaitingList();
    if (CustomerID* c = GetCustomerInScene(id)) {
        c->waitingNum = 0;
        c->SwiftMyState(CustomerConstant::State_Enter_Map);
    }
}

int GameDiningFlowManager::GetLeftWaittingCount() const {
    return CommonConstant::Line_Up_Num - static_cast<int>(waitingList.size());
}

std::vector<CustomerID*> GameDiningFlowManager::GetWaitingLineCustomer() const {
    std::vector<CustomerID*> out;
    for (const std::string& id : waitingList)
        if (CustomerID* c = GetCustomerInScene(id)) out.push_back(c);
    return out;
}

void GameDiningFlowManager::MakeOrder(const std::string& customerId, int seatId) {
    orderList.push_back(std::make_shared<Order>(customerId, seatId));
}

void GameDiningFlowManager::AddOrder(OrderPtr order) {
    if (order) orderList.push_back(std::move(order));
}

// Hands out at most one order per call. Without a free waiter the order stays at the front and is
// tried again at the next interval.
void GameDiningFlowManager::CheckOrderList() {
    if (orderList.empty()) return;
    CallWaiterToDo(orderList.front());
}

void GameDiningFlowManager::CallWaiterToDo(const OrderPtr& order) {
    EventCenter* hub = Hub();
    GameWaiterManager* waiters = hub ? hub->gameWaiterManager.get() : nullptr;
    WaiterID* waiter = waiters ? waiters->GetRandomWaiterForFree() : nullptr;
    if (!waiter || !waiter->GetFSM()) return;
    // The parameter can refer to the list's own front element, which RemoveOrder erases. This copy
    // keeps the order alive and gives the removal a stable value to compare with.
    OrderPtr keep = order;
    // Assigned before the state change, so the waiter already holds its order when the new state
    // starts.
    waiter->order = keep;
    waiter->GetFSM()->ChangeState(WaiterState_GetOrder::Instance());
    RemoveOrder(keep);
    engine::Log::Debug("完成订单，剩余order数量 = {}", orderList.size());
}

// Compares the shared pointers, not the contents, so a different order for the same customer and
// seat stays in the list.
void GameDiningFlowManager::RemoveOrder(const OrderPtr& order) {
    if (orderList.empty()) return;
    auto it = std::find(orderList.begin(), orderList.end(), order);
    if (it != orderList.end()) orderList.erase(it);
}

OrderPtr GameDiningFlowManager::GetOrder(const std::string& customerId) const {
    for (const OrderPtr& o : orderList)
        if (o && o->customerId == customerId) return o;
    return nullptr;
}

void GameDiningFlowManager::CleanOrder(const std::string& customerId) {
    if (OrderPtr o = GetOrder(customerId)) RemoveOrder(o);
}

CustomerID* GameDiningFlowManager::GetCustomerInScene(const std::string& customerId) const {
    for (const engine::Ref<CustomerID>& ref : customerInSceneList)
        if (CustomerID* c = ref.get(); c && c->id == customerId) return c;
    return nullptr;
}

// Touches only the dining list; the customer stays in the scene list and keeps being updated while
// it walks out.
void GameDiningFlowManager::RemoveCustomer(const std::string& customerId) {
    auto it = std::find(customerInDiningList.begin(), customerInDiningList.end(), customerId);
    if (it != customerInDiningList.end()) customerInDiningList.erase(it);
}

void GameDiningFlowManager::RemoveCustomerInScene(const std::string& customerId) {
    auto it = std::find_if(customerInSceneList.begin(), customerInSceneList.end(),
                           [&](const engine::Ref<CustomerID>& r) { return r.get() && r->id == customerId; });
    if (it != customerInSceneList.end()) customerInSceneList.erase(it);
}

void GameDiningFlowManager::DestoryCustomerInScene(const std::string& customerId) {
    CustomerID* customer = GetCustomerInScene(customerId);
    if (!customer) {
        engine::Log::Error("error = {}", customerId);
        return;
    }
    // The customer leaves the list before it goes back to the pool, so the frame update no longer
    // drives a pooled object. The pointer was fetched earlier because the lookup depends on that
    // list.
    RemoveCustomerInScene(customerId);
    if (GameRoleManager* pool = GameRoleManager::instance.get()) pool->DespawnCustomer(customer);
}

void GameDiningFlowManager::CustomerToSeat(CustomerID* customer) {
    if (!customer) return;
    customer->SwiftMyState(CustomerConstant::State_Get_To_Seat);
}

// Customers about to order get their patience back, and those waiting for food get their order
// restored too. Other states are left alone.
void GameDiningFlowManager::CheckAllCustomerEatWhenFerverEnd() {
    for (const std::string& id : customerInDiningList) {
        CustomerID* c = GetCustomerInScene(id);
        if (!c) {
            engine::Log::Error("{}不存在", id);
            continue;
        }
        PatientManager* p = c->GetPatientManager();
        if (c->IsState(CustomerConstant::State_Make_Order)) {
            if (p) p->RecoverPatient();
        } else if (c->IsState(CustomerConstant::State_Wait_Food)) {
            if (p) {
                p->RecoverPatient();
                p->RecoverOrder();
            }
            // Food already on the table means the customer should not be waiting any more, so it
            // is moved on to eating and the odd state is logged.
            if (Seat* seat = c->GetSeat(); seat && seat->IsHasFood()) {
                c->SwiftMyState(CustomerConstant::State_Eat_Food);
                engine::Log::Error("{} 狀態異常啦 Bug !! ", id);
            }
        }
    }
}

}  // namespace bistro
