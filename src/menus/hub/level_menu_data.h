// The records and message names of the level menu, the hub's map of levels by month: what the hub
// hands it (the month to open at and the player's level progress), and the state the model keeps
// for the view (the month and level type shown, the stars of the opened levels, which of the two
// month pages is in front).
#pragma once

#include <string>
#include <vector>

#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_output_data.h"
#include "shell/config/generation_data.h"

namespace bistro {

class PlayerPassData;

class LevelMenuInputData : public MVCInputData {
public:
    LevelMenuInputData() = default;
    LevelMenuInputData(int month, PlayerPassData* passData) : curMonth(month), playerPassData(passData) {}

    int curMonth = 1;                         // the month to show, from 1
    PlayerPassData* playerPassData = nullptr;  // the player's level progress; none: the game's
};

class LevelMenuOutputData : public MVCOutputData {
public:
    // Kept for callers that read it; the months the menu pages through come from the level
    // tables (GetMaxMonth), never from this constant.
    static constexpr int maxMonth = 4;
    static constexpr int maxLevel = 15;  // days of a month
    static constexpr float viewSpacing = 1040.0f;
    static constexpr const char* Basic_RefId = "pass";
    static constexpr const char* Activity_RefId = "activity";
    static constexpr const char* View_1 = "View_1";
    static constexpr const char* View_2 = "View_2";

    int curMonth = 1;
    LevelType levelType = LevelType::Basic;
    // 15 x (month - 1) + day of the last opened level found by the scan (the newest level's
    // place); -1 when none.
    int haveOpenedDayIndex = -1;
    // The stars of every opened level of the type, in scan order (month 1 upwards, day 1 upwards).
    std::vector<int> starNums;
    // The position (15 x (month - 1) + day - 1) of each entry of starNums. A cell is open exactly
    // when its position is listed, so a save whose opened levels have a hole shows the hole
    // locked and every opened level with its own stars.
    std::vector<int> starPositions;
    std::string showedViewName = View_1;
    std::string hiddenViewName = View_2;
    // The player's level progress the record was made from (not owned).
    PlayerPassData* playerPassData = nullptr;

    // The level tables' month count of the type shown (at least 1).
    int GetMaxMonth() const;
    // The stars of the opened level at that position; -1 when the scan found none there.
    int GetStarNum(int position) const;
    // The level type word of the type shown ("pass" or "activity").
    std::string GetStartRefId() const;
    bool IsActivity() const { return levelType == LevelType::Activity; }
};

struct LevelMenuMessage {
    static inline const std::string PrePage = "PrePage";
    static inline const std::string NextPage = "NextPage";
    static inline const std::string BasicPage = "BasicPage";
    static inline const std::string ActivityPage = "ActivityPage";
};

}  // namespace bistro
