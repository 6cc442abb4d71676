// The customer's numbers: its states, the values of its animator's "Action", its patience stages,
// its walking speed through the door and how long it eats.
#pragma once

#include <cstdint>

namespace bistro {

struct CustomerConstant {
    // States (RoleObject::myState of a customer).
    static constexpr int State_Waiting_OutSide = 0;
    static constexpr int State_Enter_Scene = 1;
    static constexpr int State_Waiting_Line = 2;
    static constexpr int State_Enter_Map = 3;
    static constexpr int State_In_Map = 4;
    static constexpr int State_Get_To_Seat = 5;
    static constexpr int State_Make_Order = 6;
    static constexpr int State_Wait_Food = 7;
    static constexpr int State_Eat_Food = 8;
    static constexpr int State_Exit_Map = 9;
    static constexpr int State_Exit_Door = 10;
    static constexpr int State_Exit_Scene = 11;
    static constexpr int State_Fever = 20;
    static constexpr int State_Fever_Eat = 21;
    static constexpr int State_Fly = 22;

    // Animations: the animator's integer "Action" (there is no 2).
    static constexpr int Animation_Idle = 0;
    static constexpr int Animation_Walk = 1;
    static constexpr int Animation_Eat = 3;
    static constexpr int Animation_Happy = 4;
    static constexpr int Animation_Stand = 5;
    static constexpr int Animation_Anger = 6;
    static constexpr int Animation_Walk_2 = 7;
    static constexpr int Animation_Eat_2 = 8;
    static constexpr int Animation_Order = 9;
    static constexpr int Animation_Fever = 10;
    static constexpr int Animation_Fly = 11;
    static constexpr int Animation_Talk = 12;
    static constexpr int Animation_FeverEnd = 13;
    static constexpr int Animation_SpecialAngle = 14;

    // Patience stages.
    static constexpr uint8_t Patient_Init = 0;
    static constexpr uint8_t Patient_Wait = 1;
    static constexpr uint8_t Patient_Impatient = 2;
    static constexpr uint8_t Patient_ExtremeImpatient = 3;

    // World units per frame through the door.
    static constexpr float Across_Door_Speed = 0.7f;
    static constexpr int Speed_Obj_Index = 0;
    static constexpr int Durate_Obj_Index = 1;

    // Seconds.
    static constexpr float EatFood_Common_Time = 8.0f;
    static constexpr float EatFood_Happy_Time = 2.5f;
    static constexpr float EatFood_Fever_Time = 2.0f;
    // Eating time and the extra sitting on the last wave (and, for the time only, the first-level
    // tutorial).
    static constexpr float EatFood_Last_Wave_Time = 4.0f;
    static constexpr float EatFood_Last_Wave_Happy_Time = 1.25f;

    // Drawing layers a customer passes through.
    static constexpr const char* Layer_Menu = "Menu";
    static constexpr const char* Layer_Info = "Info";
    static constexpr const char* Layer_SubScene = "SubScene";

    // The world y below which a customer walking off down the street faces left.
    static constexpr float Street_Turn_Y = -6.0f;
    // Bubble offset towards the room's middle near the side walls.
    static constexpr float Order_Style_Offset = 0.3f;
    // Seconds before a big-success customer takes off, and the height it flies up.
    static constexpr float Fly_Wait_Time = 0.5f;
    static constexpr float Fly_Height = 8.0f;
    static constexpr float Fly_Angle = 20.0f;
};

}  // namespace bistro
