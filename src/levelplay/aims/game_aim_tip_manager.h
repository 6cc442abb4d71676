// The level's aim counters and the queue of aim progress tips. Gameplay and the events report every
// deed an aim can ask for here; the aim rows of the level's table read these counters (and the
// customer count's ready-to-end flag) to say whether they are finished. Each counted step of a start
// aim shows a small tip that slides in near the top of the screen, rests two seconds and slides out;
// tips enter at most one per 0.2 s, the newest on top, and wait while the fever stage runs.
//
// Set-up: a component in the level scene, reached through EventCenter::gameAimTipManager; it takes
// the aim table of the level being played (the wave generator's level) on its first frame, or when
// SetAimTipData gives one.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/component.h"
#include "shell/config/aim_data.h"
#include "shell/config/aim_tip_data.h"

namespace bistro {

class CommonAimTip;
class AimTipsCombo;

class GameAimTipManager : public engine::Component, public AimProgress {
public:
    // Where a tip is made and where it rests (x 40 off screen, x 25.5 in view).
    static inline const engine::Vec3 aimComboTipPosistion[2] = {{40.0f, 31.8f, 0.0f}, {25.5f, 31.8f, 0.0f}};
    static constexpr float Tip_Enter_Interval = 0.2f;
    static constexpr float Tip_Push_Down = 4.0f;

    AimTipDataPtr aimTipData;
    // Aim type to its count in this level; an absent type counts 0.
    std::map<uint8_t, int> playerAimTimes;
    // Tips on screen, oldest first, and tips waiting to enter.
    std::vector<engine::Ref<CommonAimTip>> aimObjAnimationList;
    std::deque<engine::Ref<CommonAimTip>> aimObjQueue;
    // A tip entered less than 0.2 s ago.
    bool flag = false;

    static float GetStartPosionX() { return aimComboTipPosistion[0].x; }
    static float GetEndPosionX() { return aimComboTipPosistion[1].x; }

    // Uses this table instead of the level's (tests, the debug controls).
    void SetAimTipData(AimTipDataPtr data);

    // ---- Counters ----
    int GetPlayerAimTimes(uint8_t aimType) const;
    // When the table has that aim, its count + 1; otherwise nothing. No tip.
    void AddPlayerAimTimes(uint8_t aimType);
    // When the table has that start aim and it is not finished yet: count + 1 and its progress tip.
    // A finished start aim counts no further.
    void ShowStartAimTip(uint8_t aimType);
    // ShowStartAimTip(54) when the table has aimType and its row asks for that customer kind.
    void ShowRoleStartAimTip(uint8_t aimType, uint8_t roleType);
    // ShowStartAimTip(55) when the table has aimType and its row asks for that gender.
    void ShowGenderStartAimTip(uint8_t aimType, uint8_t gender);
    // ShowStartAimTip(6) for a big-success dish (food state 1).
    void ShowFoodStartAimTip(int foodState);

    // ---- The table ----
    bool IsExistAimType(uint8_t aimType) const;
    AimTipDataPtr GetAimTipData() const { return aimTipData; }
    int GetTotalAimCount() const;
    int GetAllFinishCount() const;
    // True on the first level of the game; else the table has an aim and all are finished.
    bool IsFinish() const;
    // The row of that type counts as finished now (false without such a row).
    bool IsAimFinished(uint8_t aimType) const;

    // ---- AimProgress, read by the rows' finish rules ----
    int GetAimCount(uint8_t aimType) const override { return GetPlayerAimTimes(aimType); }
    bool IsReadyToGameOver() const override;

    // ---- Tips ----
    // A pooled "AimTips_2" tip for the row and its count, placed off screen, queued.
    void ShowAimTipAnimation(const StartAimData& startAimData);
    // Queues a tip, or lets a tip of the same aim on screen (not leaving) or in the queue take the
    // new count (the new tip goes back to the pool). On the first level of the game no tip is shown.
    void AddAimQueue(CommonAimTip* tip);
    // A tip leaves the screen.
    void RemoveAimTipObjList(CommonAimTip* tip);
    void SetupFlag() { flag = false; }

protected:
    void Start() override;
    void Update() override;

private:
    void TakeLevelAimTable();
    bool IsFirstLevel() const;
    // One step of the tips: at most one tip enters per 0.2 s; every tip on screen moves 4 down.
    void ShowNextTip();

    bool tableTaken_ = false;
};

}  // namespace bistro
