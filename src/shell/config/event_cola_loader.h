// The cola table: how fast the figures move in each attempt of the cola mini-game.
#pragma once

#include <string>

#include "shell/config/common_loader.h"
#include "shell/config/event_data.h"
#include "shell/config/record_table.h"

namespace bistro {

class EventColaLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "eventCola";

    EventColaLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The row of that attempt, or null (logged).
    EventColaDataPtr GetEventColaData(int times) const;
    // The row's move time; 0 (logged) for an attempt without a row.
    float GetEventColaMoveTime(int times) const;
    // The number of rows, which is the number of attempts.
    int GetEventColaMaxTimes() const { return static_cast<int>(allEventColaDataDict.size()); }
    const RecordTable<int, const EventColaData>& GetAllEventColaData() const { return allEventColaDataDict; }

private:
    RecordTable<int, const EventColaData> allEventColaDataDict;
};

}  // namespace bistro
