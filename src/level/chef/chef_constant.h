// The chef's animation states, the caps of the chefs' bonus sums and the activity chefs' ids.
#pragma once

namespace bistro {

// Numbers shared by the chef code. The animation states are what ChefRoleButton::PlayChefAnimation
// passes on and remembers: Up on entering, Chosen when selected, Cook, Hold with a finished dish,
// Back once it is gone, Idle after a cancelled cook and Down on leaving.
struct ChefConstant {
    static constexpr int Chef_Up = 1;
    static constexpr int Chef_Idle = 2;
    static constexpr int Chef_Chosen = 3;
    static constexpr int Chef_Cook = 4;
    static constexpr int Chef_Hold = 5;
    static constexpr int Chef_Back = 6;
    static constexpr int Chef_Down = 7;
    static constexpr const char* Animation_Leaf_Up = "Up";

    static constexpr int Max_Reduce_CD = 30;
    static constexpr int Max_Reduce_Food_Material_CD = 30;
    static constexpr int Max_Wheel_Probability = 15;

    static constexpr const char* Activity_Chef_RefId_9 = "chef_9";
    static constexpr const char* Activity_Chef_RefId_10 = "chef_10";
    static constexpr const char* Activity_Chef_RefId_11 = "chef_11";

    // Values repeat between these groups, for example Area_Type and SeatArea_Type are both 1, so a
    // bare number does not tell which constant is meant.
    static constexpr int All_Type = 0;
    static constexpr int Skill_Type = 0;
    static constexpr int Speed_Skill_Type = 1;
    static constexpr int Order_Skill_Type = 2;
    static constexpr int Generate_Skill_Type = 3;
    static constexpr int Area_Type = 1;
    static constexpr int Immediately_Type = 2;
    static constexpr int SeatArea_Type = 1;
    static constexpr int WaiterArea_Type = 2;
    static constexpr int WaitingArea_Type = 3;
};

}  // namespace bistro
