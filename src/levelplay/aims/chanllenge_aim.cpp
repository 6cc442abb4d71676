/*
 * Keeps the state of a challenge: counters move by AddCount, countdowns by Enter, Exit and a
 * per-frame Excute. MakeChanllengeAim picks the class from the row and initialises it, but the
 * timer's callbacks are left for its owner to set. isOver latches the end in both kinds, so later
 * deeds or expiries change nothing.
 */
#include "levelplay/aims/chanllenge_aim.h"

#include <algorithm>

#include "levelplay/aims/game_aim_tip_constant.h"

namespace bistro {

void CounterChanllengeAim::InitData(const CommonAimData& row) {
    aimType = row.aimType;
    // The row is copied, so the model does not depend on its lifetime. A row of another kind
    // leaves the data as it was, apart from the type.
    if (auto* counter = dynamic_cast<const CounterChallengeAimData*>(&row)) counterChallengeAimData = *counter;
    counterChallengeAimData.aimType = row.aimType;
    crtCount = 0;
    isOver = false;
}

void CounterChanllengeAim::AddCount() {
    // With a number of 3 the third deed sets isOver and a fourth is ignored, so the count stays at
    // 3.
    if (isOver) return;
    ++crtCount;
    if (crtCount >= counterChallengeAimData.number) isOver = true;
}

void TimerChanllengeAim::InitData(const CommonAimData& row) {
    aimType = row.aimType;
    if (auto* timer = dynamic_cast<const TimerChallengeAimData*>(&row)) timerChallengeAimData = *timer;
    timerChallengeAimData.aimType = row.aimType;
    isOver = false;
}

AimTimer* TimerChanllengeAim::GetAimTimer(const std::string& id) {
    for (AimTimer& t : aimTimerList)
        if (t.id == id) return &t;
    return nullptr;
}

AimTimer* TimerChanllengeAim::GetFirstTimer() { return aimTimerList.empty() ? nullptr : &aimTimerList.front(); }

int TimerChanllengeAim::GetFirstLeftTimer() const {
    if (aimTimerList.empty() || !aimTimerList.front().timer) return 0;
    // The fraction is cut off, so 4.9 seconds left shows as 4.
    return static_cast<int>(aimTimerList.front().timer->GetLeftTime());
}

void TimerChanllengeAim::Enter(const std::string& id) {
    AimTimer* entry = GetAimTimer(id);
    if (!entry) {
        AimTimer made{id, std::make_shared<Timer>(static_cast<float>(timerChallengeAimData.time))};
        // The handler keeps a bare this, so the timer must not be updated once the model is
        // destroyed.
        made.timer->tick.Add([this] { Failure(); });
        aimTimerList.push_back(std::move(made));
        entry = &aimTimerList.back();
    }
    // A known spot restarts its own timer and keeps its place, so the order is that of joining the
    // list, not of the latest restart.
    entry->timer->Restart();
}

void TimerChanllengeAim::Exit(const std::string& id) {
    auto it = std::find_if(aimTimerList.begin(), aimTimerList.end(), [&](const AimTimer& t) { return t.id == id; });
    if (it != aimTimerList.end()) aimTimerList.erase(it);
    if (onShowSecond) onShowSecond(timerChallengeAimData.time, false);
}

void TimerChanllengeAim::Excute(float deltaTime) {
    if (aimTimerList.empty()) return;
    // A copy of the handles: an expiry may end the level and change the list.
    std::vector<std::shared_ptr<Timer>> timers;
    for (const AimTimer& t : aimTimerList) timers.push_back(t.timer);
    for (const auto& timer : timers)
        if (timer) timer->Update(deltaTime);
    // Tested again because an expiry above may have emptied the list.
    if (onShowSecond && !aimTimerList.empty()) onShowSecond(GetFirstLeftTimer(), true);
}

void TimerChanllengeAim::Failure() {
    if (isOver) return;
    // Set before the callback, so two timers expiring in one frame, or a call back into here,
    // report a single failure.
    isOver = true;
    if (onFailure) onFailure();
}

std::unique_ptr<ChanllengeAim> MakeChanllengeAim(const CommonAimData& row) {
    std::unique_ptr<ChanllengeAim> model;
    if (dynamic_cast<const TimerChallengeAimData*>(&row)) {
        model = std::make_unique<TimerChanllengeAim>();
    } else if (dynamic_cast<const CounterChallengeAimData*>(&row)) {
        if (row.aimType == GameAimTipConstant::Challenge_Mouse || row.aimType == GameAimTipConstant::Challenge_Double_Mouse)
            model = std::make_unique<CounterSuccessChanllengeAim>();
        else
            model = std::make_unique<CounterFailureChanllengeAim>();
    } else {
        return nullptr;
    }
    model->InitData(row);
    return model;
}

}  // namespace bistro
