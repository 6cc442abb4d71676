// An owner's timers, at most one per type byte of the owner's choosing, advanced together in the
// order their types were first filed.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/timer.h"

namespace bistro {

class TimerManager {
public:
    // Files the timer under its own type, replacing (and no longer advancing) one of that type.
    void AddTimer(std::shared_ptr<Timer> timer);
    void RemoveTimer(uint8_t type);
    // The timer of that type, or null.
    Timer* GetTimer(uint8_t type) const;
    bool isExistTimer(uint8_t timerType) const { return GetTimer(timerType) != nullptr; }
    // An existing timer is stopped and given the new trigger time (elapsed kept); otherwise a
    // stopped timer of that type is made and filed.
    void AddOrRestTimerSecond(uint8_t timerType, float second);
    // 0 when no timer of that type is filed.
    float GetLeftTime(uint8_t type) const;

    void UpdateAllTimerDeltaTime();
    void UpdateAllTimerFixedDeltaTime();
    void StopAllTimer();
    void ResetAllTimer();

    // These expect a filed type; another is logged and ignored.
    void Restart(uint8_t timerType);
    void Reset(uint8_t timerType);
    void Stop(uint8_t timerType);

    int Count() const { return static_cast<int>(timeDict.size()); }

private:
    Timer* Expect(uint8_t type, const char* operation) const;
    void UpdateAll(float step);

    std::vector<std::pair<uint8_t, std::shared_ptr<Timer>>> timeDict;
};

}  // namespace bistro
