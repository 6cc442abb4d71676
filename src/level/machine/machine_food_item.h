// What a food machine needs of the serving item it makes: the item's set-up with its machine, its
// home position and the gold it pays. The serving item component of the "FoodPrefab" template
// implements it; the machine finds it on the object it takes from the pool.
#pragma once

namespace bistro {

class FoodDevice;

class MachineFoodItem {
public:
    virtual ~MachineFoodItem() = default;
    virtual void InitData(FoodDevice* machine, float x, float y, float z, int gold) = 0;
};

}  // namespace bistro
