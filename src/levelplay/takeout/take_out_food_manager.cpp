/*
 * Draws the boy's order from the level's table and hands it to the base class's lists and bubble,
 * using the boy's own objects for display.
 */
#include "levelplay/takeout/take_out_food_manager.h"

#include "engine/core/log.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_food_manager.h"
#include "levelplay/takeout/take_out_boy.h"

namespace bistro {

void TakeOutFoodManager::InitData(TakeOutBoy* boy, int foodNum) {
    FoodManager::InitData();
    orderStyleObj = boy ? boy->orderStyleObj.get() : nullptr;
    coinWordOBj = boy ? boy->coinWordOBj.get() : nullptr;

    EventCenter* hub = EventCenter::instance.get();
    if (GameFoodManager* table = hub ? hub->gameFoodManager.get() : nullptr) {
        for (const CustomerOrderFoodPtr& order : table->GetRandomFoodList(foodNum)) {
            const CookPositionPtr record = order ? order->cookPositionInfo : nullptr;
            // Entries without a cook position are skipped, so the order can hold fewer than
            // foodNum items.
            if (record) orderFoodList.push_back({record->position, record->foodId, record});
        }
    } else {
        engine::Log::Warning("TakeOutFoodManager: the level has no table of cook positions; the boy orders nothing");
    }
    // Copied only once the list is complete, so both lists start out equal.
    tempOrderFoodIdList = orderFoodList;

    SetupFoodTipSkin();
    if (coinWordOBj) coinWordOBj->SetActive(false);
    PrepareOrderStyle();
}

}  // namespace bistro
