/*
 * Reads the cola table into a map keyed by the number at the end of each refId, then insists that
 * those numbers run from 1 without gaps. That rule lets the row count double as the number of
 * attempts. An empty table passes the check and gives zero attempts.
 */
#include "shell/config/event_cola_loader.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/utils/my_json_utils.h"
#include "shell/config/config_read_utils.h"
#include "shell/config/table_loader.h"

namespace bistro {

EventColaLoader::EventColaLoader() : CommonLoader(TableLoader::Table_EventCola) {}

void EventColaLoader::ChangeGameRecordData(const Json& data) {
    allEventColaDataDict.clear();
    std::vector<std::string> refIds;
    ForEachRecord(data, {}, [this, &refIds](const std::string&, const Json& record) {
        auto row = std::make_shared<EventColaData>();
        row->refId = MyJsonUtils::readString(record, "refId");
        row->times = ConfigReadUtils::IdNumber(row->refId, "refId");
        row->moveTime = MyJsonUtils::readFloat(record, "moveTime");
        if (!allEventColaDataDict.Add(row->times, row)) ConfigReadUtils::ThrowRepeated("refId", row->refId);
        refIds.push_back(row->refId);
    });
    // A game plays one turn per row, turn n from the row numbered n: a gap would leave a turn
    // without its speed, so the table is refused, naming the missing row.
    const int count = static_cast<int>(allEventColaDataDict.size());
    // With as many distinct keys as rows, finding 1 to count proves that no other number is
    // present. Rows 1, 2 and 4 give count 3, and turn 3 is reported missing.
    for (int turn = 1; turn <= count; ++turn) {
        if (allEventColaDataDict.Find(turn)) continue;
        const std::string& some = refIds.front();
        // Borrows the prefix of the first row read: "cola_1" with turn 3 missing gives "cola_3".
        // The list cannot be empty here, since the loop runs only when a row was added.
        const std::string missing = some.substr(0, some.rfind('_') + 1) + std::to_string(turn);
        TableLoadError error(
            fmt::format("there is no row for turn {}: the turns must be numbered 1 to {} without gaps", turn, count), "refId");
        error.SetRecord({}, missing);
        // A refused table leaves no rows behind, so the maximum number of attempts reads as 0.
        allEventColaDataDict.clear();
        throw error;
    }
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
