// The model of a challenge level's single aim: a success counter (reach a number of deeds), a
// failure counter (fail once a number of bad things happened) or a timer (each spot in trouble
// must be dealt with within a time). Built once from the level's challenge row.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/timer.h"
#include "shell/config/aim_data.h"

namespace bistro {

class ChallengeAimTip;

class ChanllengeAim {
public:
    uint8_t aimType = 0;
    bool isOver = false;

    virtual ~ChanllengeAim() = default;
    virtual void InitData(const CommonAimData& row) = 0;
    virtual bool IsFailure() const = 0;
    // Per-frame work (the timers).
    virtual void Excute(float) {}
    bool IsOver() const { return isOver; }
};

class CounterChanllengeAim : public ChanllengeAim {
public:
    int crtCount = 0;
    CounterChallengeAimData counterChallengeAimData;

    void InitData(const CommonAimData& row) override;
    // One more deed; over once the number is reached.
    void AddCount();
    int GetNumber() const { return counterChallengeAimData.number; }
    int GetLeftCount() const { return counterChallengeAimData.number - crtCount; }
};

// Won when the number is reached (mice caught).
class CounterSuccessChanllengeAim : public CounterChanllengeAim {
public:
    bool IsFailure() const override { return crtCount < counterChallengeAimData.number; }
};

// Lost once the number is reached (customers leaving, reaching extreme impatience...).
class CounterFailureChanllengeAim : public CounterChanllengeAim {
public:
    bool IsFailure() const override { return crtCount >= counterChallengeAimData.number; }
};

// One countdown of a spot in trouble, named by its scene object.
struct AimTimer {
    std::string id;
    std::shared_ptr<Timer> timer;
};

class TimerChanllengeAim : public ChanllengeAim {
public:
    TimerChallengeAimData timerChallengeAimData;
    std::vector<AimTimer> aimTimerList;  // oldest first
    // Called once, at the first expiry (the manager ends the level).
    std::function<void()> onFailure;
    // Told the seconds left (the whole seconds of the first timer) and whether to animate.
    std::function<void(int second, bool animate)> onShowSecond;

    void InitData(const CommonAimData& row) override;
    bool IsFailure() const override { return isOver; }
    void Excute(float deltaTime) override;
    // The spot gets into trouble: its countdown starts afresh from the full time.
    void Enter(const std::string& id);
    // The spot is dealt with: its countdown leaves the list; the tip shows the full time.
    void Exit(const std::string& id);
    void Failure();
    AimTimer* GetAimTimer(const std::string& id);
    AimTimer* GetFirstTimer();
    int GetFirstLeftTimer() const;
};

// The model a row becomes: counters of 43 and 49 succeed by counting, other counters fail by
// counting, timer rows are timers; null for a row of another kind.
std::unique_ptr<ChanllengeAim> MakeChanllengeAim(const CommonAimData& row);

}  // namespace bistro
