#include "shell/config/event_cola_loader.h"

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

EventColaLoader::EventColaLoader() : CommonLoader(TableLoader::Table_EventCola) {}

void EventColaLoader::ChangeGameRecordData(const Json& data) {
    allEventColaDataDict.clear();
    ForEachRecord(data, {}, [this](const std::string&, const Json& record) {
        auto row = std::make_shared<EventColaData>();
        row->refId = MyJsonUtils::readString(record, "refId");
        row->times = ConfigReadUtils::IdNumber(row->refId, "refId");
        row->moveTime = MyJsonUtils::readFloat(record, "moveTime");
        if (!allEventColaDataDict.Add(row->times, row)) ConfigReadUtils::ThrowRepeated("refId", row->refId);
    });
}

EventColaDataPtr EventColaLoader::GetEventColaData(int times) const {
    EventColaDataPtr row = allEventColaDataDict.Find(times);
    if (!row) engine::Log::Debug("No cola row for attempt {} in the cola table", times);
    return row;
}

float EventColaLoader::GetEventColaMoveTime(int times) const {
    EventColaDataPtr row = GetEventColaData(times);
    return row ? row->moveTime : 0.0f;
}

}  // namespace bistro
