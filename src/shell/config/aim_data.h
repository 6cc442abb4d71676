// The rows of a level's aim table: start aims (reach a number of some deed), end aims (something
// must never happen) and the single row of a challenge level. A row says whether it is finished
// from the level's counters, which the running level passes in as an AimProgress.
#pragma once

#include <cstdint>
#include <memory>

namespace bistro {

// What the running level has counted, as the finish rules read it.
class AimProgress {
public:
    virtual ~AimProgress() = default;
    // The level's count of an aim type so far.
    virtual int GetAimCount(uint8_t aimType) const = 0;
    // Every planned customer has entered and none is left inside.
    virtual bool IsReadyToGameOver() const = 0;
};

struct CommonAimData {
    uint8_t aimType = 0;
    bool isDebugFinish = false;

    virtual ~CommonAimData() = default;
    // 1 when the row counts as finished, else 0.
    virtual int CheckFinishNumber(const AimProgress& progress) const = 0;
    // Marks the row finished (the debug controls).
    virtual void SetDebugFinish() { isDebugFinish = true; }
};

// Finished once the level's count of its type reaches number (at once for a number of 0 or less).
struct StartAimData : CommonAimData {
    int number = 0;
    int CheckFinishNumber(const AimProgress& progress) const override;
};

// Counts paying customers of one gender (aim type 55).
struct GenderStartAimData : StartAimData {
    uint8_t gender = 0;
};

// Counts paying customers of one kind (aim type 54).
struct RoleStartAimData : StartAimData {
    uint8_t roleType = 0;
};

// Finished when its count is 0 or less and the level is ready to end; never before the end.
struct EndAimData : CommonAimData {
    int CheckFinishNumber(const AimProgress& progress) const override;
};

// A challenge row is finished whenever it is asked: a failed challenge level is never scored.
struct CounterChallengeAimData : CommonAimData {
    int number = 0;
    int CheckFinishNumber(const AimProgress&) const override { return 1; }
};

struct TimerChallengeAimData : CommonAimData {
    int time = 0;  // seconds
    int CheckFinishNumber(const AimProgress&) const override { return 1; }
};

using CommonAimDataPtr = std::shared_ptr<CommonAimData>;

}  // namespace bistro
