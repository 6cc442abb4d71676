/*
 * Sets up the order of one seated customer and places its bubbles. InitData turns the wave row
 * into the order list, copies it to the list of open dishes, then dresses and closes the bubbles;
 * showing, serving and paying are left to the base class. SetBubbleRoom has to follow InitData,
 * which centres all bubbles again.
 */
#include "level/order/customer_food_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/ui/camera.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/utils/animation_utils.h"
#include "level/customer/customer_id.h"
#include "level/floor/seat.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_food_manager.h"
#include "level/wave/generate_event_manager.h"

namespace bistro {

void CustomerFoodManager::InitData(CustomerID* owner, const CustomerGroupData& member) {
    // The base call empties both lists and the gold tally, so it has to come before they are
    // filled.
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
    // orderFoodList keeps the whole order, while this copy shrinks with each dish served.
    tempOrderFoodIdList = orderFoodList;

    // The previous life's last dish must not count for this customer (a combo or a failed-dish check
    // would otherwise read it).
    lastFoodId = -1;
    foodState = Succeed_Food_State;

    // The number of open dishes picks the bubble to dress, so this has to follow the copy above.
    SetupFoodTipSkin();
    if (coinWordOBj) coinWordOBj->SetActive(false);
    PrepareOrderStyle();
    SetupOrderStylePosition(0);
    // The short bubbles are centred again after a life beside a neighbour.
    for (int k = 1; k <= 2; ++k)
        if (engine::SceneObject* style = GetOrderStyle(k)) style->transform().SetLocalPosition({0, 0.12f, 0});
}

// The bubble moves away only by what exceeds reach. With the guest at 5, side 1, half width 2 and
// reach 1.5, the centre goes to 5.5 and the near edge stays at 3.5, which is 5 - 1.5. A bubble
// narrower than that stays centred.
void CustomerFoodManager::SetBubbleRoom(int side, float reach) {
    if (side == 0 || !orderStyleObj) return;
    const engine::Transform& root = orderStyleObj->transform();
    const engine::Vec3 middle = root.position();
    // Taken from the root because a hidden bubble's own scale is 0; abs covers a mirrored parent.
    const float scale = std::abs(root.lossyScale().x);
    const engine::Camera* camera = engine::Camera::main();
    for (int k = 1; k <= 4; ++k) {
        engine::SceneObject* style = GetOrderStyle(k);
        auto* bubble = style ? style->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!bubble || !bubble->sprite) continue;
        // The bubble's half width in the world at its shown scale of 1.
        const float half = bubble->sprite->worldSize().x * scale / 2;
        float centre = middle.x + static_cast<float>(side) * std::max(0.0f, half - reach);
        if (camera) {
            const engine::Rect view = camera->ViewRect();
            const float margin = 0.2f;
            // The test keeps the lower bound of clamp below the upper one, as clamp requires. For
            // a view from -8 to 8 and a half width of 2, the centre is held within -5.8 and 5.8.
            // The view edge wins over the room left for the neighbour.
            if (view.width > 2 * (half + margin))
                centre = std::clamp(centre, view.x + half + margin, view.x + view.width - half - margin);
        }
        const float x = root.InverseTransformPoint({centre, middle.y, middle.z}).x;
        style->transform().SetLocalPosition({x, 0.12f, 0});
        // The arrow is a child of the bubble, so -x cancels the bubble's shift and leaves it over
        // the guest.
        if (engine::SceneObject* arrow = style->Find("Arrow")) arrow->transform().SetLocalPosition({-x, 0.78f, 0});
    }
}

void CustomerFoodManager::SetupOrderStylePosition(float x) {
    for (int k = 3; k <= 4; ++k) {
        engine::SceneObject* style = GetOrderStyle(k);
        if (!style) continue;
        style->transform().SetLocalPosition({x, 0.12f, 0});
        if (engine::SceneObject* arrow = style->Find("Arrow")) arrow->transform().SetLocalPosition({-x, 0.78f, 0});
    }
}

// Does nothing while the customer has no seat or the seat no glass. The skin changes on hiding
// too: food 101 leaves the hidden glass with "101_2".
void CustomerFoodManager::ShowGlassObj(bool show, int foodId) {
    CustomerID* owner = customer.get();
    Seat* seat = owner ? owner->GetSeat() : nullptr;
    engine::SceneObject* glass = seat ? seat->GetBigGlassObj() : nullptr;
    if (!glass) return;
    glass->SetActive(show);
    AnimationUtils::ChangeSkin(glass, std::to_string(foodId) + (show ? "_1" : "_2"));
}

}  // namespace bistro
