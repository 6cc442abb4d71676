/*
 * Dresses a floor item for drawing and carries out its single collection. InitItemData keeps the
 * item's row, gives the object and its picture child the same sorting order and layer, and puts
 * the small icon on the child; OnClick relies on that row. A tap passes the item at once to the
 * get-item window, the player's collection and the aim count, while the sound and the removal wait
 * on a timer. A manager that is absent is passed over and the other steps still run.
 */
#include "levelplay/item/item_select.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/utils/common_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_constant.h"
#include "level/hub/layer_utils.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/item/game_item_manager.h"
#include "levelplay/item/get_item_controller.h"
#include "levelplay/item/get_item_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"

namespace bistro {

void ItemSelect::OnEnable() {
    itemSpriteObj = sceneObject()->childCount() > 0 ? sceneObject()->GetChild(0) : nullptr;
}

// The type decides before the height: a Street_Item_Type item at height 0 still gets the SubScene
// layer. For other types the comparison is strict, so -8 gives SubScene and exactly -7.6 gives
// Info.
std::string ItemSelect::LayerFor(int itemType, float worldY) {
    if (itemType == Menu_Item_Type) return LayerConstant::Menu_Layer;
    if (itemType == Street_Item_Type) return LayerConstant::SubScene_Layer;
    return worldY < Street_Y ? LayerConstant::SubScene_Layer : LayerConstant::Info_Layer;
}

void ItemSelect::InitItemData(ItemDataPtr data, int /*areaType*/, float scale) {
    itemData = std::move(data);
    // The picture child is looked up here when OnEnable has not found it yet, so the call does not
    // depend on the object having been enabled first.
    if (!itemSpriteObj) OnEnable();
    engine::SceneObject* sprite = itemSpriteObj.get();
    const int order = LayerUtils::CalAndSetupObjectOrder(sceneObject());
    if (sprite) LayerUtils::SetupObjectOrder(sprite, order);
    // Without a row the type counts as 0, which is neither special type, so the height alone picks
    // the layer.
    const std::string layer = LayerFor(itemData ? itemData->itemType : 0, transform().position().y);
    LayerUtils::SetupObjectSortingLayerName(sceneObject(), layer);
    if (sprite) LayerUtils::SetupObjectSortingLayerName(sprite, layer);
    if (!sprite || !itemData) return;
    if (SubSpriteManager* cache = SubSpriteManager::GetInstance()) {
        if (engine::SpritePtr icon = cache->GetSubSprite(SubSpriteManagerConstant::PACK_ITEM, itemData->smallIcon))
            CommonUtils::ChangeSprite(sprite, icon);
        else
            engine::Log::Debug("ItemSelect: no picture {} for {}", itemData->smallIcon, itemData->refId);
    }
    sprite->transform().SetLocalScale({scale, scale, 1});
}

void ItemSelect::OnClick() {
    // One collection per item: a second tap before it is gone counts nothing.
    if (collected_) return;
    if (!itemData) {
        engine::Log::Debug("ItemSelect: tapped an item without its row");
        return;
    }
    // Set after the row check, so a tap that arrives before the row does not use up the item's one
    // collection.
    collected_ = true;
    for (auto* collider : sceneObject()->GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
    EventCenter* hub = EventCenter::instance.get();
    if (GameItemManager* items = hub ? hub->gameItemManager.get() : nullptr)
        if (GetItemController* window = items->GetGetItemController()) {
            GetItemInputData input;
            input.type = GetItemType::TYPE_SECRET;
            input.itemData = itemData;
            input.num = 1;
            window->ShowView(&input);
        }
    if (GameManager* core = GameManager::instance.get())
        if (PlayerCollectItemData* collection = core->GetPlayerCollectItemData()) collection->AddItem(itemData->refId, 0);
    if (hub)
        if (GameAimTipManager* tips = hub->gameAimTipManager.get()) tips->AddPlayerAimTimes(GameAimTipConstant::Item_Type);
    // The callback holds a reference instead of the bare pointer, because the object may be
    // destroyed by something else during the delay.
    engine::Ref<engine::SceneObject> me(sceneObject());
    engine::Timer(sceneObject(), Collect_Delay).SetUpdate(true).OnComplete([me] {
        if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX("CollectItem");
        if (engine::SceneObject* obj = me.get()) engine::Destroy(obj);
    });
}

}  // namespace bistro
