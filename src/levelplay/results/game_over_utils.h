// Opening the next level after a level's results, and the month gate: the first level of the next
// month opens once the month's last level has been played and the type's stars reach its gate.
// The save migrations use the month gate too.
#pragma once

#include <string>

#include "shell/config/generation_data.h"

namespace bistro {

class PlayerPassData;

class GameOverUtils {
public:
    GameOverUtils() = delete;

    // False for an empty id or an open level. Otherwise the hub is told to open its level menu at
    // it, the level is opened (PlayerPassData::AddPassLevelRefId) and, for a day 1, the star-gate
    // animation of the chosen level type is set. True.
    static bool OpenNextPassLevel(PlayerPassData& playerPassData, const std::string& nextLevelRefId);
    // The most recently opened level of the type: when it has been played, is day 15 and the
    // type's stars reach its unlockStar, the chosen level type becomes the type and its next level
    // opens (OpenNextPassLevel). Answers whether a level was opened.
    static bool CheckSeasonUnlock(PlayerPassData& playerPassData, LevelType levelType);
    // The same on the application core's level-progress kind (false, logged, without one).
    static bool CheckSeasonUnlock(LevelType levelType);
};

}  // namespace bistro
