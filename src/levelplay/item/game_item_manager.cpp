/*
 * Decides after a wave whether an item appears, then builds it from a template and wires its tap.
 * CheckItemShow filters by the level's item row and draws a place, and ShowItem does the building,
 * so a caller with its own item and position can go there directly. The get-item window is
 * separate: it is built when first asked for and then kept in a Ref.
 */
#include "levelplay/item/game_item_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "level/hub/event_center.h"
#include "levelplay/item/get_item_controller.h"
#include "levelplay/item/item_select.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

void GameItemManager::CheckItemShow(const PassLevelData* levelData, int wave) {
    if (!levelData || !levelData->itemConfigData) return;
    const ItemConfigData& item = *levelData->itemConfigData;
    if (std::find(item.boNumberList.begin(), item.boNumberList.end(), wave) == item.boNumberList.end()) return;
    if (item.positionList.empty()) {
        engine::Log::Warning("GameItemManager: item {} lists no place to show at", item.itemRefId);
        return;
    }
    if (!item.itemData) {
        engine::Log::Warning("GameItemManager: item {} is not in the item table; it is not shown", item.itemRefId);
        return;
    }
    // The index is used unchecked, so the draw must leave out its upper bound: with three places
    // it has to give 0, 1 or 2. The empty list was turned away above.
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(item.positionList.size())));
    const engine::Vec2 position = item.positionList[at];
    engine::Log::Debug("GameItemManager: wave {} shows {} at ({}, {})", wave, item.itemRefId, position.x, position.y);
    // A row without a positive scale counts as full size: 0 becomes 1, 0.5 stays 0.5.
    ShowItem(item.itemData, item.areaType, position.x, position.y, item.scale > 0 ? item.scale : 1.0f);
}

void GameItemManager::ShowItem(ItemDataPtr itemData, int areaType, float x, float y, float scale) {
    engine::SceneObject* obj = engine::Resources::HasTemplate(Item_Select_Path)
                                   ? engine::Resources::Current().Instantiate(Item_Select_Path, sceneObject())
                                   : nullptr;
    if (!obj) {
        engine::Log::Error("GameItemManager: the item template {} is missing", Item_Select_Path);
        return;
    }
    obj->transform().SetPosition({x, y, 0});
    ItemSelect* item = obj->GetComponent<ItemSelect>();
    if (!item) item = obj->AddComponent<ItemSelect>();
    _itemSelect = item;
    item->InitItemData(std::move(itemData), areaType, scale);
    // The button's listener may outlive the item component, so it calls through a Ref that is
    // tested at the tap.
    engine::Ref<ItemSelect> tapped(item);
    if (auto* button = obj->GetComponentInChildren<engine::Button>(true))
        button->onClick.AddListener([tapped] {
            if (tapped) tapped->OnClick();
        });
}

// If the window has been destroyed, the Ref reads null and the next call builds another one. A
// failed attempt leaves it null, so a later call tries again.
GetItemController* GameItemManager::GetGetItemController() {
    if (GetItemController* made = getItemController.get()) return made;
    EventCenter* hub = EventCenter::instance.get();
    engine::SceneObject* canvas = hub ? hub->canvasTransform.get() : nullptr;
    if (!canvas || !engine::Resources::HasTemplate(Get_Item_Window_Path)) {
        engine::Log::Error("GameItemManager: no level canvas or no template {} for the get-item window",
                           Get_Item_Window_Path);
        return nullptr;
    }
    if (engine::SceneObject* obj = engine::Resources::Current().Instantiate(Get_Item_Window_Path, canvas))
        getItemController = obj->GetComponentInChildren<GetItemController>(true);
    return getItemController.get();
}

}  // namespace bistro
