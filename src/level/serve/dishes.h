// A finished chef dish waiting above its chef: its food, state (big success, success, failed),
// cook position and gold. Picking it up slides the bin in; serving, binning or giving it away
// frees its chef.
#pragma once

#include <functional>

#include "level/serve/common_food.h"
#include "level/serve/cook_constant.h"

namespace bistro {

class Dishes : public CommonFood {
public:
    // How the chef that made a dish is told the dish is gone (served, binned or given away): the chef
    // row sets this when it is built; with none set nothing is told.
    static inline std::function<void(int chefId)> onLeaveChef;

    int foodId = 0;
    int chefId = 0;
    int foodState = CookConstant::FoodState_Failed;
    int position = -1;
    engine::Ref<engine::SceneObject> makeMealTips;
    engine::Ref<engine::SceneObject> foodEffect;
    engine::Ref<engine::SceneObject> numSprite;
    bool IsFirstInit = true;

    // Sets up a new dish made by a chef.
    void InitData(int foodId, int chefId, int state, int position, int gold);
    // 0 for a failed dish, double for a big success.
    static int CalGold(int state, int gold);
    void CheckFoodEffectEnd();
    // The dish leaves its chef.
    void ReduceNumForSkullButton();

    int GetFoodId() const { return foodId; }
    int GetSkillId() const { return chefId; }
    bool IsOrderBadFood() const { return foodState == CookConstant::FoodState_Failed; }
    int GetFoodState() const { return foodState; }
    int GetPosition() const { return position; }

    void OnPointerDownSuccess() override;
    void OnPointerUpSuccess(CustomerID* customer) override;
    void ResetStateDoOtherThing() override;
    engine::Vec2 GetAimPosition(CustomerID* customer, engine::SceneObject* target) override;
    bool CheckOtherCondition(CustomerID* customer) override;
    std::string GetInitLayer() override { return "Top"; }
    std::string GetOnUpLayer() override { return "Top"; }
    void DoOtherEnable() override;
    void EnterGarbage() override;
    void PlaceFoodOnDishes(CustomerID* customer) override;
    void FeedAngel(engine::SceneObject* angel, int gold) override;
    bool FeedTakeOutBoy(TakeOutBoy* boy) override;
    bool TryFeedTakeOutBoy(TakeOutBoy* boy) override;
    int GetServeFoodId() const override { return foodId; }

protected:
    void Awake() override;
};

}  // namespace bistro
