// The level's collectible item: on the waves its row lists, the item's gift shows at one of its
// places on the floor; a tap picks it up (counted for the item aim, 52) and the get-item window
// shows it. The hub adds this component to its own object when it is created.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "shell/config/event_data.h"

namespace engine {
class SceneObject;
}

namespace bistro {

struct PassLevelData;

class GameItemManager : public engine::Component {
public:
    static constexpr const char* Item_Select_Path = "prefabs/OperationPrefab/Item/ItemSelect";

    engine::Ref<engine::SceneObject> itemObj;  // the gift on the floor, while shown
    ItemConfigDataPtr itemConfigData;
    bool isShown = false;
    bool isPicked = false;

    // After each generated wave: shows the item when the level has one listed on that wave.
    void CheckItemShow(const PassLevelData* passLevelData, int curWave);
    // The player picked the item up: counted for the item aim and the gift taken away.
    void PickUpItem();
    // The place the item shows at (one of its row's places, chosen at random).
    engine::Vec2 GetShowPosition() const { return showPosition_; }

private:
    void ShowItem(const ItemConfigData& item);
    engine::Vec2 showPosition_{};
};

}  // namespace bistro
