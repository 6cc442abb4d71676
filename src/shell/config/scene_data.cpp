/*
 * Answers what a device yields at a level and with a gold bonus, from its record.
 */
#include "shell/config/scene_data.h"

#include "shell/config/food_menu_data.h"

namespace bistro {

int DeviceData::GetAbilityValue(int level) const {
    // Level 2 reads entry 0; levels below 2 stop here, before the cast could turn a negative
    // difference into a huge index.
    if (level < 2 || static_cast<std::size_t>(level - 2) >= abilityValue.size()) return 0;
    return abilityValue[static_cast<std::size_t>(level - 2)];
}

int DeviceData::GetGoldByRate(float buff) const { return FoodMenuLevelData::GoldByRate(gold, buff); }

}  // namespace bistro
