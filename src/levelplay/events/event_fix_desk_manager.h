// The broken-tables event's manager: asked whenever a seat is freed whether its table breaks now
// (a broken table keeps its seats from the next customers until it is repaired by taps).
#pragma once

#include "levelplay/events/small_event_manager_base.h"

namespace bistro {

class EventFixDeskManager : public SmallEventManagerBase {
public:
    // A timed break waits for the next freed table.
    bool breakScheduled = false;

    // False while a customer still sits at the table (its seat-area id) and while no break is
    // due; otherwise the table breaks now and the answer is true.
    bool CheckDeskCanDamage(int seatAreaId);
};

}  // namespace bistro
