/*
 * Tests the month gate one condition at a time and hands the next level's id to a single opening
 * step, which changes the saved progress only when that level is not open yet.
 */
#include "levelplay/results/game_over_utils.h"

#include "engine/core/log.h"
#include "framework/utils/my_string_utils.h"
#include "shell/game_manager.h"
#include "shell/save/player_data_hooks.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

namespace {

constexpr int kLastDayOfMonth = 15;

}  // namespace

bool GameOverUtils::OpenNextPassLevel(PlayerPassData& playerPassData, const std::string& nextLevelRefId) {
    if (nextLevelRefId.empty() || playerPassData.IsOpenPassLevel(nextLevelRefId)) return false;
    PlayerDataHooks::SetNextPlayLevelID(nextLevelRefId);
    playerPassData.AddPassLevelRefId(nextLevelRefId);
    // The number at the end of the id is the day: "pass_2_1" gives 1 and sets the animation,
    // "pass_2_11" gives 11 and does not.
    if (MyStringUtils::GetLastNumber(nextLevelRefId) == 1) {
        playerPassData.SetLockStarAnimation(playerPassData.levelType, true);
    }
    return true;
}

bool GameOverUtils::CheckSeasonUnlock(PlayerPassData& playerPassData, LevelType levelType) {
    const PlayerPassInfoPtr latest = playerPassData.GetLastestPassInfo(levelType);
    if (!latest || latest->times == 0 || !latest->passLevelData) return false;
    const PassLevelData& level = *latest->passLevelData;
    if (level.level != kLastDayOfMonth) return false;
    if (playerPassData.GetTotalFinishAimTypeCount(levelType) < level.unlockStar) return false;
    // Set before the opening, which reads levelType for the star animation. It stays changed even
    // when the next level was already open and the answer is false.
    playerPassData.levelType = levelType;
    return OpenNextPassLevel(playerPassData, level.nextLevelRefId);
}

bool GameOverUtils::CheckSeasonUnlock(LevelType levelType) {
    GameManager* core = GameManager::instance.get();
    PlayerPassData* pass = core ? core->GetPlayerPassData() : nullptr;
    if (!pass) {
        engine::Log::Debug("GameOverUtils::CheckSeasonUnlock: no level progress to check");
        return false;
    }
    return CheckSeasonUnlock(*pass, levelType);
}

}  // namespace bistro
