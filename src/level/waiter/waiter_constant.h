// The waiters' fixed numbers: walking speeds, state numbers, the time it takes to take an order and
// the numbers of their animations.
#pragma once

#include <string>

namespace bistro {

struct WaiterConstant {
    // World units per update.
    static constexpr float DEFAULT_SPEED = 0.2f;    // walking to a table
    static constexpr float RandomRun_SPEED = 0.1f;  // strolling while idle

    static constexpr int State_Welcome = 0;
    static constexpr int State_Idle = 1;
    static constexpr int State_Get_Order = 2;
    static constexpr int State_Sleep = 3;

    // Seconds of game time the waiter stands at the table taking an order.
    static constexpr float Order_Interval_Time = 4.0f;

    static constexpr int Waiter_Animation_Idle = 0;
    static constexpr int Waiter_Animation_Walk = 1;
    static constexpr int Waiter_Animation_Order = 2;
    static constexpr int Waiter_Animation_Deliver_1 = 3;
    static constexpr int Waiter_Animation_Welcome = 4;
    static constexpr int Waiter_Animation_Fever = 5;
    static constexpr int Waiter_Animation_Walk_2 = 6;
    static constexpr int Waiter_Animation_Fall = 7;
    static constexpr int Waiter_Animation_Awake = 8;

    // The greeting clip; the waiter greets for twice its length.
    static inline const std::string Animation_Name_Weclome = "Welcome";

    // The customer's animation while its order is being taken.
    static constexpr int Customer_Animation_Ordering = 12;
};

}  // namespace bistro
