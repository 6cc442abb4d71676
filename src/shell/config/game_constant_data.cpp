/*
 * Answers what a dish upgrade costs, by the level it starts from; unknown levels cost nothing and
 * are logged.
 */
#include "shell/config/game_constant_data.h"

#include "engine/core/log.h"
#include "framework/utils/number_text.h"

namespace bistro {

int GameConstantData::GetUpgradeMenuPrice(int fromLevel) const {
    // Level 1 reads entry 0, so with three prices levels 1 to 3 pass. Level 0 must be stopped
    // here, or the index would wrap around.
    if (fromLevel < 1 || static_cast<std::size_t>(fromLevel) > upgradeMenuPrice.size()) {
        engine::Log::Debug("No upgrade price from dish level {}", fromLevel);
        return 0;
    }
    // The loader accepted only whole numbers here.
    return NumberText::ParseInt32(upgradeMenuPrice[static_cast<std::size_t>(fromLevel - 1)]).value_or(0);
}

const std::vector<std::string>& GameConstantData::GetUpgradeMenuMaterial(int fromLevel) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::string> none;
    switch (fromLevel) {
        case 1: return upgradeMenuMaterial_1;
        case 2: return upgradeMenuMaterial_2;
        case 3: return upgradeMenuMaterial_3;
        default:
            engine::Log::Debug("No upgrade materials from dish level {}", fromLevel);
            return none;
    }
}

}  // namespace bistro
