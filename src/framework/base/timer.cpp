#include "framework/base/timer.h"

#include <algorithm>

#include "engine/time/time.h"

namespace bistro {

void Timer::Update(float deltaTime) {
    if (!b_Tricking) return;
    f_CurTime += deltaTime;

    // Alarms added by a handler during this pass wait for the next advance.
    const std::size_t count = tickEventList.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TickEvent> alarm = tickEventList[i];
        if (f_CurTime > alarm->triggerTime) {
            alarm->Execute();
        } else if (alarm->isTrigger) {
            alarm->Reset();
        }
    }

    if (f_CurTime <= f_TriggerTime) return;
    // Stopped before the handlers run, so that a handler may Restart the timer to repeat it.
    b_Tricking = false;
    tick.Invoke();
}

void Timer::UpdateDeltaTime() { Update(engine::Time::deltaTime()); }

void Timer::UpdateFixedDeltaTime() { Update(engine::Time::PauseProofStep()); }

void Timer::AddTriggerTime(float addSecond) { f_CurTime = std::max(0.0f, f_CurTime - addSecond); }

float Timer::GetLeftTime() const { return std::max(0.0f, f_TriggerTime - f_CurTime); }

}  // namespace bistro
