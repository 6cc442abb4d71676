// An alarm on a Timer: fires once when the timer's elapsed time goes past its time, and is
// re-armed when the elapsed time is back at or below it.
#pragma once

#include "framework/base/action_event.h"

namespace bistro {

class TickEvent {
public:
    explicit TickEvent(float triggerTime) : triggerTime(triggerTime) {}

    // Fires once: marks the alarm fired, then runs its handlers; nothing when already fired.
    void Execute();
    void Reset() { isTrigger = false; }
    bool IsTrriger() const { return isTrigger; }
    bool IsTickEmpty() const { return tick.Empty(); }
    int GetTickCount() const { return tick.Count(); }

    float triggerTime;
    bool isTrigger = false;
    ActionEvent tick;
};

}  // namespace bistro
