/*
 * Queries about the level start at the EventCenter instance and walk down through its managers,
 * testing each link and giup with an empty result at the first null. Functions that take a
 * customer or an object work on that argument and need no hub. No result is cached here, so each
 * call follows the links afresh.
 */
#include "level/floor/floor_links.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/scene_object.h"
#include "engine/ui/sprite_renderer.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/order/customer_food_manager.h"
#include "level/wave/generate_event_manager.h"

namespace bistro {

namespace {

EventCenter* Hub() { return EventCenter::instance.get(); }

GameDiningFlowManager* DiningFlow() {
    EventCenter* hub = Hub();
    return hub ? hub->gameDiningFlowManager.get() : nullptr;
}

}  // namespace

std::string FloorLinks::LevelScenePrefabName() {
    const EventCenter* hub = Hub();
    const GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    // The generator can exist without a level record, so the record is tested separately before
    // its name is read.
    if (!waves || !waves->passLevelData) return {};
    return waves->passLevelData->scenePrefabName;
}

CustomerID* FloorLinks::CustomerInScene(const std::string& customerId) {
    GameDiningFlowManager* flow = DiningFlow();
    return flow ? flow->GetCustomerInScene(customerId) : nullptr;
}

std::vector<CustomerID*> FloorLinks::WaitingLineCustomers() {
    GameDiningFlowManager* flow = DiningFlow();
    return flow ? flow->GetWaitingLineCustomer() : std::vector<CustomerID*>{};
}

bool FloorLinks::ShowOrderedBigGlass(CustomerID* customer, bool show) {
    CustomerFoodManager* order = customer ? customer->GetCustomerFoodManager() : nullptr;
    // A null customer or one without an order also ends here, so false covers more than an order
    // without a big glass.
    if (!order || !order->IsShowBigGlass()) return false;
    order->ShowGlassObj(show, order->GetCustomerFirstOrderFoodId());
    // True is returned for hiding as well as showing: it says the glass was handled, not that it
    // is visible.
    return true;
}

std::vector<engine::SceneObject*> FloorLinks::OtherObjectBlocks() {
    std::vector<engine::SceneObject*> out;
    if (EventCenter* hub = Hub())
        if (GameSceneManager* scene = hub->gameSceneManager.get())
            for (const auto& block : scene->otherObjectBlockList)
                if (engine::SceneObject* obj = block.get()) out.push_back(obj);
    return out;
}

void FloorLinks::SetRenderersShown(engine::SceneObject* obj, bool show) {
    if (!obj) return;
    // The two components are switched independently, so an object with just one of them, or
    // neither, is fine.
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(show);
    if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) skeleton->SetEnabled(show);
}

std::string FloorLinks::CurrentSkin(const engine::SceneObject* obj) {
    const auto* skeleton = obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton) return {};
    // A skin name set on the component wins over the data's default, which is read only when that
    // name is empty.
    if (!skeleton->initialSkinName.empty()) return skeleton->initialSkinName;
    // No skin set yet: the data's own default skin shows.
    const auto& data = skeleton->skeletonData();
    return data ? data->defaultSkin : std::string{};
}

}  // namespace bistro
