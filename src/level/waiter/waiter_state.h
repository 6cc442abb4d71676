// The four states of a waiter and its global state. Each is one shared instance serving both
// waiters, so everything that belongs to one waiter's stay in a state lives on the WaiterID.
#pragma once

#include "framework/base/state.h"

namespace bistro {

class WaiterID;

// The global state: runs beside the current one and does nothing.
class WaiterMainState : public State<WaiterID> {
public:
    static WaiterMainState* Instance();
};

// Greeting the guests at the level's start: for twice the greeting clip, then idle. A greeting
// waiter is not free for an order.
class WaiterState_Welcome : public State<WaiterID> {
public:
    static WaiterState_Welcome* Instance();
    void Enter(WaiterID* waiter) override;
    void Exit(WaiterID* waiter) override;
};

// Free for an order; strolls between random cells.
class WaiterState_Idle : public State<WaiterID> {
public:
    static WaiterState_Idle* Instance();
    void Enter(WaiterID* waiter) override;
    void Execute(WaiterID* waiter) override;
};

// Walks to the table of its order and takes it in Order_Interval_Time seconds of game time.
class WaiterState_GetOrder : public State<WaiterID> {
public:
    static WaiterState_GetOrder* Instance();
    void Enter(WaiterID* waiter) override;
    void Execute(WaiterID* waiter) override;
};

// Held asleep by the sleep event; an order it held goes back to the queue.
class WaiterState_Sleep : public State<WaiterID> {
public:
    static WaiterState_Sleep* Instance();
    void Enter(WaiterID* waiter) override;
};

}  // namespace bistro
