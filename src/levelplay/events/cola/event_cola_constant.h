// The cola mini-game's marks, grading bounds, timers, walker states and animations.
#pragma once

#include <cstdint>

namespace bistro {

struct EventColaConstant {
    // The window's position marks.
    static constexpr int Left_Position = 0;
    static constexpr int Center_Position = 1;
    static constexpr int Right_Position = 2;
    // Grading of the distance between the two figures at the tap (world units).
    static constexpr float Level_X_1 = 2.0f;
    static constexpr float Level_X_2 = 5.0f;
    static constexpr float Level_X_3 = 10.0f;
    // The window's timers: the turns' beat, the figures' removal after a tap, the end check after
    // a tap, and the first turn after the opening animation.
    static constexpr uint8_t Ball_Type_Timer = 1;
    static constexpr uint8_t Destory_Type_Timer = 2;
    static constexpr uint8_t End_Type_Timer = 3;
    static constexpr uint8_t ColaEvent_Start_Type_Timer = 4;
    static constexpr float Ball_Once_Time = 4.0f;
    static constexpr float Destory_Delay_Time = 0.5f;
    static constexpr float End_Check_Time = 2.0f;
    // The walker.
    static constexpr int State_Init = 0;
    static constexpr int State_OutSide = 1;
    static constexpr int State_Play_Game = 2;
    static constexpr int State_Leave = 3;
    static constexpr int State_In_Aim = 4;
    static constexpr float DEFAULT_SPEED = 0.16f;
    static constexpr const char* Animation_EventStart = "EventStart";
    static constexpr const char* Animation_EventTap = "EventTap";
};

}  // namespace bistro
