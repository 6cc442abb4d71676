// The lucky draws' choices and the arrow's run, on scripted and seeded random sources: the boxes'
// rows by select weight against a shrinking sum, the prize by a first-success scan, the run of
// 4 rounds onto the prize with its pace, and sets whose weights cannot fill or choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "levelplay/results/lucky_draw.h"

namespace {

using bistro::BoxRuleData;
using bistro::BoxRuleDataPtr;
using bistro::LuckyDraw;

BoxRuleDataPtr Row(const std::string& id, int selectWeight, int drawWeight = 10, int number = 1) {
    auto row = std::make_shared<BoxRuleData>();
    row->refId = id;
    row->itemRefId = "item_" + id;
    row->selectWeight = selectWeight;
    row->drawWeight = drawWeight;
    row->number = number;
    return row;
}

std::vector<BoxRuleDataPtr> Rows(const std::vector<int>& selectWeights, const std::vector<int>& drawWeights = {}) {
    std::vector<BoxRuleDataPtr> rows;
    for (std::size_t i = 0; i < selectWeights.size(); ++i)
        rows.push_back(Row(std::to_string(i), selectWeights[i], i < drawWeights.size() ? drawWeights[i] : 10));
    return rows;
}

// Answers the scripted values in order; every draw is checked against its range.
struct Script {
    std::deque<int> values;
    int asked = 0;
    LuckyDraw::RandomRange Source() {
        return [this](int lo, int hi) {
            ++asked;
            EXPECT_FALSE(values.empty()) << "more draws than scripted";
            if (values.empty()) return lo;
            const int v = values.front();
            values.pop_front();
            EXPECT_GE(v, lo);
            EXPECT_LT(v, hi);
            return v;
        };
    }
};

std::vector<std::string> Ids(const LuckyDraw& draw) {
    std::vector<std::string> ids;
    for (const auto& row : draw.itemList) ids.push_back(row->refId);
    return ids;
}

TEST(LuckyDrawFill, AChosenRowShrinksTheSumForTheRowsAfterItInTheSamePass) {
    Script script;
    // Pass 1: row 0 50/100 = 50 >= 11 chosen; row 1 30/50 = 60 >= 60 chosen; row 2 10/20 = 50 < 51;
    // row 3 10/20 = 50 >= 50 chosen. Pass 2: row 2 10/10 = 100 >= 100 chosen, and the choice stops.
    script.values = {10, 59, 50, 49, 99};
    LuckyDraw draw(script.Source());
    draw.RandomItemList(Rows({50, 30, 10, 10}));
    EXPECT_EQ(Ids(draw), (std::vector<std::string>{"0", "1", "3", "2"}));
    EXPECT_TRUE(script.values.empty());
}

TEST(LuckyDrawFill, SixRowsFillFourBoxesAndAskNoMoreDraws) {
    Script script;
    // Sum 600: each 100/600 = 16.67 -> 16. Row 0 r=15 chosen (sum 500: 20); row 1 r=20 fails;
    // row 2 r=19 chosen (sum 400: 25); row 3 r=24 chosen (sum 300: 33, 1/3 cut to 33);
    // row 4 r=33 fails; row 5 r=32 chosen: the fourth, so no more draws.
    script.values = {15, 20, 19, 24, 33, 32};
    LuckyDraw draw(script.Source());
    draw.RandomItemList(Rows({100, 100, 100, 100, 100, 100}));
    EXPECT_EQ(Ids(draw), (std::vector<std::string>{"0", "2", "3", "5"}));
    EXPECT_EQ(script.asked, 6);
}

struct FillCase {
    const char* name;
    std::vector<int> selectWeights;
    std::size_t filled;
};

class LuckyDrawShortSet : public ::testing::TestWithParam<FillCase> {};

// Sets that cannot give four boxes end with what their weights allow, on any random source.
TEST_P(LuckyDrawShortSet, FinishesWithTheRowsThatCanBeChosen) {
    const FillCase& c = GetParam();
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        std::mt19937_64 gen(seed);
        LuckyDraw draw([&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(gen); });
        draw.RandomItemList(Rows(c.selectWeights));
        EXPECT_EQ(draw.itemList.size(), c.filled) << "seed " << seed;
        std::vector<std::string> ids = Ids(draw);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "a row is in two boxes";
        for (int box = static_cast<int>(c.filled); box < LuckyDraw::Box_Count; ++box) EXPECT_FALSE(draw.IsClosed(box));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LuckyDrawShortSet,
    ::testing::Values(FillCase{"Empty", {}, 0}, FillCase{"ThreeRows", {10, 20, 30}, 3}, FillCase{"OneRow", {5}, 1},
                      FillCase{"AllZero", {0, 0, 0, 0, 0}, 0}, FillCase{"OneZeroAmongFour", {0, 10, 10, 10}, 3},
                      FillCase{"NegativeWeight", {-50, 10, 10, 10}, 3},
                      // 1 of 3001 is below 1 % until the three big rows have been taken.
                      FillCase{"TinyRowWaitsForTheSumToShrink", {1, 1000, 1000, 1000}, 4},
                      FillCase{"FourOfFourAlways", {1, 1, 1, 97}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LuckyDrawPrize, AFirstSuccessScanOverTheClosedBoxesWithAFixedSum) {
    Script script;
    script.values = {/*fill*/ 0, 0, 0, 0,
                     // Pass 1 over boxes 0..3 with draw weights 10, 20, 30, 40 (sum 100): all fail.
                     10, 20, 30, 40,
                     // Pass 2: box 0 fails, box 1 20 >= 20 wins.
                     10, 19};
    LuckyDraw draw(script.Source());
    draw.RandomItemList(Rows({25, 25, 25, 25}, {10, 20, 30, 40}));
    ASSERT_EQ(Ids(draw), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(draw.RandomDrawItem(), 1);
    EXPECT_EQ(draw.preSelectedReward, -1);
    EXPECT_TRUE(script.values.empty());

    // Box 1 open: the sum is that of the closed boxes, 80; box 0 is 12 %, box 2 37 %, box 3 50 %.
    draw.OpenBox(1);
    script.values = {12, 37, 49};
    EXPECT_EQ(draw.RandomDrawItem(), 3);
    EXPECT_EQ(draw.preSelectedReward, 1);
}

TEST(LuckyDrawPrize, EarlierBoxesHaveTheBetterChanceOnASeededSource) {
    std::mt19937_64 gen(8);
    LuckyDraw draw([&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(gen); });
    draw.RandomItemList(Rows({25, 25, 25, 25}, {25, 25, 25, 25}));
    ASSERT_EQ(draw.itemList.size(), 4u);
    int wins[4] = {};
    for (int i = 0; i < 4000; ++i) ++wins[draw.RandomDrawItem()];
    // A pass gives box k the chance 0.25 x 0.75^k: about 37 %, 27 %, 21 %, 15 %.
    EXPECT_NEAR(wins[0] / 4000.0, 0.366, 0.03);
    EXPECT_NEAR(wins[3] / 4000.0, 0.154, 0.03);
    EXPECT_GT(wins[0], wins[1]);
    EXPECT_GT(wins[1], wins[2]);
    EXPECT_GT(wins[2], wins[3]);
}

TEST(LuckyDrawPrize, ZeroDrawWeightsGiveTheClosedBoxesEqualChancesAndNoneClosedGivesNone) {
    Script script;
    script.values = {0, 0, 0, 0, /*equal pick among boxes 0, 2, 3*/ 1};
    LuckyDraw draw(script.Source());
    draw.RandomItemList(Rows({25, 25, 25, 25}, {0, 0, 0, 0}));
    draw.OpenBox(1);
    EXPECT_EQ(draw.RandomDrawItem(), 2);
    for (int box : {0, 2, 3}) draw.OpenBox(box);
    EXPECT_EQ(draw.RandomDrawItem(), -1);
}

struct RunCase {
    const char* name;
    std::vector<int> open;
    int prize;
    int steps;
};

class LuckyDrawRun : public ::testing::TestWithParam<RunCase> {};

// The arrow circles the closed boxes four times and stops on the prize, never on an open box.
TEST_P(LuckyDrawRun, CirclesFourTimesAndStopsOnThePrize) {
    const RunCase& c = GetParam();
    Script script;
    script.values = {0, 0, 0, 0, /*slow-down*/ 3};
    LuckyDraw draw(script.Source());
    draw.RandomItemList(Rows({25, 25, 25, 25}));
    for (int box : c.open) draw.OpenBox(box);
    draw.selectedReward = c.prize;
    draw.CalculateDrawMoveCount();
    EXPECT_EQ(draw.drawMoveCount, c.steps);
    std::vector<int> visited;
    bool finished = false;
    for (int frame = 0; frame < 100000 && !finished; ++frame) {
        LuckyDraw::StepResult r = draw.StepArrow(1.0f / 60.0f);
        if (!r.moved) continue;
        visited.push_back(r.box);
        finished = r.finished;
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(static_cast<int>(visited.size()), c.steps);
    EXPECT_EQ(visited.back(), c.prize);
    for (int box : visited)
        for (int open : c.open) EXPECT_NE(box, open);
    EXPECT_FALSE(draw.IsRunning());
    EXPECT_FALSE(draw.StepArrow(1).moved) << "a finished run does not move";
}

INSTANTIATE_TEST_SUITE_P(Cases, LuckyDrawRun,
                         ::testing::Values(RunCase{"FirstBox", {}, 0, 17}, RunCase{"LastBox", {}, 3, 20},
                                           RunCase{"Box2OpenPrize0", {2}, 0, 13},
                                           RunCase{"Box2OpenPrize1", {2}, 1, 14},
                                           RunCase{"Box2OpenPrize3", {2}, 3, 15},
                                           RunCase{"OneLeft", {0, 1, 3}, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LuckyDrawRun, TheWaitGrowsByTwelveMillisecondsThenByAFifthOfASecondOverTheLastSteps) {
    Script script;
    script.values = {0, 0, 0, 0, /*slow-down*/ 4};
    LuckyDraw draw(script.Source());
    draw.RandomItemList(Rows({25, 25, 25, 25}));
    draw.selectedReward = 0;
    draw.CalculateDrawMoveCount();
    ASSERT_EQ(draw.slowDownCount, 4);
    ASSERT_EQ(draw.drawMoveCount, 17);
    // A step of 1 ms shows each wait to the millisecond.
    std::vector<int> waits;
    int since = 0;
    for (int ms = 0; ms < 100000 && draw.IsRunning(); ++ms) {
        ++since;
        if (draw.StepArrow(0.001f).moved) {
            waits.push_back(since);
            since = 0;
        }
    }
    ASSERT_EQ(waits.size(), 17u);
    // Steps with more than 4 left wait 12, 24, ... ms; after the step that leaves 4 the waits grow by 200.
    int expected = 12;
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_NEAR(waits[i], expected, 1) << "step " << i;
        const int leftBefore = 17 - static_cast<int>(i);
        expected += leftBefore > 4 ? 12 : 200;
    }
}

}  // namespace
