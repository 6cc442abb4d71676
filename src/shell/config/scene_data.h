// The scene table's records: seat layouts (the tables and seats a level places) and the kitchen
// devices (food machines that make a dish by themselves).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "shell/config/game_record_data.h"

namespace bistro {

// One entry of a layout: which object template is placed, and where (one object per position).
struct SceneObjectData {
    uint8_t objectType = 0;
    std::vector<engine::Vec2> positionList;
};

// A machine entry; no table section uses it.
struct SceneMachineData : SceneObjectData {
    std::string machineType;
    int foodWeight = 20;
};

struct LayoutData : GameRecordData {
    // The floor a layout's tables stand on: the level's cells of one world unit.
    static constexpr int Floor_Width = 35;
    static constexpr int Floor_Height = 32;

    std::vector<SceneObjectData> seatDataList;

    // Whether a table placed at this position keeps every part on the floor: its seats reach one
    // cell to its left and up to three to its right, its seats' walk points one cell above them.
    static bool IsOnFloor(engine::Vec2 at) {
        return at.x >= 1 && at.x <= Floor_Width - 4 && at.y >= 0 && at.y <= Floor_Height - 3;
    }
};

struct DeviceData : GameRecordData {
    int devieceId = 0;  // the number N of "device_N"
    int maxLevel = 0;
    // maxLevel - 1 entries each: entry k is the percent off the making time at level k + 2, and the
    // gold price of raising the device from level k + 1.
    std::vector<int> abilityValue;
    std::vector<int> upgradePrice;
    int unlockLevel = 0;
    float initCD = 0;  // seconds to make one dish at level 1
    int cookPositionId = 0;  // N + 10: the cook position that orders name
    int foodMenuId = 0;      // N + 100: the id of the dish it makes
    int gold = 2;            // every device's dish is worth 2

    // The percent off the making time at a level: 0 at level 1 (and for unknown levels).
    int GetAbilityValue(int level) const;
    // The gold of the device's dish with the waiters' outfit gold bonus (a rate, 0 for none): gold
    // when the bonus is 0, else the ceiling of bonus x gold + gold in single precision.
    int GetGoldByRate(float buff) const;
};

using LayoutDataPtr = std::shared_ptr<const LayoutData>;
using DeviceDataPtr = std::shared_ptr<const DeviceData>;

}  // namespace bistro
