// Levels of our data played from their first frame to the closing by a scripted player that cooks
// and serves only by taps and drags where things show on the screen: the gold of the top bar is
// what the served dishes were worth, and it reaches the player's purse when the results are saved.
#include <gtest/gtest.h>

#include "scripted_player.h"
#include "engine/ui/ui_query.h"
#include "levelplay/results/double_gold_menu.h"
#include "levelplay/results/game_over_window.h"
#include "levelplay/results/lucky_draw.h"
#include "shell/config/scene_constant.h"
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
        ASSERT_TRUE(PlayLevel(400)) << "served " << kitchen().tally.served << ", cooked " << kitchen().tally.cooked << "; " << Describe();
        EXPECT_EQ(Hub()->gameAimManager->GetCurrentCount(), planned) << "every customer was served and paid";
        EXPECT_GT(kitchen().tally.served, planned - 1) << "each customer ordered at least one dish";
        const int levelGold = Hub()->topbarController->GetGoldCount();
        EXPECT_EQ(levelGold, kitchen().tally.worth) << "the top bar holds what the served dishes were worth";
        EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + levelGold);
        EXPECT_EQ(Pass().GetPlayerPassInfo("pass_1_" + std::to_string(day))->times, 1);
    }
};

TEST_F(KitchenPlay, APlainDayIsCookedAndServedByTapsAndDragsUntilClosing) {
    kitchen().serveByTaps = true;
    PlayAndCheckTheBooks(3);
    EXPECT_GE(kitchen().tally.servedByTaps, kitchen().tally.served / 2);
    EXPECT_EQ(kitchen().tally.binned, 0);
    EXPECT_EQ(kitchen().tally.cooked, kitchen().tally.served) << "every dish cooked was one a customer waited for";
}

TEST_F(KitchenPlay, ThePlayedDayEndsOnTheResultsWindowWithItsGoldItsDrawsAndTheNextDayOpen) {
    PlayAndCheckTheBooks(3);
    const int levelGold = Hub()->topbarController->GetGoldCount();
    bistro::GameOverManager* over = Hub()->gameOverManager.get();
    for (int i = 0; i < 600 && !over->GetGameOverWindow(); ++i) Step();
    bistro::GameOverWindow* window = over->GetGameOverWindow();
    ASSERT_NE(window, nullptr) << "the results window opened after the closing panel";
    engine::Ref<bistro::GameOverWindow> ref(window);
    for (int i = 0; i < 600 && !window->IsOpeningDone(); ++i) Step();
    EXPECT_EQ(window->GoldDigits(), "+" + std::to_string(levelGold)) << "the window shows the level's gold";
    EXPECT_GT(window->GetFinishCount(), 0) << "a day served to the last customer finishes aims";
    // The double-gold offer: the player accepts, watches the ad and is paid the level's gold again.
    for (int i = 0; i < 600 && !(window->doubleGoldMenu && window->doubleGoldMenu->IsShown()); ++i) Step();
    ASSERT_TRUE(window->doubleGoldMenu && window->doubleGoldMenu->IsShown()) << "the offer comes up";
    StepSeconds(bistro::DoubleGoldMenu::Fade_Time + 0.1f);
    const int goldBeforeAd = Core().GetPlayerMoneyData()->GetGoldCount();
    auto accept = engine::ui::ScreenPositionOf(window->doubleGoldMenu->btn.get());
    ASSERT_TRUE(accept.has_value());
    Tap(*accept);
    for (int i = 0; i < 60 * 20 && Core().GetPlayerMoneyData()->GetGoldCount() == goldBeforeAd; ++i) Step();
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBeforeAd + levelGold) << "the ad pays the gold again";
    // The owed draws run to their end by themselves.
    auto drawsDone = [&] {
        return ref && ref->IsFirstDrawStarted() && ref->luckDrawCount <= 0 &&
               ref->luckDrawState == bistro::LuckDrawState::NotCan && !ref->draw.IsRunning();
    };
    for (int i = 0; i < 60 * 60 && !drawsDone(); ++i) Step();
    ASSERT_TRUE(drawsDone()) << "the draws ran: count " << window->luckDrawCount << " started " << window->IsFirstDrawStarted() << " offered " << window->IsDoubleGoldOffered() << " state " << static_cast<int>(window->luckDrawState);
    EXPECT_FALSE(window->draw.openGiftIndex.empty());
    StepSeconds(1.5f);
    // Back to the hub by a tap on the window's button, where it shows.
    engine::SceneObject* back = window->sceneObject()->Find("GameOverMenuBG/OkButton");
    ASSERT_NE(back, nullptr);
    auto at = engine::ui::ScreenPositionOf(back);
    ASSERT_TRUE(at.has_value());
    Tap(*at);
    for (int i = 0; i < 240 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
    EXPECT_TRUE(Pass().IsOpenPassLevel("pass_1_4")) << "the next day is open";
}

TEST_F(KitchenPlay, AWheelDayWithAMissedTurnBinsTheFailedDishAndStillServesEveryone) {
    // The steak on the wheel comes with finishing day 4.
    Core().GetPlayerChefData()->unLockOrUpgradeFoodMenu("foodMenu_4");
    kitchen().wheelTurnsToLetPass = 1;
    PlayAndCheckTheBooks(5);
    EXPECT_GE(kitchen().tally.wheelStops, 1) << "the day's wheel dish was cooked on the wheel";
    EXPECT_EQ(kitchen().tally.binned, 1) << "the failed dish of the missed turn went into the bin";
    EXPECT_EQ(kitchen().tally.cooked, kitchen().tally.served + 1);
}

TEST_F(KitchenPlay, AMachineDayServesTheMachinesItemsToWhoOrderedThem) {
    Pass().UnlockDevice("device_1");
    PlayAndCheckTheBooks(8);
    EXPECT_GE(kitchen().tally.machineTaps, 1);
    int fromMachine = 0;
    for (int position : kitchen().servedPositions) fromMachine += position > 10 ? 1 : 0;
    EXPECT_EQ(fromMachine, kitchen().tally.machineTaps) << "each item made was served";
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
    EXPECT_GE(kitchen().tally.wheelStops, 1);
    EXPECT_GE(kitchen().tally.fieldTaps, 1) << "the eggplant dish needed its field";
}

}  // namespace
