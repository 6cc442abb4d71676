// The food states of a cooked dish and the food ids that mean "the failed dish" and "no food".
#pragma once

namespace bistro {

struct CookConstant {
    static constexpr int FoodState_Big_Succeed = 1;  // pays double; the customer flies away
    static constexpr int FoodState_Succeed = 2;
    static constexpr int FoodState_Failed = 3;  // pays nothing; the customer leaves angry
    static constexpr int Default_Food = 0;      // the failed dish
    static constexpr int Bad_Food = -1;         // no food
    static constexpr int Finish_Cook_Max_Count = 3;
    static constexpr int Cook_Invertal_Time = 0;
};

}  // namespace bistro
