// The level's collectible item: on each wave its row lists, the item shows at one of its places on
// the floor (a tap collects it, see ItemSelect). It also owns the level's get-item window, which
// presents collected items and the lucky draws' prizes. The hub adds this component to its own
// object when it is created.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shell/config/event_data.h"
#include "levelplay/item/item_select.h"
#include "shell/config/item_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class GetItemController;
struct PassLevelData;

class GameItemManager : public engine::Component {
public:
    static constexpr const char* Item_Select_Path = "prefabs/OperationPrefab/Item/ItemSelect";
    static constexpr const char* Get_Item_Window_Path = "prefabs/OperationPrefab/Item/GetItemWindow";

    engine::Ref<GetItemController> getItemController;  // made on first use

    // After each generated wave (numbered from 1): nothing when the level has no item row or the
    // row does not list the wave; otherwise one more item at a place drawn from its list.
    void CheckItemShow(const PassLevelData* levelData, int wave);
    // Puts an item on the floor at world (x, y).
    void ShowItem(ItemDataPtr itemData, int areaType, float x, float y, float scale);
    // The get-item window's controller, made under the level canvas on first use; null (logged)
    // without a canvas or template.
    GetItemController* GetGetItemController();
    // The item last put on the floor (null once it is collected and gone).
    ItemSelect* itemSelect() const { return _itemSelect.get(); }

private:
    engine::Ref<ItemSelect> _itemSelect;
};

}  // namespace bistro
