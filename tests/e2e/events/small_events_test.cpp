// One level of each small event of our data, played by the scripted player through taps only from
// its first frame to its saved results: the event is met and answered as a player answers it, every
// customer is served and pays, and the aims the event feeds are counted and saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/events/event_double_mouse_manager.h"
#include "levelplay/events/event_mouse_manager.h"
#include "levelplay/events/event_level_fixture.h"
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
    }
    void TearDown() override {
        player_.reset();
        EventLevelFixture::TearDown();
    }

    bistro_player::LevelPlayer& Player() { return player_->level; }

    // Plays the entered level to its saved results and checks its books: every customer served and
    // paid, the gold reached the purse, the play counted.
    void PlayToResults(const std::string& refId) {
        const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
        const int planned = Hub()->generateEventManager->GetTotalCustomerCount();
        ASSERT_GT(planned, 0);
        ASSERT_TRUE(Player().PlayLevel(600)) << "served " << Player().tally.served << "; " << Describe();
        EXPECT_EQ(Hub()->gameAimManager->GetCurrentCount(), planned) << "every customer was served and paid";
        EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + Hub()->topbarController->GetGoldCount());
        EXPECT_EQ(Pass().GetPlayerPassInfo(refId)->times, 1);
        EXPECT_GT(Player().tally.eventTaps, 0) << "the event asked for taps and got them";
    }

private:
    std::unique_ptr<bistro_player::GamePlayer> player_;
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

}  // namespace
