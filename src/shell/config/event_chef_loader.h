// The thief table: the thief's speeds for each appearance in a level.
#pragma once

#include <string>

#include "shell/config/common_loader.h"
#include "shell/config/event_data.h"
#include "shell/config/record_table.h"

namespace bistro {

class EventChefLoader : public CommonLoader {
public:
    static inline const std::string File_Name = "eventChef";

    EventChefLoader();

    void ChangeGameRecordData(const Json& data) override;

    // The row of that appearance, or null (logged).
    EventChefDataPtr GetEventChefData(int times) const;
    const RecordTable<int, const EventChefData>& GetAllEventChefData() const { return allEventChefDataDict; }

private:
    RecordTable<int, const EventChefData> allEventChefDataDict;
};

}  // namespace bistro
