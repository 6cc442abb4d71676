// One level of each big event of our data, played by the scripted player through taps and drags
// only, from its first frame to its saved results: the event is met and answered as a player
// answers it, every customer is served and pays, and the event's effects are checked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levelplay/aims/game_aim_tip_constant.h"
#include "level/topbar/topbar_controller.h"
#include "levelplay/events/big_event_fixture.h"
#include "levelplay/events/cola/event_cola_manager.h"
#include "levelplay/events/cola/event_cola_window.h"
#include "levelplay/events/event_parade_manager.h"
#include "levelplay/events/event_take_out_manager.h"
#include "levelplay/events/thief/event_thief_manager.h"
#include "levelplay/events/thief/thief.h"
#include "levelplay/events/thief/thief_drag_and_drop.h"
#include "levelplay/takeout/take_out_boy.h"
#include "player/game_player.h"
#include "shell/save/player_money_data.h"

namespace {

using bistro::GameAimTipConstant;

class BigEventsE2E : public event_test::BigEventFixture {
protected:
    void SetUp() override {
        BigEventFixture::SetUp();
        player_ = std::make_unique<bistro_player::GamePlayer>(app());
        player_->problems.onProblem = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    void TearDown() override {
        player_.reset();
        BigEventFixture::TearDown();
    }

    bistro_player::LevelPlayer& Player() { return player_->level; }
    bistro_player::BigEventLessons& Lessons() { return Player().bigEvents(); }
    bistro_player::Finger& Finger() { return player_->finger; }

    // Plays the entered level to its saved results and checks its books: every customer served and
    // paid, the gold reached the purse, the play counted.
    void PlayToResults(const std::string& refId) {
        const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
        const int planned = Hub()->generateEventManager->GetTotalCustomerCount();
        ASSERT_GT(planned, 0);
        ASSERT_TRUE(Player().PlayLevel(900)) << "served " << Player().tally.served << "; " << Describe();
        EXPECT_EQ(Hub()->gameAimManager->GetCurrentCount(), planned) << "every customer was served and paid";
        EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + Hub()->topbarController->GetGoldCount());
        EXPECT_EQ(Pass().GetPlayerPassInfo(refId)->times, 1);
    }

private:
    std::unique_ptr<bistro_player::GamePlayer> player_;
};

TEST_F(BigEventsE2E, ThievesAreTiedAndHandedToThePoliceAndTheirDrainStopsWhenTied) {
    EnterEventLevel(1, 13);  // thieves on waves 4 and 8
    Lessons().tieAfterSeconds = 4.5f;  // a player who turns to the thief a moment late
    auto* thieves = Big<bistro::EventThiefManager>();
    ASSERT_NE(thieves, nullptr);
    auto* thief = thieves->thiefObj->GetComponent<bistro::Thief>();
    auto* tied = thieves->thiefObj->GetComponent<bistro::ThiefDragAndDrop>();
    // Watches every frame: no drain while he stands tied.
    int drainsWhileTied = 0, drainsBeforeTie = 0, lastDrains = 0;
    bool wasTied = false;
    const int token = Finger().Watch([&] {
        const int now = thief->drainCount;
        if (now > lastDrains) (wasTied ? drainsWhileTied : drainsBeforeTie) += now - lastDrains;
        lastDrains = now;
        wasTied = tied->IsCanDrag || !thieves->isShowing || !thief->sceneObject()->activeSelf();
    });
    PlayToResults("pass_1_13");
    Finger().Unwatch(token);
    EXPECT_EQ(thieves->crtTimes, 2) << "both listed appearances";
    EXPECT_EQ(Lessons().thievesTied, 2);
    EXPECT_EQ(Lessons().thievesHandedOver, 2);
    EXPECT_FALSE(thieves->isShowing) << "the police took the last one away";
    EXPECT_GT(drainsBeforeTie, 0) << "a free thief drains the seated guests' patience";
    EXPECT_EQ(drainsWhileTied, 0) << "a tied one does not";
}

TEST_F(BigEventsE2E, TheColaGameIsPlayedTurnByTurnAndTheLevelGoesOn) {
    EnterEventLevel(2, 8);  // the cola game on wave 5
    auto* cola = Big<bistro::EventColaManager>();
    ASSERT_NE(cola, nullptr);
    PlayToResults("pass_2_8");
    bistro::EventColaWindow* game = cola->eventColaWindow.get();
    EXPECT_EQ(game->times, game->maxTimes) << "every turn of the table was played";
    EXPECT_EQ(Lessons().colaTaps, game->maxTimes);
    ASSERT_EQ(game->tapDistances.size(), static_cast<size_t>(game->maxTimes));
    for (float d : game->tapDistances) EXPECT_LE(d, 2.0f) << "tapped as the runners met";
    EXPECT_FALSE(cola->IsEventShowing());
}

TEST_F(BigEventsE2E, TheTakeOutBoyIsServedByDragsAndPays) {
    EnterEventLevel(1, 7);  // a boy for two dishes on waves 3 and 6
    auto* takeOut = Big<bistro::EventTakeOutManager>();
    ASSERT_NE(takeOut, nullptr);
    bistro::TakeOutBoy* boy = takeOut->takeOutBoy.get();
    int paid = 0, payments = 0;
    bool paidNoted = false;
    const int token = Finger().Watch([&] {
        const bool now = boy->takeOutFoodManager.goldPaid;
        if (now && !paidNoted) {
            paid += boy->takeOutFoodManager.GetAllGoldNum();
            ++payments;
        }
        paidNoted = now;
    });
    PlayToResults("pass_1_7");
    Finger().Unwatch(token);
    EXPECT_EQ(Player().tally.takenAway, 4) << "two boys, two dishes each";
    EXPECT_EQ(payments, 2) << "each boy paid once, for his whole order";
    EXPECT_GT(paid, 0);
    EXPECT_GE(Hub()->topbarController->GetGoldCount(), paid);
    EXPECT_EQ(AimCount(GameAimTipConstant::TakeOutBoy_Type), 2);
    EXPECT_TRUE(Pass().GetPlayerPassInfo("pass_1_7")->IsFinished(GameAimTipConstant::TakeOutBoy_Type));
}

TEST_F(BigEventsE2E, TheParadeIsTappedThreeTimesAndOwesTheFeverPlayedAtClosing) {
    EnterEventLevel(2, 3);  // the parade on wave 4
    auto* parade = Big<bistro::EventParadeManager>();
    ASSERT_NE(parade, nullptr);
    bool feverOwed = false, feverPlayed = false;
    const int token = Finger().Watch([&] {
        if (!Hub()) return;
        feverOwed = feverOwed || Hub()->isFerverOnGameEnd;
        feverPlayed = feverPlayed || (feverOwed && Hub()->topbarController->IsInFever());
    });
    PlayToResults("pass_2_3");
    Finger().Unwatch(token);
    EXPECT_EQ(Lessons().paradeTaps, 3);
    EXPECT_EQ(parade->hitCount, 3);
    EXPECT_TRUE(parade->isEnter);
    EXPECT_TRUE(feverOwed);
    EXPECT_TRUE(feverPlayed) << "the owed fever was played at closing";
    EXPECT_FALSE(Hub()->isFerverOnGameEnd);
}

}  // namespace
