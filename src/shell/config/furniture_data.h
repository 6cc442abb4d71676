// A piece of furniture of the hub's room: its editor tab, the slot it fills, its pictures and price.
#pragma once

#include <memory>
#include <string>

namespace bistro {

struct FurnitureData {
    std::string refId;
    int type = 0;     // the editor's tab, 1 to 3
    int subType = 0;  // the slot of the room, 1 to 8
    std::string icon;
    std::string subSpriteName;
    int price = 0;  // 0 for the pieces the player owns from the start
};

using FurnitureDataPtr = std::shared_ptr<const FurnitureData>;

}  // namespace bistro
