/*
 * Reads the thief table into one map keyed by appearance number, scaling both speeds on the way,
 * and answers lookups from that map.
 */
#include "shell/config/event_chef_loader.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

EventChefLoader::EventChefLoader() : CommonLoader(TableLoader::Table_EventChef) {}

void EventChefLoader::ChangeGameRecordData(const Json& data) {
    allEventChefDataDict.clear();
    ForEachRecord(data, {}, [this](const std::string&, const Json& record) {
        auto row = std::make_shared<EventChefData>();
        row->refId = MyJsonUtils::readString(record, "refId");
        row->times = MyJsonUtils::readInt(record, "times");
        // Stored in hundredths in the table, so 250 gives 2.5.
        row->speed = MyJsonUtils::readFloat(record, "speed") / 100.0f;
        row->outSpeed = MyJsonUtils::readFloat(record, "outSpeed") / 100.0f;
        // The key is the times field, not the refId: two rows for the same appearance are refused
        // even when their refIds differ, and the error therefore quotes the number.
        if (!allEventChefDataDict.Add(row->times, row)) ConfigReadUtils::ThrowRepeated("times", fmt::format("{}", row->times));
    });
}

EventChefDataPtr EventChefLoader::GetEventChefData(int times) const {
    EventChefDataPtr row = allEventChefDataDict.Find(times);
    if (!row) engine::Log::Debug("No thief row for appearance {} in the thief table", times);
    return row;
}

}  // namespace bistro
