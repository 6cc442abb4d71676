// What the player-data kinds need from the parts of the game that own them or sit beside them
// (the application core and the collection kind). The core wires these when it starts, before the
// kinds are first made; each hook calls through to the current object at call time, since the kinds
// are made anew at every load. A hook left empty is skipped with a debug line.
#pragma once

#include <functional>
#include <string>

#include "platform/sdk_manager/report_type.h"

namespace bistro {

struct PlayerDataHooks {
    // GameManager::SaveAllPlayerData: every kind written, then the store flushed.
    std::function<void()> saveAllPlayerData;
    // GameManager.newFunctionRefId: the last unlocked feature, shown by the hub as a notice.
    std::function<void(const std::string& refId)> setNewFunctionRefId;
    // GameManager.nextPlayLevelID: the level whose month the hub's level menu opens at.
    std::function<void(const std::string& levelRefId)> setNextPlayLevelID;
    // PlayerCollectItemData::ReachOnceAchievement of the current collection kind.
    std::function<void(const std::string& achievementRefId)> reachOnceAchievement;

    // The hooks of the process.
    static PlayerDataHooks& Get();

    // While one lives (the save migrations run), full saves asked for by the kinds are put off:
    // what the kinds write stays in the store's open commit, and the holder's own closing full
    // save commits it all at once, so a crash halfway leaves the data as it was before.
    class FullSaveHold {
    public:
        FullSaveHold();
        ~FullSaveHold();
        FullSaveHold(const FullSaveHold&) = delete;
        FullSaveHold& operator=(const FullSaveHold&) = delete;
    };
    static bool IsFullSaveHeld();

    // Calls the hook, or writes a debug line naming it when it is empty. While a FullSaveHold
    // lives, full saves are put off instead (logged).
    static void SaveAllPlayerData();
    static void SetNewFunctionRefId(const std::string& refId);
    static void SetNextPlayLevelID(const std::string& levelRefId);
    static void ReachOnceAchievement(const std::string& achievementRefId);
    // PlayerRedPointData::SetActiveData (badges keep no state but their stored integer).
    static void SetRedPointActive(const std::string& name);
    // An analytics report through the SDK facade; without a facade only a debug line.
    static void Report(ReportType type, const std::string& param, const std::string& description);
};

}  // namespace bistro
