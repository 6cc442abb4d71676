// A food machine's item (a drink, say) waiting at its machine: served to a customer that ordered
// it, it lowers the machine's count and the customer's open orders of it.
#pragma once

#include "level/machine/machine_food_item.h"
#include "level/serve/common_food.h"

namespace bistro {

class FoodDevice;

class Food : public CommonFood, public MachineFoodItem {
public:
    engine::Ref<FoodDevice> foodMachine;
    // The machine's food id, kept with the item so that it still names its food without the machine.
    int foodId = 0;

    void InitData(FoodDevice* machine, float x, float y, float z, int gold) override;
    void SetupFoodMachine(FoodDevice* machine);

    void OnPointerDownSuccess() override {}
    void OnPointerUpSuccess(CustomerID* customer) override;
    void ResetStateDoOtherThing() override {}
    engine::Vec2 GetAimPosition(CustomerID* customer, engine::SceneObject* target) override;
    bool CheckOtherCondition(CustomerID* customer) override;
    std::string GetInitLayer() override { return "Object"; }
    std::string GetOnUpLayer() override { return "Menu"; }
    void DoOtherEnable() override {}
    void EnterGarbage() override;
    void PlaceFoodOnDishes(CustomerID* customer) override;
    bool FeedTakeOutBoy(TakeOutBoy* boy) override;
    bool TryFeedTakeOutBoy(TakeOutBoy* boy) override;
    int GetServeFoodId() const override { return foodId; }
};

}  // namespace bistro
