#include "level/order/customer_food_manager.h"

#include <string>

#include "engine/core/transform.h"
#include "framework/utils/animation_utils.h"
#include "level/customer/customer_id.h"
#include "level/floor/seat.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_food_manager.h"
#include "level/wave/generate_event_manager.h"

namespace bistro {

void CustomerFoodManager::InitData(CustomerID* owner, const CustomerGroupData& member) {
    FoodManager::InitData();
    customer = owner;
    orderStyleObj = owner ? owner->orderStyleObj.get() : nullptr;
    coinWordOBj = owner ? owner->coinWordOBj.get() : nullptr;

    EventCenter* hub = EventCenter::instance.get();
    if (GameFoodManager* table = hub ? hub->gameFoodManager.get() : nullptr) {
        orderFoodList = OrderFoodInfo::FromTable(member, *table);
    } else {
        // Without the level's table (a level built without its kitchen) the cells say what is ordered.
        std::vector<ChefCookCell> cells;
        if (hub)
            if (GenerateEventManager* waves = hub->generateEventManager.get())
                if (const PassLevelDataPtr& level = waves->GetPassLevelData()) cells = level->allChefCookCell;
        orderFoodList = OrderFoodInfo::FromMember(member, cells);
    }
    tempOrderFoodIdList = orderFoodList;

    // The previous life's last dish must not count for this customer (a combo or a failed-dish check
    // would otherwise read it).
    lastFoodId = -1;
    foodState = Succeed_Food_State;

    SetupFoodTipSkin();
    if (coinWordOBj) coinWordOBj->SetActive(false);
    PrepareOrderStyle();
    SetupOrderStylePosition(0);
}

void CustomerFoodManager::SetupOrderStylePosition(float x) {
    for (int k = 3; k <= 4; ++k) {
        engine::SceneObject* style = GetOrderStyle(k);
        if (!style) continue;
        style->transform().SetLocalPosition({x, 0.12f, 0});
        if (engine::SceneObject* arrow = style->Find("Arrow")) arrow->transform().SetLocalPosition({-x, 0.78f, 0});
    }
}

void CustomerFoodManager::ShowGlassObj(bool show, int foodId) {
    CustomerID* owner = customer.get();
    Seat* seat = owner ? owner->GetSeat() : nullptr;
    engine::SceneObject* glass = seat ? seat->GetBigGlassObj() : nullptr;
    if (!glass) return;
    glass->SetActive(show);
    AnimationUtils::ChangeSkin(glass, std::to_string(foodId) + (show ? "_1" : "_2"));
}

}  // namespace bistro
