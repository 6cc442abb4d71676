// The aim types of a level's aim table, and the two triggers of the served-customer box.
#pragma once

#include <cstdint>

namespace bistro {

struct GameAimTipConstant {
    // Start aims: reach a number of a deed; each counted step shows a progress tip.
    static constexpr uint8_t Combo_Type = 1;
    static constexpr uint8_t Fever_Angle_Type = 2;
    static constexpr uint8_t Mouse_Type = 3;
    static constexpr uint8_t TakeOutBoy_Type = 4;
    static constexpr uint8_t Fix_Desk_Type = 5;
    static constexpr uint8_t Food_Big_Success_Type = 6;
    static constexpr uint8_t Double_Mouse_Type = 7;
    // End aims: the deed must never happen.
    static constexpr uint8_t UnReset_Make_Food = 21;
    static constexpr uint8_t Customer_Leave_Type = 22;
    // Challenge aims (the single aim of a challenge level).
    static constexpr uint8_t Challenge_Customer_Patient = 42;
    static constexpr uint8_t Challenge_Mouse = 43;
    static constexpr uint8_t Challenge_TakeOutBoy_Patient = 44;
    static constexpr uint8_t Challenge_Pudding = 45;
    static constexpr uint8_t Challenge_Desk = 46;
    static constexpr uint8_t Challenge_PowerCut = 47;
    static constexpr uint8_t Challenge_Customer_UnLeave = 48;
    static constexpr uint8_t Challenge_Double_Mouse = 49;
    // The collectible item (counted without a tip) and the customer aims (tips with an empty text).
    static constexpr uint8_t Item_Type = 52;
    static constexpr uint8_t Customer_Satisfaction_Type = 53;
    static constexpr uint8_t Custoemr_Role_Type = 54;
    static constexpr uint8_t Customer_Gender_Type = 55;
};

// Triggers of the served-customer box's animator.
struct AimConstant {
    static constexpr const char* Animation_CollectStar = "Action1";       // a served customer
    static constexpr const char* Animation_CollectStar_Last = "Action2";  // the one that reaches the total
};

}  // namespace bistro
