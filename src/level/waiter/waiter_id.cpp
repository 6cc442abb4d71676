/*
 * Ties a waiter's scene object to its state machine, greeting bubble, order and taps. Awake
 * prepares the bubble's tween, Start builds the machine with the greeting as its current state,
 * and BaseUpdate then runs the machine before the timers. The dining flow, the customer and the
 * sleep event are looked up through a hub at each call, and a missing link gives null or false.
 */
#include "level/waiter/waiter_id.h"

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/hub/event_center.h"
#include "level/role/role_constant.h"
#include "level/waiter/waiter_state.h"
#include "levelplay/events/game_event_manager.h"

#include "levelplay/events/event_sleep_manager.h"

namespace bistro {

namespace {

// The waiter's own hub comes first and the shared instance is the fallback. The result can still
// be null, so callers check it.
EventCenter* HubOf(const WaiterID& waiter) {
    if (EventCenter* hub = waiter.GetEventCenter()) return hub;
    return EventCenter::instance.get();
}

}  // namespace

WaiterID::WaiterID() = default;

WaiterID::~WaiterID() = default;

void WaiterID::Awake() {
    InitData();
    welcomeTranform = sceneObject()->Find("Welcome");
    if (engine::SceneObject* bubble = welcomeTranform.get()) {
        bubble->transform().SetLocalScale({0, 0, 0});
        // Made once, paused and exempt from auto-kill, so that ShowWelecom can play the same tween
        // forward and backward between scale 0 and 0.2.
        welcomeTween_ = engine::ScaleTo(bubble->transform(), engine::Vec3(Welcome_Scale, Welcome_Scale, Welcome_Scale),
                                        Welcome_Tween_Time)
                            .SetAutoKill(false)
                            .SetLink(bubble)
                            .Pause();
    } else {
        engine::Log::Debug("WaiterID \"{}\": no greeting bubble \"Welcome\"", name());
    }
}

void WaiterID::Start() {
    SetInsideSpeed(baseSpeed);
    // Until this runs GetFSM returns null, which is why BaseUpdate and SetWaiterFree test the
    // machine first.
    m_pStateMachine = std::make_unique<StateMachine<WaiterID>>(this);
    m_pStateMachine->SetCurrentState(WaiterState_Welcome::Instance());
    m_pStateMachine->SetGlobalStateState(WaiterMainState::Instance());
}

void WaiterID::OnDestroy() {
    welcomeTimer.Kill();
    welcomeTween_.Kill();
}

void WaiterID::BaseUpdate() {
    if (m_pStateMachine) m_pStateMachine->SMUpdate();
    timerManager.UpdateAllTimerDeltaTime();
}

void WaiterID::ShowWelecom(bool show) {
    // A waiter without a bubble has no tween; its greeting goes on without one.
    if (!welcomeTween_) return;
    if (show)
        welcomeTween_.PlayForward();
    else
        welcomeTween_.PlayBackwards();
}

void WaiterID::SetWaiterFree() {
    // Going through the idle state, rather than only raising isFree, also drops the old order and
    // restores strolling.
    if (StateMachine<WaiterID>* fsm = GetFSM())
        fsm->ChangeState(WaiterState_Idle::Instance());
    else
        engine::Log::Debug("WaiterID \"{}\": set free before its first frame", name());
}

GameDiningFlowManager* WaiterID::GetDiningFlow() const {
    EventCenter* hub = HubOf(*this);
    return hub ? hub->gameDiningFlowManager.get() : nullptr;
}

CustomerID* WaiterID::GetServiceCustomer() const {
    if (!order) return nullptr;
    GameDiningFlowManager* flow = GetDiningFlow();
    // Found by id at each call, so no customer pointer is kept between updates.
    return flow ? flow->GetCustomerInScene(order->customerId) : nullptr;
}

bool WaiterID::IsEnterEventSleep() const {
    EventCenter* hub = HubOf(*this);
    GameEventManager* events = hub ? hub->gameEventManager.get() : nullptr;
    EventSleepManager* sleep = events ? events->GetSmallManager<EventSleepManager>() : nullptr;
    return sleep && sleep->IsEnter(waiterType);
}

void WaiterID::MyOnClick() {
    if (GameAudioManager* audio = GameAudioManager::instance.get())
        audio->PlaySFX(waiterType == RoleConstant::NuoMi_Role_Type ? AudioConstant::Waiter_2 : AudioConstant::Waiter_1);
    // The voice above answers a tap in any state; only a tap on a waiter held by the sleep event
    // is counted.
    if (!IsEnterEventSleep()) return;
    EventCenter* hub = HubOf(*this);
    if (GameEventManager* events = hub ? hub->gameEventManager.get() : nullptr)
        if (EventSleepManager* sleep = events->GetSmallManager<EventSleepManager>()) sleep->Click();
}

}  // namespace bistro
