// What every small-event manager keeps: its event row and whether the fever stage is on. Until
// its event runs a manager answers as a level without that trouble.
#pragma once

#include <utility>

#include "levelplay/events/common_event_manager.h"

namespace bistro {

class SmallEventManagerBase : public SmallEventManager {
public:
    SmallEventDataPtr eventData;
    bool isInFever = false;

    void InitData(SmallEventDataPtr passEventData) override { eventData = std::move(passEventData); }
    void StartEvent() override {}
    void EnterFever() override { isInFever = true; }
    void ExitFever() override { isInFever = false; }
};

}  // namespace bistro
