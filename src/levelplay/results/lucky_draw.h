// The lucky draws of the results window, apart from what they show: which prize rows go into the
// four gift boxes (by their select weight), which closed box is the next prize (by the draw weight,
// a first-success scan over the boxes in order), and the arrow's run over the closed boxes, four
// rounds and then onto the prize, slowing down at the end. The random source is given, so a seeded
// source replays a draw exactly.
#pragma once

#include <functional>
#include <vector>

#include "shell/config/box_rule_data.h"

namespace bistro {

enum class LuckDrawState : int {
    Can = 0,     // the arrow runs
    NotCan = 1,  // no run: before the first draw, between draws, after the last
};

class LuckyDraw {
public:
    // A whole number drawn uniformly from lo to hi - 1.
    using RandomRange = std::function<int(int lo, int hi)>;

    static constexpr int Box_Count = 4;
    // Local x of the arrow over boxes 0 to 3.
    static constexpr float arrowX[Box_Count] = {-310, -98, 110, 320};
    static constexpr float Fast_Step_Time = 0.012f;
    static constexpr float Slow_Step_Time = 0.2f;
    // Passes after which a choice stops drawing and takes the first row (or box) that could win.
    static constexpr int Max_Passes = 1000;

    // No source: the engine's random generator.
    explicit LuckyDraw(RandomRange random = {});

    // Fills the boxes from the level's rows, in table order: box i holds itemList[i]. A set that
    // cannot fill four boxes (fewer than four rows, or rows whose weights can never win) fills as
    // many as its weights allow; the other boxes stay empty and never take part in a draw.
    void RandomItemList(const std::vector<BoxRuleDataPtr>& rows);
    // Chooses the next prize among the closed boxes; the previous choice moves to preSelectedReward.
    // When no closed box can win by its draw weight (all zero), the closed boxes have equal chances.
    // -1 when no box is closed.
    int RandomDrawItem();
    // Prepares a run onto selectedReward: 4 rounds over the closed boxes and on to the prize.
    void CalculateDrawMoveCount();

    // What one fixed step of a run did.
    struct StepResult {
        bool moved = false;     // the arrow stepped onto box
        int box = -1;
        bool finished = false;  // that step ended the run on the prize
    };
    // One fixed step of dt seconds of the running arrow (nothing unless a run is prepared).
    StepResult StepArrow(float dt);

    // The box is opened: it takes no part in later draws.
    void OpenBox(int box);
    // Holds a row and is not open yet.
    bool IsClosed(int box) const;
    int ClosedCount() const;
    const BoxRuleData* Row(int box) const;
    bool IsRunning() const { return drawMoveCount > 0; }

    std::vector<BoxRuleDataPtr> itemList;
    std::vector<int> openGiftIndex;
    int selectedReward = -1;
    int preSelectedReward = -1;
    int drawMoveCount = 0;
    int slowDownCount = 0;
    int drawMoveIndex = 0;
    float drawMoveTimer = 0;
    float perMoveTime = Fast_Step_Time;

private:
    int Draw(int lo, int hi) const;
    RandomRange random_;
};

}  // namespace bistro
