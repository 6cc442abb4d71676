/*
 * Turns weights into whole-percent chances and scans rows or boxes in order until one succeeds.
 * The calls build on each other: RandomItemList fills itemList, RandomDrawItem sets selectedReward
 * from it, CalculateDrawMoveCount turns that into a step count, and StepArrow uses the count up.
 * OpenBox then removes a box from later draws through openGiftIndex, which IsClosed consults for
 * the other methods.
 */
#include "levelplay/results/lucky_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace bistro {

namespace {

// A weight's whole-percent share of a sum, as the draws compare it (single precision, cut towards
// zero); 0 for a sum or weight of 0 or less, so nothing divides by zero.
int Share(int weight, int sum) {
    if (sum <= 0 || weight <= 0) return 0;
    return static_cast<int>(std::trunc(static_cast<float>(weight) / static_cast<float>(sum) * 100.0f));
}

int Positive(int weight) { return std::max(weight, 0); }

}  // namespace

LuckyDraw::LuckyDraw(RandomRange random) : random_(std::move(random)) {}

int LuckyDraw::Draw(int lo, int hi) const { return random_ ? random_(lo, hi) : engine::Random::Range(lo, hi); }

// Shares are taken of the weights still unchosen, so they grow as rows leave. With weights 200 and
// 1, the second row has share 0 of 201 and cannot win until the first is chosen; then its share is
// 100. Null rows add no weight and are skipped.
void LuckyDraw::RandomItemList(const std::vector<BoxRuleDataPtr>& rows) {
    itemList.clear();
    std::vector<bool> chosen(rows.size(), false);
    int sum = 0;
    for (const BoxRuleDataPtr& row : rows) sum += row ? Positive(row->selectWeight) : 0;
    const std::size_t wanted = std::min<std::size_t>(Box_Count, rows.size());
    auto choose = [&](std::size_t i) {
        chosen[i] = true;
        itemList.push_back(rows[i]);
        sum -= Positive(rows[i]->selectWeight);
    };
    // A row can be chosen only while its share of the remaining sum is at least 1 %; the sum
    // changes only when a row is chosen, so a pass without such a row could never end.
    auto anyCanWin = [&] {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!chosen[i] && rows[i] && Share(rows[i]->selectWeight, sum) >= 1) return true;
        return false;
    };
    int passes = 0;
    while (itemList.size() < wanted && anyCanWin()) {
        if (++passes > Max_Passes) {
            for (std::size_t i = 0; i < rows.size() && itemList.size() < wanted; ++i)
                if (!chosen[i] && rows[i] && Share(rows[i]->selectWeight, sum) >= 1) choose(i);
            break;
        }
        for (std::size_t i = 0; i < rows.size() && itemList.size() < wanted; ++i) {
            if (chosen[i] || !rows[i]) continue;
            // r runs from 0 to 99, so a share of 30 wins on 0 to 29. A number is drawn even for a
            // row with share 0, so skipping such rows would change what a seeded source replays.
            const int r = Draw(0, 100);
            if (Share(rows[i]->selectWeight, sum) >= r + 1) choose(i);
        }
    }
    if (itemList.size() < Box_Count)
        engine::Log::Warning("LuckyDraw: the box rows fill only {} of the {} boxes ({} rows)", itemList.size(), Box_Count,
                             rows.size());
}

bool LuckyDraw::IsClosed(int box) const {
    if (box < 0 || box >= static_cast<int>(itemList.size())) return false;
    return std::find(openGiftIndex.begin(), openGiftIndex.end(), box) == openGiftIndex.end();
}

int LuckyDraw::ClosedCount() const {
    int n = 0;
    for (int i = 0; i < Box_Count; ++i) n += IsClosed(i) ? 1 : 0;
    return n;
}

const BoxRuleData* LuckyDraw::Row(int box) const {
    if (box < 0 || box >= static_cast<int>(itemList.size())) return nullptr;
    return itemList[box].get();
}

void LuckyDraw::OpenBox(int box) {
    if (box < 0 || box >= Box_Count) return;
    if (std::find(openGiftIndex.begin(), openGiftIndex.end(), box) == openGiftIndex.end()) openGiftIndex.push_back(box);
}

// Earlier boxes are favoured, because the scan stops at the first success. Two closed boxes of
// equal weight win 50 % and 25 % of each pass, so about 2/3 and 1/3 overall.
int LuckyDraw::RandomDrawItem() {
    preSelectedReward = selectedReward;
    selectedReward = -1;
    int sum = 0;
    std::vector<int> closed;
    for (int i = 0; i < Box_Count; ++i) {
        if (!IsClosed(i)) continue;
        closed.push_back(i);
        sum += Positive(itemList[i]->drawWeight);
    }
    if (closed.empty()) return selectedReward;
    std::vector<int> canWin;
    for (int i : closed)
        if (Share(itemList[i]->drawWeight, sum) >= 1) canWin.push_back(i);
    if (canWin.empty()) {
        engine::Log::Warning("LuckyDraw: no closed box can win by its draw weight; the {} closed boxes get equal chances",
                             closed.size());
        selectedReward = closed[Draw(0, static_cast<int>(closed.size()))];
        return selectedReward;
    }
    for (int pass = 0; pass < Max_Passes && selectedReward < 0; ++pass) {
        for (int i : closed) {
            const int r = Draw(0, 100);
            if (Share(itemList[i]->drawWeight, sum) >= r + 1) {
                selectedReward = i;
                break;
            }
        }
    }
    if (selectedReward < 0) selectedReward = canWin.front();
    return selectedReward;
}

// With boxes 0, 2 and 3 closed and prize 2, the count is 4 * 3 + 1 + 1 = 14: twelve steps for the
// rounds, then 0 and 2. The closed boxes must stay the same until the run ends, or the arrow lands
// elsewhere. Without a closed prize the count is 0 and no run starts.
void LuckyDraw::CalculateDrawMoveCount() {
    int closed = 0;
    int place = 0;
    for (int i = 0; i < Box_Count; ++i) {
        if (!IsClosed(i)) continue;
        if (i < selectedReward) ++place;
        ++closed;
    }
    drawMoveCount = IsClosed(selectedReward) ? 4 * closed + place + 1 : 0;
    slowDownCount = Draw(3, 5);
    drawMoveIndex = 0;
    drawMoveTimer = 0;
    perMoveTime = Fast_Step_Time;
}

LuckyDraw::StepResult LuckyDraw::StepArrow(float dt) {
    StepResult result;
    // The closed-box check also guarantees that the search for the next closed box below ends.
    if (drawMoveCount <= 0 || ClosedCount() == 0) return result;
    drawMoveTimer += dt;
    if (drawMoveTimer < perMoveTime) return result;
    drawMoveTimer = 0;
    // The wait accumulates rather than switching between two speeds: 0.012, 0.024 and so on, then
    // 0.2 more after each step taken with slowDownCount or fewer left.
    perMoveTime += drawMoveCount > slowDownCount ? Fast_Step_Time : Slow_Step_Time;
    while (!IsClosed(drawMoveIndex)) drawMoveIndex = (drawMoveIndex + 1) % Box_Count;
    result.moved = true;
    result.box = drawMoveIndex;
    drawMoveIndex = (drawMoveIndex + 1) % Box_Count;
    --drawMoveCount;
    result.finished = drawMoveCount == 0;
    return result;
}

}  // namespace bistro
