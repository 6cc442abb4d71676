/*
 * Takes a waiter through greeting, idling, taking an order and sleeping. The state objects hold no
 * data of their own: the order, its start time, the free flag and the greeting timer live on the
 * WaiterID, and each Enter sets the ones its state relies on. GetOrder walks to the seat of the
 * waiter's order, times the order-taking, tells the customer to wait for food and changes to idle.
 * Sleep may interrupt from outside and then gives a pending order back to the dining flow.
 */
#include "level/waiter/waiter_state.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/customer/patient_manager.h"
#include "level/floor/path_finding.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/role/face_direction.h"
#include "level/waiter/waiter_constant.h"
#include "level/waiter/waiter_id.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"

namespace bistro {

namespace {

EventCenter* HubOf(const WaiterID& waiter) {
    if (EventCenter* hub = waiter.GetEventCenter()) return hub;
    return EventCenter::instance.get();
}

// The order is taken: the tutorial of the first level moves on at its two ordering steps.
void RunOrderTutorial(const WaiterID& waiter) {
    EventCenter* hub = HubOf(waiter);
    GameTutorialManager* tutorial = hub ? hub->gameTutorialManager.get() : nullptr;
    if (!tutorial) return;
    // Only a tutorial standing at one of the two ordering steps moves on; at any other step a
    // taken order leaves it alone.
    if (tutorial->tutorialID == TutorialConstant::TUTORIAL_ORDER)
        tutorial->RunTutorial(TutorialType::FirstLevel, TutorialConstant::TUTORIAL_ORDER_COMPLETE);
    else if (tutorial->tutorialID == TutorialConstant::TUTORIAL_SECOND_ORDER)
        tutorial->RunTutorial(TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SECOND_ORDER_COMPLETED);
}

}  // namespace

// Built on the first call and the same address ever after, so states can be compared by pointer,
// as the greeting's timer does.
WaiterMainState* WaiterMainState::Instance() {
    static WaiterMainState instance;
    return &instance;
}

WaiterState_Welcome* WaiterState_Welcome::Instance() {
    static WaiterState_Welcome instance;
    return &instance;
}

WaiterState_Idle* WaiterState_Idle::Instance() {
    static WaiterState_Idle instance;
    return &instance;
}

WaiterState_GetOrder* WaiterState_GetOrder::Instance() {
    static WaiterState_GetOrder instance;
    return &instance;
}

WaiterState_Sleep* WaiterState_Sleep::Instance() {
    static WaiterState_Sleep instance;
    return &instance;
}

// ---- Welcome ----

void WaiterState_Welcome::Enter(WaiterID* waiter) {
    waiter->myState = WaiterConstant::State_Welcome;
    // Not free while greeting: the end of the greeting changes to idle and would drop an order
    // handed over in the meantime.
    waiter->isFree = false;
    waiter->SwiftAnimaition(WaiterConstant::Waiter_Animation_Welcome);
    waiter->ShowWelecom(true);
    const float d = waiter->GetAnimationTime(WaiterConstant::Animation_Name_Weclome);
    // The callback holds a Ref instead of the raw pointer, so it can tell that the waiter is gone
    // and do nothing.
    engine::Ref<WaiterID> self(waiter);
    // A timer left from an earlier greeting would end this one too soon.
    waiter->welcomeTimer.Kill();
    // The wait is twice the clip: a clip of 1.5 seconds gives a greeting of 3 seconds.
    waiter->welcomeTimer = engine::Timer(waiter, 2.0f * d).SetLink(waiter->sceneObject()).OnComplete([self] {
        WaiterID* w = self.get();
        if (!w) return;
        StateMachine<WaiterID>* fsm = w->GetFSM();
        // Only a greeting that is still going on ends in idle (the sleep event may have come first).
        if (fsm && fsm->CurrentState() == WaiterState_Welcome::Instance()) fsm->ChangeState(WaiterState_Idle::Instance());
    });
}

void WaiterState_Welcome::Exit(WaiterID* waiter) {
    // Sleep can cut the greeting short, so the timer is stopped here and not only when it runs
    // out.
    waiter->welcomeTimer.Kill();
    waiter->ShowWelecom(false);
}

// ---- Idle ----

void WaiterState_Idle::Enter(WaiterID* waiter) {
    waiter->myState = WaiterConstant::State_Idle;
    waiter->SwiftAnimaition(WaiterConstant::Waiter_Animation_Idle);
    // The order is dropped without going back to the queue. A state that leaves for idle must have
    // finished with it first.
    waiter->order.reset();
    waiter->orderStarted = false;
    waiter->orderStartTime = 0;
    // Raised after the old order is cleared, so a waiter never becomes free here while still
    // holding one.
    waiter->isFree = true;
    waiter->SetRandomRun(true);
    waiter->SetInsideSpeed(WaiterConstant::RandomRun_SPEED);
    waiter->SetArrived(false);
}

void WaiterState_Idle::Execute(WaiterID* waiter) {
    // Enter turns random running on; if it is turned off while the waiter idles, no new stroll is
    // asked for.
    if (!waiter->IsRandomRun()) return;
    if (PathFinding* walker = waiter->GetPathFinding()) walker->CheckRandomRun();
}

// ---- GetOrder ----

void WaiterState_GetOrder::Enter(WaiterID* waiter) {
    waiter->myState = WaiterConstant::State_Get_Order;
    waiter->orderStartTime = 0;
    waiter->orderStarted = false;
    waiter->isFree = false;
    waiter->SetRandomRun(false);
    waiter->SetInsideSpeed(WaiterConstant::DEFAULT_SPEED);
    // An arrival left over from an earlier walk would make Execute take the order at once. It is
    // cleared here, before the fallbacks below set it on purpose.
    waiter->SetArrived(false);

    EventCenter* hub = HubOf(*waiter);
    SeatManager* seats = hub ? hub->seatManager.get() : nullptr;
    // A missing hub, seat manager, order or seat ends in the same null point, so one fallback
    // below covers them all.
    Seat* seat = (seats && waiter->order) ? seats->GetSeat(waiter->order->seatId) : nullptr;
    engine::SceneObject* point = seat ? seat->GetSeverPointObj() : nullptr;
    PathFinding* walker = waiter->GetPathFinding();
    if (!point || !walker) {
        // Nowhere to walk to: the order is taken where the waiter stands rather than never.
        engine::Log::Error("WaiterID \"{}\": no service point for seat {}; the order is taken where it stands",
                           waiter->name(), waiter->order ? waiter->order->seatId : -1);
        if (walker) walker->ResetRoleState();
        // Set after the walker's reset, so that the flag stands when Execute next looks at it.
        waiter->SetArrived(true);
        return;
    }
    // The waiter stops beside the service point, not on it: a point at (3, 5) gives the target (4,
    // 6). Only x and y go to the path search.
    const engine::Vec3 target = point->transform().position() + engine::Vec3(1, 1, 0);
    const int face = FaceDirection::GetFaceDirection(point);
    const std::vector<engine::Vec2> path = walker->FindPath(target.x, target.y, face);
    // The order cannot be null from here on: without one there would be no seat and no point, and
    // the method would have returned above.
    if (path.empty()) {
        // Without a path the walker never reports arrival and the customer would wait for good.
        engine::Log::Error("WaiterID \"{}\": no path to seat {}; the order is taken where it stands", waiter->name(),
                           waiter->order->seatId);
        waiter->SetArrived(true);
    }
}

// Does nothing while the waiter walks. The first update after arrival starts the clock, and the
// first one at least 4 seconds later completes the order: started at game time 10.0, an update at
// 13.9 returns early and one at 14.0 completes it.
void WaiterState_GetOrder::Execute(WaiterID* waiter) {
    if (!waiter->IsArrived()) return;
    waiter->SwiftAnimaition(WaiterConstant::Waiter_Animation_Order);
    // Looked up again on each update, so a customer who leaves halfway through sends the waiter
    // back to idle.
    CustomerID* customer = waiter->GetServiceCustomer();
    if (!customer) {
        // The customer is gone (it left, or the order was never real): nothing to take.
        engine::Log::Debug("WaiterID \"{}\": the customer of its order is not in the scene", waiter->name());
        waiter->GetFSM()->ChangeState(WaiterState_Idle::Instance());
        return;
    }
    // The customer's waiting ends as soon as the waiter is at the table, not when the order is
    // complete. The call repeats on each update until then.
    if (PatientManager* patience = customer->GetPatientManager()) patience->ExitWaitProcess();
    const float now = engine::Time::time();
    // The flag marks that the clock is running; a start time of 0 could not, since it is also the
    // reset value.
    if (!waiter->orderStarted) {
        waiter->orderStarted = true;
        waiter->orderStartTime = now;
        customer->SwiftAnimaition(WaiterConstant::Customer_Animation_Ordering);
        return;
    }
    if (now - waiter->orderStartTime < WaiterConstant::Order_Interval_Time) return;
    // The customer is moved on before the change to idle, whose Enter clears the order that links
    // the two.
    customer->EnterWaitForFood();
    waiter->GetFSM()->ChangeState(WaiterState_Idle::Instance());
    RunOrderTutorial(*waiter);
}

// ---- Sleep ----

void WaiterState_Sleep::Enter(WaiterID* waiter) {
    // The reset comes first, so that the sleep state number and the falling animation set below
    // are what remains.
    waiter->ResetRoleState();
    waiter->myState = WaiterConstant::State_Sleep;
    waiter->SwiftAnimaition(WaiterConstant::Waiter_Animation_Fall);
    waiter->isFree = false;
    waiter->orderStarted = false;
    waiter->orderStartTime = 0;
    // A waiter that falls asleep while idle has nothing to return, as entering idle cleared its
    // order.
    if (!waiter->order) return;
    if (GameDiningFlowManager* flow = waiter->GetDiningFlow())
        flow->AddOrder(waiter->order);
    else
        engine::Log::Error("WaiterID \"{}\": no dining flow to give its order back to", waiter->name());
    // Released only after the flow was given the order. Without a flow the order is logged and
    // dropped here.
    waiter->order.reset();
}

}  // namespace bistro
