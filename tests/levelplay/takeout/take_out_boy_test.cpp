// The take-out boy as serving meets him: chef dishes and machine items dragged or sent onto him,
// what he takes and refuses, the failed dish that sends him off angry, and the one pay-out when his
// last open order is served.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "level/serve/kitchen_serve_fixture.h"
#include "levelplay/takeout/take_out_boy.h"

namespace bistro_test {
namespace {

using bistro::CookConstant;
using bistro::TakeOutBoy;

// Starts each test with one waiting boy whose order is the same three items. The tests hand him
// food mostly by screen drags and taps, let time pass with Step or StepSeconds, then read the
// outcome in his open orders, in the count the chef or machine still holds, and in the coins in
// flight.
class TakeOutBoyTest : public KitchenServeFixture {
protected:
    // His x also serves as a marker: a boy still at kBoyX has not begun to walk off.
    static constexpr float kBoyX = 24.5f, kBoyY = 10.5f;

    void SetUp() override {
        KitchenServeFixture::SetUp();
        // His order is drawn from this table: dish 3 at most twice and the machine's item once,
        // so an order of three is always {3, 3, 101}.
        AddChefDish(1, 3, 10);
        // Item 101 is worth 2 and dish 3 is worth 10; the gold sums below are built from these two
        // prices.
        AddMachine(101, 2);
        // He has to come after both table entries, because his order of three is drawn from what
        // they hold.
        boy = MakeBoy({kBoyX, kBoyY}, 3);
    }

    // Sorting makes the comparison independent of the order of the draw, and repeats are kept: a
    // list held as 3, 101, 3 reads as {3, 3, 101}. An id disappears from it once that piece has
    // been taken.
    std::vector<int> OpenOrders() const {
        std::vector<int> ids;
        for (const auto& o : boy->takeOutFoodManager.tempOrderFoodIdList) ids.push_back(o.foodId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Works from screen positions instead of calling TakeFood, so the drop itself has to find him.
    // Both positions are read at the moment of the call.
    void DragOntoBoy(bistro::CommonFood* item) { Drag(ScreenOf(item->sceneObject()), ScreenOf(boy->sceneObject())); }

    TakeOutBoy* boy = nullptr;
};

TEST_F(TakeOutBoyTest, HisOrderIsDrawnFromTheLevelsTableAndShownInTheBubbleOfItsCount) {
    EXPECT_EQ(OpenOrders(), (std::vector<int>{3, 3, 101}));
    engine::SceneObject* three = boy->orderStyleObj->Find("OrderStyle_3");
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->activeSelf());
    EXPECT_FALSE(boy->orderStyleObj->Find("OrderStyle_2")->activeSelf());
    EXPECT_FALSE(boy->coinWordOBj->activeSelf());
}

TEST_F(TakeOutBoyTest, ADishInHisOrderIsTakenFreesItsChefAndTheBinSlidesOut) {
    bistro::Dishes* dish = ChefDish(3);
    ASSERT_NE(dish, nullptr);
    // The count is 1 while the chef has a dish out, which gives the later 0 its meaning.
    ASSERT_EQ(chef->count, 1);
    DragOntoBoy(dish);
    EXPECT_TRUE(IsPooledAway(dish)) << "taken away by him";
    EXPECT_EQ(chef->count, 0) << "the chef is free again";
    EXPECT_TRUE(chef->IsCanOnClick());
    EXPECT_EQ(OpenOrders(), (std::vector<int>{3, 101}));
    // The price is added to his total as soon as the dish is taken, although no coin flies yet.
    EXPECT_EQ(boy->takeOutFoodManager.GetAllGoldNum(), 10);
    EXPECT_TRUE(boy->orderStyleObj->Find("OrderStyle_2")->activeSelf()) << "the bubble shrinks to two";
    EXPECT_FALSE(boy->orderStyleObj->Find("OrderStyle_3")->activeSelf());
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bin->transform().position().x, bistro::GameBinTipManager::Hide_X);
    EXPECT_FALSE(boy->IsLeaving());
    EXPECT_TRUE(FlyingCoins().empty()) << "he pays only for his whole order";
}

TEST_F(TakeOutBoyTest, ADishNotInHisOrderGoesBackHomeByDragAndIsRefusedByTap) {
    bistro::Dishes* dish = ChefDish(5, CookConstant::FoodState_Succeed, 10, 2);
    ASSERT_NE(dish, nullptr);
    DragOntoBoy(dish);
    EXPECT_FALSE(IsPooledAway(dish));
    EXPECT_FLOAT_EQ(dish->transform().position().x, kChefX) << "back home above its chef";
    // A dish rests four units above its chef, so a refused drop must end at exactly that spot.
    EXPECT_FLOAT_EQ(dish->transform().position().y, kChefY + 4);
    EXPECT_EQ(chef->count, 1) << "the chef still holds it";
    EXPECT_EQ(OpenOrders(), (std::vector<int>{3, 3, 101}));

    Step();
    Tap(ScreenOf(dish->sceneObject()));
    ASSERT_EQ(bistro::DishesSelectManager::Instance().GetCommonFood(), dish);
    // Selecting the dish may have sent messages of its own; clearing them here leaves just what
    // the tap on the boy causes, a single refusal that carries his object's id.
    messages.clear();
    Tap(ScreenOf(boy->sceneObject()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], bistro::Json({{"failObj", boy->sceneObject()->GetInstanceID()}}));
    EXPECT_EQ(bistro::DishesSelectManager::Instance().GetCommonFood(), dish) << "the selection stays";
}

TEST_F(TakeOutBoyTest, ASelectedDishInHisOrderFliesToHimWhenHeIsTapped) {
    bistro::Dishes* dish = ChefDish(3);
    ASSERT_NE(dish, nullptr);
    Tap(ScreenOf(dish->sceneObject()));
    Tap(ScreenOf(boy->sceneObject()));
    EXPECT_EQ(bistro::DishesSelectManager::Instance().GetCommonFood(), nullptr);
    // The tap clears the selection at once, but the order is struck off on arrival. Right after
    // the tap all three orders are still open; 0.6 s later the flight is over and two remain.
    EXPECT_EQ(OpenOrders().size(), 3u) << "still on its way";
    StepSeconds(0.6f);
    EXPECT_EQ(OpenOrders(), (std::vector<int>{3, 101}));
    EXPECT_TRUE(IsPooledAway(dish));
    EXPECT_EQ(chef->count, 0);
}

TEST_F(TakeOutBoyTest, TheFailedDishSendsHimOffAngryWithoutPayAndHeTakesNothingMore) {
    bistro::Dishes* failed = ChefDish(CookConstant::Default_Food, CookConstant::FoodState_Failed, 0);
    ASSERT_NE(failed, nullptr);
    DragOntoBoy(failed);
    EXPECT_TRUE(IsPooledAway(failed));
    EXPECT_EQ(chef->count, 0) << "the failed dish left its chef";
    EXPECT_TRUE(boy->IsLeaving());
    EXPECT_FALSE(boy->isEntryWaitProcess);
    EXPECT_EQ(OpenOrders(), (std::vector<int>{3, 3, 101})) << "the failed dish strikes nothing off";
    EXPECT_EQ(AimCount(bistro::GameAimTipConstant::TakeOutBoy_Type), 0) << "an angry leave never counts";

    // On his way out he takes nothing: a dish of his order dropped on him goes back home.
    StepSeconds(1.0f);
    // One second into his walk the chef is free again and can put out a dish that is still on his
    // list, so a refusal can come from his leaving alone.
    bistro::Dishes* dish = ChefDish(3);
    ASSERT_NE(dish, nullptr);
    EXPECT_FALSE(boy->TakeFood(3, 10));
    // While he waits he accepts this id, so the refusal here comes from his state and not from his
    // order.
    EXPECT_FALSE(boy->CheckFood(CookConstant::Default_Food));
    DragOntoBoy(dish);
    EXPECT_FALSE(IsPooledAway(dish));
    EXPECT_EQ(chef->count, 1);

    // Together with the second above this makes at least 3.1 s, just past the 3 s his walk takes.
    StepSeconds(2.1f);
    EXPECT_FLOAT_EQ(boy->transform().position().x, TakeOutBoy::Walk_Out_X) << "off to the left in 3 s";
    EXPECT_FALSE(boy->sceneObject()->activeSelf());
    EXPECT_TRUE(FlyingCoins().empty());
    EXPECT_EQ(boy->takeOutFoodManager.GetAllGoldNum(), 0);
}

TEST_F(TakeOutBoyTest, AMachineItemInHisOrderLowersTheMachinesCountAndOneNotInItStaysAtItsMachine) {
    bistro::Food* item = MakeMachineItem();
    ASSERT_NE(item, nullptr);
    // As with the chef's count, 1 means that an item is out at the machine, and taking it must
    // bring the number back to 0.
    ASSERT_EQ(machine->num, 1);
    Step();
    DragOntoBoy(item);
    EXPECT_TRUE(IsPooledAway(item));
    EXPECT_EQ(machine->num, 0) << "the machine is free for the next item";
    EXPECT_EQ(OpenOrders(), (std::vector<int>{3, 3}));
    EXPECT_EQ(boy->takeOutFoodManager.GetAllGoldNum(), 2);

    // He ordered the item once: the next one is refused and waits at its machine.
    bistro::Food* next = MakeMachineItem();
    ASSERT_NE(next, nullptr);
    Step();
    // Read before the drag, so that the place after the refused drop can be compared with it.
    const engine::Vec3 home = next->transform().position();
    DragOntoBoy(next);
    EXPECT_FALSE(IsPooledAway(next));
    EXPECT_EQ(machine->num, 1);
    EXPECT_FLOAT_EQ(next->transform().position().x, home.x);
}

TEST_F(TakeOutBoyTest, HisLastOpenOrderMakesHimPayOnceCountTheAimAndWalkOffContent) {
    bistro::Food* item = MakeMachineItem();
    ASSERT_NE(item, nullptr);
    Step();
    DragOntoBoy(item);
    // The machine item is already taken, so these two dishes close his order. Each must be gone
    // before the next is made, since the same chef cooks both.
    for (int state : {CookConstant::FoodState_Big_Succeed, CookConstant::FoodState_Succeed}) {
        bistro::Dishes* dish = ChefDish(3, state);
        ASSERT_NE(dish, nullptr);
        DragOntoBoy(dish);
        ASSERT_TRUE(IsPooledAway(dish));
    }
    EXPECT_TRUE(boy->takeOutFoodManager.IsEatFinish());
    std::vector<bistro::Gold*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 1u) << "one coin for the whole order";
    // The item brings 2, the big success twice 10 and the plain dish 10, which makes one coin of
    // 32.
    EXPECT_EQ(coins[0]->goldNum, 2 + 20 + 10) << "the big success paid double";
    const engine::Vec3 at = coins[0]->transform().position();
    EXPECT_LE(std::abs(at.x - kBoyX), 4.0f) << "the coin starts near him";
    EXPECT_LE(std::abs(at.y - kBoyY), 4.0f);
    EXPECT_TRUE(boy->coinWordOBj->activeSelf()) << "the coin word rises over him";
    EXPECT_EQ(AimCount(bistro::GameAimTipConstant::TakeOutBoy_Type), 1);
    EXPECT_TRUE(boy->IsLeaving());

    // A late arrival (a failed dish sent while he turned away) pays and counts nothing more.
    EXPECT_FALSE(boy->TakeFood(CookConstant::Default_Food, 0));
    // Calling the pay-out a second time by hand must add neither a coin nor a count towards the
    // aim.
    boy->takeOutFoodManager.RewardGold(boy->sceneObject());
    EXPECT_EQ(FlyingCoins().size(), 1u);
    EXPECT_EQ(AimCount(bistro::GameAimTipConstant::TakeOutBoy_Type), 1);

    StepSeconds(TakeOutBoy::Get_Time - 0.1f);
    EXPECT_FLOAT_EQ(boy->transform().position().x, kBoyX) << "he stays for \"Get\" first";
    // The two waits add up to Get_Time + Walk_Time + 0.1 s, so the check falls just after the end
    // of his walk.
    StepSeconds(0.1f + TakeOutBoy::Walk_Time + 0.1f);
    EXPECT_FLOAT_EQ(boy->transform().position().x, TakeOutBoy::Walk_Out_X);
    EXPECT_FALSE(boy->sceneObject()->activeSelf());
}

// Runs through both conditions for taking food: he must be waiting, and the food must be on his
// list or be the failed dish, which has id 0 here.
TEST_F(TakeOutBoyTest, WhatHeTakesFollowsHisStateAndOrder) {
    struct Case {
        const char* when;
        bool waiting;
        int foodId;
        bool takes;
    } cases[] = {
        {"waiting, ordered dish", true, 3, true},
        {"waiting, ordered item", true, 101, true},
        {"waiting, failed dish", true, 0, true},
        {"waiting, dish not ordered", true, 5, false},
        {"not yet waiting, ordered dish", false, 3, false},
        {"not yet waiting, failed dish", false, 0, false},
    };
    for (const Case& c : cases) {
        // Sets the same boy up anew, so a case without EntryWaitProcess sees him before he waits,
        // whatever the case before it did.
        boy->InitData(3);
        if (c.waiting) boy->EntryWaitProcess();
        EXPECT_EQ(boy->CheckFood(c.foodId), c.takes) << c.when;
        auto* collider = boy->sceneObject()->GetComponent<engine::BoxCollider2D>();
        EXPECT_EQ(collider->enabled(), c.waiting) << c.when << ": drops reach him only while he waits";
    }
}

}  // namespace
}  // namespace bistro_test
