/*
 * Makes a machine's product servable and keeps the machine's stock in step with it. The item takes
 * its food id from the machine during setup, and serving, binning or a successful hand-over to the
 * take-out boy each lower that machine's count by one call to ReduceNum. Food id 0 stands for the
 * failed dish, so an item without a machine is refused by customers and the boy.
 */
#include "level/serve/food.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "framework/utils/animation_utils.h"
#include "level/customer/customer_id.h"
#include "level/floor/seat.h"
#include "level/machine/food_device.h"
#include "level/order/customer_food_manager.h"
#include "levelplay/takeout/take_out_boy.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

void Food::InitData(FoodDevice* machine, float x, float y, float /*z*/, int gold) {
    goldNum = gold;
    // This must come before the skin is built, because it sets foodId: a machine making food 5
    // gives the skin "5_2".
    SetupFoodMachine(machine);
    skinName = std::to_string(foodId) + "_2";
    // The home position is set before ResetStateByInit, which sends the item there.
    initPosition = {x, y};
    if (engine::SceneObject* picture = animatorObj.get())
        if (AnimationUtils::IsExistSkin(picture, skinName)) AnimationUtils::ChangeSkin(picture, skinName);
    ResetStateByInit();
}

void Food::SetupFoodMachine(FoodDevice* machine) {
    foodMachine = machine;
    foodId = machine ? machine->GetFoodId() : 0;
}

void Food::OnPointerUpSuccess(CustomerID* customer) {
    if (FoodDevice* machine = foodMachine.get()) machine->ReduceNum();
    if (CustomerFoodManager* food = customer ? customer->GetCustomerFoodManager() : nullptr) {
        food->ReduceOrderNum(foodId);
        food->ReduceFood(foodId, goldNum);
    }
}

engine::Vec2 Food::GetAimPosition(CustomerID* customer, engine::SceneObject* target) {
    // The item flies to the glass at the customer's seat, and to the target itself only when there
    // is no seat.
    if (Seat* seat = customer ? customer->GetSeat() : nullptr) return seat->GetGlassObjPosition();
    return target ? target->transform().position().xy() : engine::Vec2{};
}

bool Food::CheckOtherCondition(CustomerID* customer) {
    CustomerFoodManager* food = customer ? customer->GetCustomerFoodManager() : nullptr;
    // The machine item is not the failed dish: only a customer that ordered it takes it.
    return food && foodId != 0 && food->GetOrderFoodNum(foodId) > 0;
}

void Food::EnterGarbage() {
    if (FoodDevice* machine = foodMachine.get()) machine->ReduceNum();
}

void Food::PlaceFoodOnDishes(CustomerID* customer) {
    CustomerFoodManager* food = customer ? customer->GetCustomerFoodManager() : nullptr;
    Seat* seat = customer ? customer->GetSeat() : nullptr;
    if (!food || !seat) return;
    // An order of a single food is shown as a big glass with that food's skin. Larger orders
    // change the plate's picture below instead.
    if (food->GetCustomerOrderFoodNum() == 1) {
        seat->ChangeBigGlass(std::to_string(food->GetCustomerFirstOrderFoodId()) + "_2");
        return;
    }
    std::string skin = skinName;
    FoodMenuInfoPtr info;
    if (GameManager* core = GameManager::instance.get())
        if (PlayerChefData* chefs = core->GetPlayerChefData()) info = chefs->GetFoodMenuInfo(food->lastFoodId);
    // The plate shows the chef dish last served to this customer, as recorded by
    // Dishes::OnPointerUpSuccess. If no menu entry is found, the item's own skin stays.
    if (info) skin = info->GetSkin();
    // An order of machine items only has no chef dish to show: the item's own skin, as planned.
    else if (food->lastFoodId != -1)
        engine::Log::Error("Food: the last dish {} served is not an unlocked dish", food->lastFoodId);
    seat->ChangeFoodSkin(skin);
}

bool Food::FeedTakeOutBoy(TakeOutBoy* boy) {
    // An item without its machine's food would read as the failed dish to him.
    if (!boy || foodId == 0 || !boy->TakeFood(foodId, goldNum)) return false;
    // The stock goes down only after the boy has taken the item, so a refusal costs nothing.
    if (FoodDevice* machine = foodMachine.get()) machine->ReduceNum();
    return true;
}

// Makes the same checks as FeedTakeOutBoy but asks through CheckFood, leaving the machine's count
// alone.
bool Food::TryFeedTakeOutBoy(TakeOutBoy* boy) { return boy && foodId != 0 && boy->CheckFood(foodId); }

}  // namespace bistro
