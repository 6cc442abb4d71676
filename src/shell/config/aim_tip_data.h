// A level's aim table: its rows by aim type, start aims first, then end aims, then the challenge
// row. A table of exactly one row is a challenge level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/config/aim_data.h"
#include "shell/config/game_record_data.h"
#include "shell/config/record_table.h"

namespace bistro {

struct AimTipData : GameRecordData {
    RecordTable<int, CommonAimData> allAimDataDict;

    int GetTotalAimCount() const { return static_cast<int>(allAimDataDict.size()); }
    // The number of rows finished so far.
    int GetAllFinishCount(const AimProgress& progress) const;
    bool IsExistAimData(uint8_t aimType) const { return allAimDataDict.Contains(aimType); }
    // The row of that type when it is a start aim, else null.
    CommonAimDataPtr GetStartAimData(uint8_t aimType) const;
    // That start row's number; 0 when there is none.
    int GetStartAimNumber(uint8_t aimType) const;
    // The row of that type, whatever its kind; null when absent.
    CommonAimDataPtr GetEndAimData(uint8_t aimType) const { return allAimDataDict.Find(aimType); }
    // A new list of the rows in table order.
    std::vector<CommonAimDataPtr> GetAllAimDataList() const { return allAimDataDict.Values(); }
    bool IsChallengeAim() const { return allAimDataDict.size() == 1; }
    // The type of the first row; 0 (logged) for a table without rows.
    uint8_t GetFirstAimType() const;
    // The single row of a one-row table, else null.
    CommonAimDataPtr GetChallengeAimData() const;
};

using AimTipDataPtr = std::shared_ptr<const AimTipData>;

}  // namespace bistro
