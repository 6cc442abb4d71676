#include "shell/config/scene_data.h"

#include <cmath>

namespace bistro {

int DeviceData::GetAbilityValue(int level) const {
    if (level < 2 || static_cast<std::size_t>(level - 2) >= abilityValue.size()) return 0;
    return abilityValue[static_cast<std::size_t>(level - 2)];
}

int DeviceData::GetGoldByRate(float buff) const {
    if (buff == 0.0f) return gold;
    const float bonus = buff * static_cast<float>(gold);
    const float total = bonus + static_cast<float>(gold);
    return static_cast<int>(std::ceil(total));
}

}  // namespace bistro
