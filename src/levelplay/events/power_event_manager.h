// The power-cut event's manager: while the power is cut, customers arriving at a seat leave and
// the machines stop.
#pragma once

#include "levelplay/events/small_event_manager_base.h"

namespace bistro {

class PowerEventManager : public SmallEventManagerBase {
public:
    bool isPowerCut = false;
};

}  // namespace bistro
