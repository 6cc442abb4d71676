// The level's cook-position table: cook times and wheel zones in single precision, positions by
// cell order, order limits and random order lists, and customers' orders pointing at the table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "level/kitchen/game_food_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::CookPosition;
using bistro::GameFoodManager;

struct CdCase {
    float baseCD;
    int reduce;
    float expected;
};

class CookTime : public ::testing::TestWithParam<CdCase> {};

TEST_P(CookTime, IsCutByTheBonusDownToTenthsAndCappedAtTen) {
    EXPECT_FLOAT_EQ(GameFoodManager::CalCookCD(GetParam().baseCD, GetParam().reduce), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CookTime,
                         ::testing::Values(CdCase{3, 10, 2.7f}, CdCase{4, 30, 2.8f}, CdCase{12.5f, 0, 10},
                                           CdCase{15, 0, 10}, CdCase{6, 0, 6}, CdCase{2.5f, 15, 2.1f}));

struct WheelCase {
    int probability;
    int minZ;
    int maxZ;
};

class WheelZone : public ::testing::TestWithParam<WheelCase> {};

// For 20 %, a fifth of 360 degrees is 72, so 36 lie on each side of 180. Ten more on each side
// give 134 and 226. At 0 % only the widening is left, 170 to 190.
TEST_P(WheelZone, CoversThePercentOfATurnWidenedByTenDegreesAroundTheMiddle) {
    const auto zone = GameFoodManager::CalWheelRange(GetParam().probability);
    EXPECT_EQ(zone[0], GetParam().minZ);
    EXPECT_EQ(zone[1], GetParam().maxZ);
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelZone,
                         ::testing::Values(WheelCase{0, 170, 190}, WheelCase{20, 134, 226}, WheelCase{25, 125, 235},
                                           WheelCase{50, 80, 280}));

class FoodTableTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        food = Make("EventCenter")->AddComponent<GameFoodManager>();
    }

    // The record goes straight into the table, so no device data is needed. Position 11 gets food
    // 101. The tests add machines after InitData.
    void AddMachine(int position) {
        auto record = std::make_shared<CookPosition>();
        record->position = position;
        record->foodId = position + 90;
        food->allCookPositionDict.emplace_back(position, record);
    }

    GameFoodManager* food = nullptr;
};

TEST_F(FoodTableTest, ChefDishesTakeTheirPositionFromTheCellOrder) {
    // The first number of each pair is not the position: the pairs land at 1 and 2 in list order,
    // and looking up 7 finds nothing.
    food->InitData({{7, 5}, {3, 2}}, 0, 0, 0);
    ASSERT_NE(food->GetCookPosition(1), nullptr);
    ASSERT_NE(food->GetCookPosition(2), nullptr);
    EXPECT_EQ(food->GetCookPosition(1)->foodId, 5);
    EXPECT_EQ(food->GetCookPosition(2)->foodId, 2);
    EXPECT_EQ(food->GetCookPosition(7), nullptr);
    EXPECT_EQ(food->GetAllChefCookPositionInfoList().size(), 2u);
    EXPECT_EQ(food->GetWheelProbability(5), nullptr);
}

// No table is filled here, so the limit follows from the position number alone, with the change
// between 10 and 11.
TEST_F(FoodTableTest, OrderLimitsAreTwoForChefDishesAndOneForMachines) {
    EXPECT_EQ(food->GetFoodOrderLimit(1), 2);
    EXPECT_EQ(food->GetFoodOrderLimit(10), 2);
    EXPECT_EQ(food->GetFoodOrderLimit(11), 1);
}

TEST_F(FoodTableTest, RandomListsKeepEachPositionWithinItsLimit) {
    food->InitData({{1, 5}}, 0, 0, 0);
    AddMachine(11);
    // The picks are random, hence the 50 rounds. Three orders use up the whole table, 2 + 1, so
    // their counts are exact. Two orders leave a choice, so only the machine's upper limit can be
    // checked.
    for (int round = 0; round < 50; ++round) {
        std::map<int, int> counts;
        for (const auto& order : food->GetRandomFoodList(3)) ++counts[order->cookPositionInfo->position];
        EXPECT_EQ(counts[1], 2);
        EXPECT_EQ(counts[11], 1);
        counts.clear();
        for (const auto& order : food->GetRandomFoodList(2)) ++counts[order->cookPositionInfo->position];
        EXPECT_LE(counts[11], 1);
    }
}

TEST_F(FoodTableTest, AListLongerThanTheTableAllowsStopsWhereTheTableRunsOut) {
    food->InitData({{1, 5}}, 0, 0, 0);
    AddMachine(11);
    // The log is emptied first, so the message found below must come from this call.
    engine::Log::Clear();
    const auto list = food->GetRandomFoodList(5);
    EXPECT_EQ(list.size(), 3u);
    for (const auto& order : list) EXPECT_NE(order->cookPositionInfo, nullptr);
    EXPECT_TRUE(engine::Log::Contains("exceeds the level's table"));
}

TEST_F(FoodTableTest, ACustomersOrderPointsAtTheTablesRecords) {
    food->InitData({{1, 5}}, 0, 0, 0);
    bistro::CustomerGroupData member;
    // Position 12 is not in the table. Its order still takes its place in the list, with a null
    // record, so the list keeps the customer's three entries.
    member.orderFoodPosition = {1, 1, 12};
    const auto orders = food->GetCustomerOrderFood(member);
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[0]->cookPositionInfo, orders[1]->cookPositionInfo);
    EXPECT_EQ(orders[0]->cookPositionInfo, food->GetCookPosition(1));
    EXPECT_EQ(orders[2]->cookPositionInfo, nullptr) << "a machine the level lacks";
}

TEST_F(FoodTableTest, TheTableIsBuiltOncePerLevel) {
    food->InitData({{1, 5}}, 0, 0, 0);
    // The second call brings one dish more, but a table that is already filled stays as it is.
    food->InitData({{1, 5}, {2, 6}}, 0, 0, 0);
    EXPECT_EQ(food->GetAllCookPositionInfoList().size(), 1u);
}

TEST_F(FoodTableTest, FeverDishesComeFromTheFirstThreeChefDishesTheLevelHas) {
    food->InitData({{1, 5}, {2, 6}, {3, 7}, {4, 8}}, 0, 0, 0);
    std::map<int, int> seen;
    // With 200 draws, missing one of three evenly drawn dishes is all but impossible, so the exact
    // count of 3 is a steady check.
    for (int i = 0; i < 200; ++i) ++seen[food->GetRandomEquipFood()->position];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.count(4), 0u);
}

TEST_F(FoodTableTest, ALevelWithOneChefDishAlwaysGivesThatDishForTheFever) {
    food->InitData({{1, 5}}, 0, 0, 0);
    // The machine's record shares the table with the dish, and the repeated draws show that it is
    // never picked for the fever.
    AddMachine(11);
    for (int i = 0; i < 50; ++i) {
        bistro::CookPositionPtr pick = food->GetRandomEquipFood();
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->position, 1);
    }
}

}  // namespace
