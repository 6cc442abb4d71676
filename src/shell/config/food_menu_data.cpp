/*
 * Rounds a dish's gold up after the bonus: 10 gold at rate 0.25 gives 12.5, so 13.
 */
#include "shell/config/food_menu_data.h"

#include <cmath>

namespace bistro {

int FoodMenuLevelData::GoldByRate(int gold, float buff) {
    if (buff == 0.0f) return gold;
    const float bonus = buff * static_cast<float>(gold);
    const float total = bonus + static_cast<float>(gold);
    return static_cast<int>(std::ceil(total));
}

}  // namespace bistro
