/*
 * Keeps timers in a small list searched linearly by type, and advances them through one shared
 * pass, UpdateAll, fed with either the scaled or the pause-proof step. AddTimer keeps types
 * unique, which lets the lookups stop at the first match.
 */
#include "framework/base/timer_manager.h"

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace bistro {

void TimerManager::AddTimer(std::shared_ptr<Timer> timer) {
    if (!timer) return;
    uint8_t type = timer->GetTimerType();
    for (auto& [t, existing] : timeDict)
        if (t == type) {
            // Replaced in place, so the new timer keeps the old one's turn in the update order.
            existing = std::move(timer);
            return;
        }
    timeDict.emplace_back(type, std::move(timer));
}

void TimerManager::RemoveTimer(uint8_t type) {
    for (auto it = timeDict.begin(); it != timeDict.end(); ++it)
        if (it->first == type) {
            timeDict.erase(it);
            return;
        }
}

// The pointer is borrowed: replacing or removing the timer may destroy it.
Timer* TimerManager::GetTimer(uint8_t type) const {
    for (const auto& [t, timer] : timeDict)
        if (t == type) return timer.get();
    return nullptr;
}

void TimerManager::AddOrRestTimerSecond(uint8_t timerType, float second) {
    if (Timer* t = GetTimer(timerType)) {
        t->Stop();
        // With 3 seconds elapsed, a new trigger time of 5 leaves 2 seconds, not 5.
        t->ResetTriggerTime(second, false);
        return;
    }
    AddTimer(std::make_shared<Timer>(timerType, second));
}

float TimerManager::GetLeftTime(uint8_t type) const {
    Timer* t = GetTimer(type);
    // An expired timer also gives 0, so use isExistTimer to tell the two apart.
    return t ? t->GetLeftTime() : 0.0f;
}

void TimerManager::UpdateAll(float step) {
    // A handler may file or remove timers; advance the ones filed when the pass began.
    auto snapshot = timeDict;
    // The copied shared pointers keep a timer alive while its own handler removes it; one removed
    // before its turn is still advanced in this pass.
    for (auto& [type, timer] : snapshot) timer->Update(step);
}

void TimerManager::UpdateAllTimerDeltaTime() { UpdateAll(engine::Time::deltaTime()); }
void TimerManager::UpdateAllTimerFixedDeltaTime() { UpdateAll(engine::Time::PauseProofStep()); }

void TimerManager::StopAllTimer() {
    for (auto& [type, timer] : timeDict) timer->Stop();
}

void TimerManager::ResetAllTimer() {
    for (auto& [type, timer] : timeDict) timer->Reset();
}

Timer* TimerManager::Expect(uint8_t type, const char* operation) const {
    Timer* t = GetTimer(type);
    if (!t) engine::Log::Debug("TimerManager::{}: no timer of type {}", operation, type);
    return t;
}

void TimerManager::Restart(uint8_t timerType) {
    if (Timer* t = Expect(timerType, "Restart")) t->Restart();
}

void TimerManager::Reset(uint8_t timerType) {
    if (Timer* t = Expect(timerType, "Reset")) t->Reset();
}

void TimerManager::Stop(uint8_t timerType) {
    if (Timer* t = Expect(timerType, "Stop")) t->Stop();
}

}  // namespace bistro
