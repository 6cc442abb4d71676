// The thief's states, animation numbers, hint animations and the patience he drains.
#pragma once

#include <cstdint>

namespace bistro {

struct ThiefConstant {
    // His road: in from the street (1 to 4 stepped, 5 path-found to his place), yelling in the
    // room (6), running about while the rope is held (7; 8 for an instant when a run ends).
    static constexpr int State_Init = 0;
    static constexpr int State_OutSide = 1;
    static constexpr int State_Entry_Door = 2;
    static constexpr int State_Door = 3;
    static constexpr int State_In_Door = 4;
    static constexpr int State_Go_To_Position = 5;
    static constexpr int State_Yell = 6;
    static constexpr int State_Run = 7;
    static constexpr int State_Run_End = 8;

    // The animator's "Action".
    static constexpr int Animation_Idle = 0;
    static constexpr int Animation_Walk = 1;
    static constexpr int Animation_Packing = 2;
    static constexpr int Animation_Packed = 3;
    static constexpr int Animation_Tap = 4;
    static constexpr const char* Animation_Walk_Str = "Walk";
    static constexpr const char* Animation_Walk2_Str = "Walk2";
    // The hint over him: "tie him up" while the rope is held, "hand him over" once tied.
    static constexpr const char* Animation_Tip_1 = "Tip1";
    static constexpr const char* Animation_Tip_2 = "Tip2";

    // Every Reduce_Patient_Interval_Time seconds of game time each seated customer whose patience
    // runs loses Reduce_Patient_Value seconds of it (timer Reduce_Patient_Type of the thief).
    static constexpr uint8_t Reduce_Patient_Type = 1;
    static constexpr float Reduce_Patient_Interval_Time = 2.0f;
    static constexpr float Reduce_Patient_Value = -1.0f;
};

}  // namespace bistro
