/*
 * Answers, by cell number counted from 1, which device a cell shows, its level, its price and
 * whether an upgrade is offered; a cell outside the lists reads as no device or level 0, which
 * Price and Check rely on.
 */
#include "menus/upgrade/restaurant_panel_data.h"

#include <algorithm>

namespace bistro {

DeviceDataPtr RestaurantPanelOutputData::Device(int cell) const {
    if (cell < 1 || cell > Count()) return nullptr;
    return deviceDataList[static_cast<std::size_t>(cell - 1)];
}

int RestaurantPanelOutputData::Level(int cell) const {
    if (cell < 1 || cell > static_cast<int>(deviceLevelData.size())) return 0;
    return deviceLevelData[static_cast<std::size_t>(cell - 1)];
}

int RestaurantPanelOutputData::Price(int cell) const {
    DeviceDataPtr device = Device(cell);
    const int level = Level(cell);
    // Prices are stored by the level being left: level 1 reads entry 0, and with two prices in the
    // table level 3 gives 0.
    if (!device || level < 1 || static_cast<std::size_t>(level) > device->upgradePrice.size()) return 0;
    return device->upgradePrice[static_cast<std::size_t>(level - 1)];
}

DeviceUpgrade RestaurantPanelOutputData::Check(int cell) const {
    DeviceDataPtr device = Device(cell);
    const int level = Level(cell);
    if (!device || level < 1 || level >= device->maxLevel) return DeviceUpgrade::NotOffered;
    return Price(cell) > 0 ? DeviceUpgrade::Possible : DeviceUpgrade::Unavailable;
}

int RestaurantPanelOutputData::EffectValue(const DeviceData& device, int level) {
    return device.GetAbilityValue(std::max(level, 2));
}

}  // namespace bistro
