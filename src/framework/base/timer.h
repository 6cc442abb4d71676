// A count-up timer in seconds that never advances by itself: its owner calls Update (or one of
// the two frame forms) and the timer fires its alarms, then its expiry handlers once, when the
// elapsed time goes strictly past the trigger time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/action_event.h"
#include "framework/base/tick_event.h"

namespace bistro {

class Timer {
public:
    explicit Timer(float second) : f_TriggerTime(second) {}
    Timer(uint8_t timerType, float second) : f_TriggerTime(second), timerType(timerType) {}

    void Update(float deltaTime);
    // By the frame's scaled time: stands still while the game is paused.
    void UpdateDeltaTime();
    // By the engine's pause-proof step: keeps running while the game is paused.
    void UpdateFixedDeltaTime();

    // The same alarm may be added twice; it then fires twice per crossing.
    void AddTickEvent(std::shared_ptr<TickEvent> tickEvent) { tickEventList.push_back(std::move(tickEvent)); }

    void Start() { b_Tricking = true; }
    void Continue() { b_Tricking = true; }
    void Stop() { b_Tricking = false; }
    void Restart() {
        b_Tricking = true;
        f_CurTime = 0;
    }
    void Reset() {
        b_Tricking = false;
        f_CurTime = 0;
    }
    void ResetTime() { f_CurTime = 0; }
    void ResetTriggerTime(float second, bool isStart) {
        f_TriggerTime = second;
        b_Tricking = isStart;
    }
    // More time before expiry: the elapsed time goes back (never below 0), the trigger stays.
    void AddTriggerTime(float addSecond);

    float GetLeftTime() const;
    float GetTriggerTime() const { return f_TriggerTime; }
    // Left time over trigger time: 1 at the start, 0 once expired (for a positive trigger time).
    float GetLeftTimeRate() const { return GetLeftTime() / f_TriggerTime; }
    float GetLeftTimeRateByRate(int rate) const { return GetLeftTime() / (f_TriggerTime * static_cast<float>(rate)); }
    float GetPassTimeRate() const { return 1 - GetLeftTime() / f_TriggerTime; }
    int GetTickCount() const { return tick.Count(); }
    bool IsTickEmpty() const { return tick.Empty(); }
    uint8_t GetTimerType() const { return timerType; }
    bool IsStart() const { return b_Tricking; }
    // Stopped at or past its trigger time.
    bool IsSuspend() const { return !b_Tricking && GetLeftTime() <= 0; }
    float GetCurTime() const { return f_CurTime; }

    ActionEvent tick;

private:
    bool b_Tricking = false;
    float f_CurTime = 0;
    float f_TriggerTime;
    uint8_t timerType = 0;
    std::vector<std::shared_ptr<TickEvent>> tickEventList;
};

}  // namespace bistro
