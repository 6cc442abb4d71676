// What a customer (or the take-out boy) ordered: the orders in the order of its wave row, the ones
// still open, the order bubble that shows the open ones, the gold tally of what it was served and
// the pay-out (a coin flying to the top bar and the coin word over the figure).
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sprite.h"
#include "level/order/order_food_info.h"

namespace bistro {

class FoodManager {
public:
    // Seconds of the bubble's growing and shrinking, and of the coin word's rise, hold and second rise.
    static inline float ShowTipTime = 0.3f;
    static inline float upTime = 0.3f;
    static inline float intervalTime = 1.0f;
    static inline float downTime = 0.2f;

    // Every order, in the order of the wave row; it does not shrink.
    std::vector<OrderFoodInfo> orderFoodList;
    // The open orders: a copy taken at set-up from which served items are removed.
    std::vector<OrderFoodInfo> tempOrderFoodIdList;
    // The bubble root: children "OrderStyle_<k>", one per number of open orders.
    engine::Ref<engine::SceneObject> orderStyleObj;
    // The coin word: children "CoinWord_Icon", "CoinWord_Add", "CoinWord_1", "CoinWord_2".
    engine::Ref<engine::SceneObject> coinWordOBj;
    int allGold = 0;
    // The tally has been paid in this life.
    bool goldPaid = false;

    FoodManager() = default;
    virtual ~FoodManager() = default;

    // Tally 0, no orders.
    void InitData();
    // Draws the open orders into the bubble of their count.
    void SetupFoodTipSkin();
    void StopShakeOrderStyle();
    void HideAllOrderStyle();
    void HideAllOrderStyleByEase();
    // Shows (after hiding every bubble) or hides the bubble of the open count.
    void ShowTip(bool show);
    void ResetShowTip();
    // The bubbles as a fresh order leaves them: each scaled to 0 and switched on, then the shaking
    // stopped and all hidden, waiting for ShowTip.
    void PrepareOrderStyle();

    // True for food id 0 (the failed dish), else when an open order has that food.
    bool IsOrderFood(int foodId) const;
    int GetOrderFoodNum(int foodId) const;
    int GetCustomerOrderFoodNum() const { return static_cast<int>(orderFoodList.size()); }
    // Food id of the first of all orders; 0 without orders.
    int GetCustomerFirstOrderFoodId() const;
    // Exactly one order and it is a machine item: the seat shows the big glass instead of a plate.
    bool IsShowBigGlass() const;
    bool IsEatFinish() const { return tempOrderFoodIdList.empty(); }
    // An item was served: its first open order goes, the gold joins the tally; the bubble shrinks.
    virtual void ReduceFood(int foodId, int gold);
    void RemoveCookFoodInfo(int foodId);
    // The open order at that index; an empty one (position 0, food 0) outside the list.
    OrderFoodInfo GetCookFoodInfo(int index) const;
    // The machine items among the open orders, repeats included.
    std::vector<int> GetDeviceFoodIdList() const;
    // The food machines' counts of waiting orders. The level's machines belong to the kitchen; in a
    // level without machines these change nothing.
    void CheckAddOrderNum();
    void ReduceOrderNum(int foodId);
    void CheckDeviceReduceOrderNum();

    void ShakeOrderStyle();
    void ShakeLoopOrderStyle();
    // Pays the tally: a coin near who flying to the top bar's gold counter, and the coin word.
    void RewardGold(engine::SceneObject* who);
    void ShowGoldRandomPosition(engine::SceneObject* who, int gold);
    void ShowGoldEffect(int gold);
    void AddGold(int gold) { allGold += gold; }
    int GetAllGoldNum() const { return allGold; }
    void OnFeverEndRestOrderStyle();

    // The item's full picture: "<food id>_2" for a machine item, the dish's skin for a chef dish.
    static std::string GetFoodFullSkin(const OrderFoodInfo& order);
    // The cook-position number of a chef dish; none for a machine item.
    static engine::SpritePtr GetFoodNumSprite(const OrderFoodInfo& order);
    // The bubble "OrderStyle_<count>", or null.
    engine::SceneObject* GetOrderStyle(int count) const;
};

}  // namespace bistro
