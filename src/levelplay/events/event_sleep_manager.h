// The sleeping-waiter event's manager: holds waiter type 4 asleep while the event runs; taps on
// the sleeping waiter count towards waking it.
#pragma once

#include "levelplay/events/small_event_manager_base.h"

namespace bistro {

class EventSleepManager : public SmallEventManagerBase {
public:
    static constexpr int Sleeping_Waiter_Type = 4;

    bool isSleeping = false;
    int clickCount = 0;
    // The tap hint is shown when the waiter falls asleep.
    bool needShowTutorial = true;

    bool IsEnter(int waiterType) const { return waiterType == Sleeping_Waiter_Type && isSleeping; }
    // A tap on the sleeping waiter; enough taps (the row's num) wake it.
    void Click();
    void CloseNeedShowTutorial() { needShowTutorial = false; }
};

}  // namespace bistro
