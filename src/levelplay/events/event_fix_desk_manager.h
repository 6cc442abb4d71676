// The broken tables of a level: when the last customer leaves a table it may break (the level's
// chance in percent, and, in a level with a table-repair aim, for sure every 10 s until the aim has
// had its breaks). A broken table turns dirty, its seats cannot be taken and the customer who left
// calls nobody in; a tap on it repairs it, frees its seats and calls waiting customers to them, and
// counts for the table aim. On a challenge level each broken table runs the table challenge's
// countdown until it is repaired.
//
// Set-up: the component of "prefabs/OperationPrefab/Event/FixDesk/EventFixDeskManager", made by
// GameEventManager after the tables stand; it works from InitData on.
#pragma once

#include <map>
#include <memory>

#include "engine/core/object.h"
#include "levelplay/events/small_event_manager_base.h"
#include "shell/config/aim_data.h"

namespace bistro {

class SeatArea;

class EventFixDeskManager : public SmallEventManagerBase {
public:
    // A sure break becomes due this long after the last one (or the level's start).
    static constexpr float Break_Interval = 10;
    // The child of a table's top that shows it broken, and its two animations.
    static constexpr const char* Broken_Child = "Broken";
    static constexpr const char* Dirty_Animation = "Dirty";
    static constexpr const char* Clean_Animation = "Clean";

    std::map<int, engine::Ref<SeatArea>> allCommonAreaDict;
    std::shared_ptr<const FixDeskEventData> fixDeskEventData;
    int curCount = 0;
    bool isTimeBreak = false;
    float breakTime = 0;
    CommonAimDataPtr startAimData;

    void InitData(SmallEventDataPtr passEventData) override;
    void InitSeatButton();

    // Asked by a customer who left its seat, before it calls the next waiting customer: whether the
    // table (by its area id) broke now; a table still owned by a customer does not.
    bool CheckDeskCanDamage(int seatAreaId);
    void BreakDownDesk(SeatArea* seatArea);
    // The tap on a broken table: repaired, seats free, waiting customers called.
    void OnClickDesk(SeatArea* seatArea);

protected:
    void Update() override;

private:
    int AimNumber() const;
};

}  // namespace bistro
