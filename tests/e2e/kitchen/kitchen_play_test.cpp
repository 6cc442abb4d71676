// Levels of our data played from their first frame to the closing by a scripted player that cooks
// and serves only by taps and drags where things show on the screen: the gold of the top bar is
// what the served dishes were worth, and it reaches the player's purse when the results are saved.
#include <gtest/gtest.h>

#include "scripted_player.h"
#include "shell/save/player_chef_data.h"

namespace {

class KitchenPlay : public kitchen_e2e::ScriptedPlayer {
protected:
    // Plays the day from its start to the saved results and checks the level's books.
    void PlayAndCheckTheBooks(int day) {
        const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
        EnterLevel(day);
        const int planned = Hub()->generateEventManager->GetTotalCustomerCount();
        ASSERT_GT(planned, 0);
        ASSERT_TRUE(PlayLevel(400)) << "served " << tally.served << ", cooked " << tally.cooked << "; " << Describe();
        EXPECT_EQ(Hub()->gameAimManager->GetCurrentCount(), planned) << "every customer was served and paid";
        EXPECT_GT(tally.served, planned - 1) << "each customer ordered at least one dish";
        const int levelGold = Hub()->topbarController->GetGoldCount();
        EXPECT_EQ(levelGold, tally.worth) << "the top bar holds what the served dishes were worth";
        EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + levelGold);
        EXPECT_EQ(Pass().GetPlayerPassInfo("pass_1_" + std::to_string(day))->times, 1);
    }
};

TEST_F(KitchenPlay, APlainDayIsCookedAndServedByTapsAndDragsUntilClosing) {
    serveByTaps = true;
    PlayAndCheckTheBooks(3);
    EXPECT_GE(tally.servedByTaps, tally.served / 2);
    EXPECT_EQ(tally.binned, 0);
    EXPECT_EQ(tally.cooked, tally.served) << "every dish cooked was one a customer waited for";
}

TEST_F(KitchenPlay, AWheelDayWithAMissedTurnBinsTheFailedDishAndStillServesEveryone) {
    // The steak on the wheel comes with finishing day 4.
    Core().GetPlayerChefData()->unLockOrUpgradeFoodMenu("foodMenu_4");
    wheelTurnsToLetPass = 1;
    PlayAndCheckTheBooks(5);
    EXPECT_GE(tally.wheelStops, 1) << "the day's wheel dish was cooked on the wheel";
    EXPECT_EQ(tally.binned, 1) << "the failed dish of the missed turn went into the bin";
    EXPECT_EQ(tally.cooked, tally.served + 1);
}

TEST_F(KitchenPlay, AMachineDayServesTheMachinesItemsToWhoOrderedThem) {
    Pass().UnlockDevice("device_1");
    PlayAndCheckTheBooks(8);
    EXPECT_GE(tally.machineTaps, 1);
    int fromMachine = 0;
    for (int position : servedPositions) fromMachine += position > 10 ? 1 : 0;
    EXPECT_EQ(fromMachine, tally.machineTaps) << "each item made was served";
}

}  // namespace

namespace {

TEST_F(KitchenPlay, AFullKitchenOfThreeChefsCooksWithTheWheelAndAnIngredientFieldToTheEndOfTheMonth) {
    // The player of the month's last day: three chefs at work and the dishes of the month.
    bistro::PlayerChefData& chefs = *Core().GetPlayerChefData();
    chefs.UnlockChef("chef_2", 2);
    chefs.UnlockChef("chef_3", 3);
    for (const char* dish : {"foodMenu_4", "foodMenu_5", "foodMenu_7"}) chefs.unLockOrUpgradeFoodMenu(dish);
    Pass().UnlockDevice("device_1");
    PlayAndCheckTheBooks(15);
    EXPECT_EQ(ChefList().size(), 3u);
    EXPECT_GE(tally.wheelStops, 1);
    EXPECT_GE(tally.fieldTaps, 1) << "the eggplant dish needed its field";
}

}  // namespace
