// The collectible item lying on the floor (template "prefabs/OperationPrefab/Item/ItemSelect"):
// its first child shows the item's small picture; a tap collects it — the get-item window
// presents it, it joins the player's collection, the item aim counts it, and half a second later
// (real time) it plays "CollectItem" and is gone.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shell/config/item_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class ItemSelect : public engine::Component {
public:
    static constexpr float Collect_Delay = 0.5f;
    // Below this world height the item lies in the street band, drawn with the street's layer.
    static constexpr float Street_Y = -7.6f;
    static constexpr int Menu_Item_Type = 12;
    static constexpr int Street_Item_Type = 14;

    ItemDataPtr itemData;
    engine::Ref<engine::SceneObject> itemSpriteObj;

    // areaType is carried by the item's row and used by no rule.
    void InitItemData(ItemDataPtr data, int areaType, float scale);
    void OnClick();
    bool IsCollected() const { return collected_; }
    // The sorting layer for an item of that type lying at that world height.
    static std::string LayerFor(int itemType, float worldY);

protected:
    void OnEnable() override;

private:
    bool collected_ = false;
};

}  // namespace bistro
