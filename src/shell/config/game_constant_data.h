// The game constants: the basic big-success chance and the prices and materials of dish upgrades.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/config/game_record_data.h"

namespace bistro {

struct GameConstantData : GameRecordData {
    int initBigSuccessProbability = 0;  // percent
    // Entry k (from 0): the gold price of raising a dish from level k + 1; each holds a whole number.
    std::vector<std::string> upgradeMenuPrice;
    // The material item ids needed to raise a dish from level 1, 2 and 3.
    std::vector<std::string> upgradeMenuMaterial_1;
    std::vector<std::string> upgradeMenuMaterial_2;
    std::vector<std::string> upgradeMenuMaterial_3;

    // The price of raising a dish from a level (1 to the number of prices); 0 for any other level.
    int GetUpgradeMenuPrice(int fromLevel) const;
    // The materials of raising a dish from level 1, 2 or 3; empty for any other level.
    const std::vector<std::string>& GetUpgradeMenuMaterial(int fromLevel) const;
};

using GameConstantDataPtr = std::shared_ptr<const GameConstantData>;

}  // namespace bistro
