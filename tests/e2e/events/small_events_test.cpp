// One level of each small event of our data, played by the scripted player through taps only from
// its first frame to its saved results: the event is met and answered as a player answers it, every
// customer is served and pays, and the aims the event feeds are counted and saved.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/kitchen/game_food_manager.h"
#include "level/order/customer_food_manager.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/events/event_double_mouse_manager.h"
#include "levelplay/events/event_level_fixture.h"
#include "levelplay/events/event_mouse_manager.h"
#include "levelplay/events/event_sleep_manager.h"
#include "levelplay/events/event_tip_controller.h"
#include "levelplay/events/event_tip_view.h"
#include "levelplay/events/power_event_manager.h"
#include "player/game_player.h"
#include "shell/save/player_money_data.h"

namespace {

using bistro::GameAimTipConstant;

class SmallEventsE2E : public event_test::EventLevelFixture {
protected:
    void SetUp() override {
        EventLevelFixture::SetUp();
        player_ = std::make_unique<bistro_player::GamePlayer>(app());
        player_->problems.onProblem = [](const std::string& what) { ADD_FAILURE() << what; };
        player_->finger.Watch([this] { NoteDepartures(); });
    }
    void TearDown() override {
        player_.reset();
        EventLevelFixture::TearDown();
    }

    bistro_player::LevelPlayer& Player() { return player_->level; }

    // Customers who gave up waiting for their dishes, with the orders still open.
    void NoteDepartures() {
        bistro::EventCenter* hub = Hub();
        if (!hub || !hub->gameDiningFlowManager) return;
        for (const auto& ref : hub->gameDiningFlowManager->customerInSceneList) {
            bistro::CustomerID* c = ref.get();
            if (!c) continue;
            int& last = lastState[c->id];
            const int now = c->GetMyState();
            if (last == bistro::CustomerConstant::State_Wait_Food && now == bistro::CustomerConstant::State_Exit_Map)
                leftWaiting[c->id] = c->GetCustomerFoodManager()->tempOrderFoodIdList;
            last = now;
        }
    }
    std::map<std::string, int> lastState;
    std::map<std::string, std::vector<bistro::OrderFoodInfo>> leftWaiting;
    std::unique_ptr<bistro_player::GamePlayer> player_;

    // Plays the entered level to its saved results and checks its books: every customer served and
    // paid (unless a few may give up waiting), the gold reached the purse, the play counted.
    void PlayToResults(const std::string& refId, bool everyoneServed = true) {
        const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
        const int planned = Hub()->generateEventManager->GetTotalCustomerCount();
        ASSERT_GT(planned, 0);
        ASSERT_TRUE(Player().PlayLevel(600)) << "served " << Player().tally.served << "; " << Describe();
        if (everyoneServed)
            EXPECT_EQ(Hub()->gameAimManager->GetCurrentCount(), planned) << "every customer was served and paid";
        else
            EXPECT_GE(Hub()->gameAimManager->GetCurrentCount(), planned * 9 / 10) << "nearly every customer was served";
        EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + Hub()->topbarController->GetGoldCount());
        EXPECT_EQ(Pass().GetPlayerPassInfo(refId)->times, 1);
        EXPECT_GT(Player().tally.eventTaps, 0) << "the event asked for taps and got them";
    }

};

TEST_F(SmallEventsE2E, MiceAreCaughtByTapsAndTheMouseAimIsSaved) {
    EnterEventLevel(1, 6);  // aim: three mice caught
    PlayToResults("pass_1_6");
    EXPECT_GE(Manager<bistro::EventMouseManager>()->catchMouseCount, 3);
    EXPECT_TRUE(Pass().GetPlayerPassInfo("pass_1_6")->IsFinished(GameAimTipConstant::Mouse_Type));
}

TEST_F(SmallEventsE2E, DoubleMiceAreCaughtByTapsAndTheirOwnAimIsSaved) {
    EnterEventLevel(3, 1);  // aim: four of the double mice caught
    PlayToResults("pass_3_1");
    EXPECT_GE(Manager<bistro::EventDoubleMouseManager>()->catchMouseCount, 4);
    EXPECT_TRUE(Pass().GetPlayerPassInfo("pass_3_1")->IsFinished(GameAimTipConstant::Double_Mouse_Type));
}

TEST_F(SmallEventsE2E, TheRabbitBringsItsIngredientSoTheDishThatNeedsItIsCookedAndServed) {
    EnterEventLevel(3, 10);  // dish 9 needs the rabbit's ingredient
    // The day's machine is slow for the player's pace; a guest waiting for it may give up.
    PlayToResults("pass_3_10", false);
    int rabbitDishes = 0;
    const auto& cooked = Hub()->gameFoodManager->GetAllChefCookPositionInfoList();
    for (int position : Player().servedPositions) {
        auto dish = cooked.find(position);
        if (dish != cooked.end() && dish->second && dish->second->foodId == 9) ++rabbitDishes;
    }
    for (const auto& [id, open] : leftWaiting)
        for (const bistro::OrderFoodInfo& food : open) EXPECT_NE(food.foodId, 9) << id << " left without the rabbit's dish";
    EXPECT_GT(rabbitDishes, 0) << "the dish made with the rabbit's ingredient was cooked and served";
}

TEST_F(SmallEventsE2E, BrokenTablesAreRepairedByTapsAndTheTableAimIsSaved) {
    EnterEventLevel(2, 1);  // aim: two tables repaired
    PlayToResults("pass_2_1");
    EXPECT_GE(AimCount(GameAimTipConstant::Fix_Desk_Type), 2);
    EXPECT_TRUE(Pass().GetPlayerPassInfo("pass_2_1")->IsFinished(GameAimTipConstant::Fix_Desk_Type));
}

TEST_F(SmallEventsE2E, TheSleepingWaiterIsWokenByTapsAndTheDayIsServedToTheEnd) {
    EnterEventLevel(1, 10);  // waiter 4 drops off every 30 s; three taps wake him
    bistro::EventSleepManager* sleep = Manager<bistro::EventSleepManager>();
    ASSERT_NE(sleep, nullptr);
    int sleeps = 0;
    bool wasAsleep = false;
    const int token = player_->finger.Watch([&] {
        if (sleep->isEnter && !wasAsleep) ++sleeps;
        wasAsleep = sleep->isEnter;
    });
    PlayToResults("pass_1_10");
    player_->finger.Unwatch(token);
    EXPECT_GE(sleeps, 1) << "he fell asleep during the day";
    EXPECT_FALSE(sleep->isEnter) << "and was awake at closing";
}

TEST_F(SmallEventsE2E, TheGeneratorIsFedByTapsSoThePowerNeverFailsTheGuests) {
    EnterEventLevel(2, 6);  // 40 s of fuel, red for its last 16
    bistro::PowerEventManager* power = Manager<bistro::PowerEventManager>();
    ASSERT_NE(power, nullptr);
    bool everCut = false, everRed = false;
    const int token = player_->finger.Watch([&] {
        everCut |= power->IsPowerCut();
        everRed |= power->GetGenerator()->IsEnterRed();
    });
    PlayToResults("pass_2_6");
    player_->finger.Unwatch(token);
    EXPECT_TRUE(everRed) << "the gauge ran into the red during the day";
    EXPECT_FALSE(everCut) << "and was fed before it ran dry";
}

TEST_F(SmallEventsE2E, TheNewsOfTheSpecialWaveIsReadAndClosedAndItsGuestsAreServed) {
    EnterEventLevel(2, 10);  // its sixth wave is a special one
    auto* tip = dynamic_cast<bistro::EventTipView*>(Hub()->eventTipController->view.get());
    ASSERT_NE(tip, nullptr);
    bool held = false;
    const int token = player_->finger.Watch([&] { held |= tip->IsContentOpen() && engine::Time::timeScale() == 0; });
    PlayToResults("pass_2_10");
    player_->finger.Unwatch(token);
    EXPECT_TRUE(tip->isShow) << "the news was opened";
    EXPECT_TRUE(held) << "and held the day while it was read";
    EXPECT_FALSE(tip->IsContentOpen()) << "and was closed";
}

}  // namespace
