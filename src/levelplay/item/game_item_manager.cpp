#include "levelplay/item/game_item_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "level/hub/event_center.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

void GameItemManager::CheckItemShow(const PassLevelData* passLevelData, int curWave) {
    if (!passLevelData || !passLevelData->itemConfigData || isShown || isPicked) return;
    const ItemConfigData& item = *passLevelData->itemConfigData;
    if (std::find(item.boNumberList.begin(), item.boNumberList.end(), curWave) == item.boNumberList.end()) return;
    itemConfigData = passLevelData->itemConfigData;
    ShowItem(item);
}

void GameItemManager::ShowItem(const ItemConfigData& item) {
    if (!item.positionList.empty())
        showPosition_ = item.positionList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(item.positionList.size())))];
    isShown = true;
    if (!engine::Resources::HasTemplate(Item_Select_Path)) {
        engine::Log::Debug("GameItemManager: the item template {} is not installed; item {} is not shown",
                           Item_Select_Path, item.itemRefId);
        return;
    }
    engine::SceneObject* obj = engine::Resources::Current().Instantiate(Item_Select_Path, sceneObject());
    if (!obj) return;
    obj->transform().SetPosition({showPosition_.x, showPosition_.y, 0});
    const float scale = item.scale > 0 ? item.scale : 1.0f;
    obj->transform().SetLocalScale({scale, scale, 1});
    itemObj = obj;
    engine::Ref<GameItemManager> self(this);
    if (auto* button = obj->GetComponentInChildren<engine::Button>(true))
        button->onClick.AddListener([self] {
            if (self) self->PickUpItem();
        });
    if (EventCenter* hub = EventCenter::instance.get()) hub->AddIgnoreTimeObj(EventCenter::Default_Type, obj);
}

void GameItemManager::PickUpItem() {
    if (!isShown || isPicked) return;
    isPicked = true;
    isShown = false;
    EventCenter* hub = EventCenter::instance.get();
    if (hub)
        if (GameAimTipManager* tips = hub->gameAimTipManager.get()) tips->AddPlayerAimTimes(GameAimTipConstant::Item_Type);
    if (engine::SceneObject* obj = itemObj.get()) {
        if (hub) hub->RemoveTimeObj(EventCenter::Default_Type, obj);
        engine::Destroy(obj);
    }
    itemObj.Reset();
}

}  // namespace bistro
