// The food manager of a seated customer: its customer, the food id and state of the last chef dish
// served to it, and its seat's big glass. Made with the customer object and set up again at every
// spawn from the customer's wave row.
#pragma once

#include "engine/core/object.h"
#include "level/order/food_manager.h"
#include "shell/config/generation_data.h"

namespace bistro {

class CustomerID;

class CustomerFoodManager : public FoodManager {
public:
    // Food states of a cooked dish.
    static constexpr int Big_Succeed_Food_State = 1;
    static constexpr int Succeed_Food_State = 2;
    static constexpr int Failed_Food_State = 3;

    engine::Ref<CustomerID> customer;
    int lastFoodId = -1;
    int foodState = Succeed_Food_State;

    // Set-up for a spawned customer. A pooled object starts clean: the tally, the last dish and its
    // state are those of a new customer, not the previous life's.
    void InitData(CustomerID* owner, const CustomerGroupData& member);
    // The bubbles of three and four orders at local (x, 0.12), their arrows at (-x, 0.78).
    void SetupOrderStylePosition(float x);
    // A guest seated beside a neighbour: its bubbles reach at most reach (world units) toward the
    // neighbour's side and grow away from it (side -1: to the left, 1: to the right), so that the
    // two orders never cover each other; they keep inside the camera's view, and the arrow of a
    // long bubble still points at the guest. Side 0 changes nothing.
    void SetBubbleRoom(int side, float reach);
    // The seat's big glass, skin food id + "_1" when shown, + "_2" when hidden.
    void ShowGlassObj(bool show, int foodId);
    bool IsFailedFoodState() const { return foodState == Failed_Food_State; }
    bool IsBigSucceedFoodState() const { return foodState == Big_Succeed_Food_State; }
    void SetFoodState(int state) { foodState = state; }
    int GetLastFoodId() const { return lastFoodId; }
    void SetLastFoodId(int foodId) { lastFoodId = foodId; }
};

}  // namespace bistro
