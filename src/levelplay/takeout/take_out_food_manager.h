// The take-out boy's order: a random list of the level's dishes and machine items, drawn when he
// comes, shown in his own bubble, with his gold tally and pay-out as a customer's.
#pragma once

#include "level/order/food_manager.h"

namespace bistro {

class TakeOutBoy;

class TakeOutFoodManager : public FoodManager {
public:
    // A fresh order of foodNum items drawn from the level's table of cook positions (a chef dish at
    // most twice, a machine item once); the bubble and coin word are the boy's.
    void InitData(TakeOutBoy* boy, int foodNum);
};

}  // namespace bistro
