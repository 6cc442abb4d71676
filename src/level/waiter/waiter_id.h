// One of the two waiters: a walking role driven by a state machine (greeting, idle, taking an order,
// asleep). The dining flow hands it an order by setting `order` and changing its machine to
// WaiterState_GetOrder; the sleep event changes it to WaiterState_Sleep and back to idle.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/base/state_machine.h"
#include "level/customer/order.h"
#include "level/role/role_object.h"
#include "level/waiter/waiter_constant.h"

namespace bistro {

class CustomerID;
class GameDiningFlowManager;

class WaiterID : public RoleObject {
public:
    // Scale of the greeting bubble when shown, and the seconds it takes to grow.
    static constexpr float Welcome_Scale = 0.2f;
    static constexpr float Welcome_Tween_Time = 0.3f;

    // BuDing_Role_Type 4 or NuoMi_Role_Type 5; set by the template.
    uint8_t waiterType = 0;
    // The order being taken (customer id and seat id); empty when none.
    OrderPtr order;
    // Free for an order. A waiter becomes free when it first enters the idle state: before that
    // it is being made or still greeting, and an order handed to it then would be lost when the
    // greeting ends.
    bool isFree = false;
    // The greeting bubble (the child "Welcome").
    engine::Ref<engine::SceneObject> welcomeTranform;
    float baseSpeed = WaiterConstant::DEFAULT_SPEED;
    std::unique_ptr<StateMachine<WaiterID>> m_pStateMachine;

    // Per-waiter data of the shared states: game time when the order-taking started (valid while
    // orderStarted), and the greeting's timer.
    float orderStartTime = 0;
    bool orderStarted = false;
    engine::Tween welcomeTimer;

    WaiterID();
    ~WaiterID() override;

    // The state machine (the global state's Execute, then the current state's) and the timers.
    void BaseUpdate() override;
    void SwiftMyState(int state) override { myState = state; }
    // The tap: the waiter's voice, then, when asleep, the sleep event's count.
    void MyOnClick() override;
    // Arrival at the end of a path; the state decides on its next update.
    void UpdateState() override {}
    bool IsEnterEventSleep() const override;
    bool IsFree() const override { return isFree; }
    bool IsWaiter() const override { return true; }

    // Null before the waiter's first frame.
    StateMachine<WaiterID>* GetFSM() const { return m_pStateMachine.get(); }
    void SetWaiterFree();
    // The scene customer of `order`, or null.
    CustomerID* GetServiceCustomer() const;

    void SetBusy() { isFree = false; }
    void SetFree() { isFree = true; }
    uint8_t GetWaiterType() const { return waiterType; }
    bool IsWaiterType(uint8_t type) const { return waiterType == type; }
    void SetBaseSpeed(float speed) { baseSpeed = speed; }
    void ResetInsideSpeed() { SetInsideSpeed(baseSpeed); }
    // Grows (true) or shrinks (false) the greeting bubble.
    void ShowWelecom(bool show);
    // The hub's dining flow, or null outside a level.
    GameDiningFlowManager* GetDiningFlow() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween welcomeTween_;
};

}  // namespace bistro
