// The records of the device tab: the scene table's kitchen devices with the player's level of each
// (0 while locked); the tab's message; and what the texts and the button of a device show.
#pragma once

#include <string>
#include <vector>

#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_output_data.h"
#include "shell/config/scene_data.h"

namespace bistro {

class RestaurantPanelInputData : public MVCInputData {};

enum class DeviceUpgrade {
    Possible,
    NotOffered,   // locked, or at the top level: the cell shows no button
    Unavailable,  // the table has no price for the next level
};

class RestaurantPanelOutputData : public MVCOutputData {
public:
    std::vector<DeviceDataPtr> deviceDataList;  // in the scene table's order
    std::vector<int> deviceLevelData;           // parallel: the player's level, 0 locked

    int Count() const { return static_cast<int>(deviceDataList.size()); }
    DeviceDataPtr Device(int cell) const;  // device number cell (from 1), or null
    int Level(int cell) const;
    // The gold of the upgrade from the device's level; 0 when the table has none.
    int Price(int cell) const;
    DeviceUpgrade Check(int cell) const;
    // The value the effect text of a level shows: the cut its own level gives, and at level 1
    // (whose text offers the upgrade) the cut level 2 gives. 0 where the table has none.
    static int EffectValue(const DeviceData& device, int level);
};

struct RestaurantPanelMessage {
    static inline const std::string UpgradeDevice = "UpgradeDevice";  // the device's cell number
};

}  // namespace bistro
