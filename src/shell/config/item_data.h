// An item of the item table: a collectible, a material or a prize; its number says which.
#pragma once

#include <memory>
#include <string>

#include "shell/config/game_record_data.h"

namespace bistro {

struct ItemData : GameRecordData {
    int itemType = 0;  // the number of the refId ("item_101" is 101)
    std::string description;
    std::string smallIcon;
    std::string bigIcon;
};

using ItemDataPtr = std::shared_ptr<const ItemData>;

}  // namespace bistro
