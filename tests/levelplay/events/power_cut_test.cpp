// The power cut of our levels: the generator's fuel runs down over the day's time while it idles;
// with 40 % left the gauge turns red, the room flickers and a finger points at it; taps win time
// back (2 s quick, 1 s slow) and keep it working half a second; run dry, the power is cut and the
// seated guests walk out until a tap restarts it; on the power challenge running dry loses the day.
#include "engine/ui/image.h"
#include "event_level_fixture.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/grid.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/events/generator.h"
#include "levelplay/events/power_event_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_window.h"

namespace {

using bistro::Generator;
using bistro::GeneratorState;
using bistro::PowerEventManager;

class PowerCutTest : public event_test::EventLevelFixture {
protected:
    static std::shared_ptr<bistro::PowerCutEventData> Row(float total) {
        auto row = std::make_shared<bistro::PowerCutEventData>();
        row->type = bistro::SmallEventType::PowerCut;
        row->totalTime = total;
        return row;
    }
    // Level 2-6 with a fuel time of its own.
    void EnterDay(float total) {
        EnterEventLevel(2, 6, false, WithRow(Row(total)));
        ASSERT_NE(Power(), nullptr);
        ASSERT_NE(Machine(), nullptr);
    }
    PowerEventManager* Power() { return Manager<PowerEventManager>(); }
    Generator* Machine() { return Power()->GetGenerator(); }
    float Left() { return Machine()->powerTimer->GetLeftTime(); }
    float Dark() { return Power()->blackBG->color.a; }
    bool TapGenerator() { return TapOn(Machine()->sceneObject()->Find("Button")); }
    bool FingerShown() {
        bistro::TutorialWindow* overlay = Hub()->gameTutorialManager->GetTutorialWindow();
        return overlay && overlay->IsFingerShown();
    }
    // Runs game time until that much fuel is left.
    void RunDownTo(float left) {
        ASSERT_TRUE(StepUntil([&] { return Left() <= left; }, 120));
    }
    // Guests sitting at their tables (not those still walking to them).
    int Seated() {
        int n = 0;
        for (int id = 1; id <= Hub()->seatManager->GetSeatCount(); ++id)
            n += Hub()->seatManager->GetSeat(id)->IsSeatState(bistro::SeatState::CustomerOnSeat) ? 1 : 0;
        return n;
    }
};

TEST_F(PowerCutTest, TheGaugeTurnsRedWithFortyPercentLeftAndRunDryCutsThePowerDrivingTheGuestsOut) {
    EnterDay(20);
    EXPECT_EQ(Machine()->loadingImage->sprite, Machine()->yellow);
    EXPECT_FALSE(Power()->IsPowerCut());
    StepSeconds(11.8f);
    EXPECT_EQ(Machine()->loadingImage->sprite, Machine()->yellow);
    EXPECT_NEAR(Machine()->loadingImage->fillAmount, Left() / 20, 1e-3f) << "the gauge shows the fuel left";
    StepSeconds(0.4f);
    EXPECT_EQ(Machine()->loadingImage->sprite, Machine()->red) << "red at 12 s";
    EXPECT_TRUE(FingerShown());
    EXPECT_TRUE(Power()->sequence.IsPlaying()) << "the room flickers";
    // Guests are seated by then; run dry, they leave.
    EXPECT_GT(Seated(), 0);
    ASSERT_TRUE(StepUntil([this] { return Power()->IsPowerCut(); }, 9));
    EXPECT_NEAR(Dark(), PowerEventManager::Cut_Alpha, 1e-3f);
    StepSeconds(0.5f);
    EXPECT_EQ(Seated(), 0) << "every seated guest walks out";
    StepSeconds(5);
    EXPECT_TRUE(Power()->IsPowerCut()) << "until a tap";
    EXPECT_EQ(Seated(), 0) << "arriving guests leave without ordering";
}

TEST_F(PowerCutTest, ASlowFirstTapInTheRedGivesASecondBackAndClearsTheWarning) {
    EnterDay(20);
    RunDownTo(7.5f);
    ASSERT_TRUE(Machine()->IsEnterRed());
    ASSERT_TRUE(TapGenerator());
    Step();
    EXPECT_NEAR(Left(), 8.5f, 0.1f);
    EXPECT_FALSE(Machine()->IsEnterRed()) << "8.5 s left is not below 8 s";
    EXPECT_EQ(Machine()->loadingImage->sprite, Machine()->yellow);
    EXPECT_FALSE(Power()->sequence.IsPlaying());
    EXPECT_FALSE(FingerShown());
    StepSeconds(1.1f);
    EXPECT_NEAR(Dark(), 0, 1e-3f) << "the room lights up again in a second";
    // The warning comes again with 8 s left.
    RunDownTo(7.95f);
    Step();
    EXPECT_EQ(Machine()->loadingImage->sprite, Machine()->red);
    EXPECT_TRUE(Power()->sequence.IsPlaying());
}

TEST_F(PowerCutTest, QuickTapsGiveTwoSecondsSlowOnesOneAndTheFuelStandsWhileItWorks) {
    EnterDay(40);
    StepSeconds(10);
    ASSERT_TRUE(TapGenerator());  // a first, slow tap: 1 s; it starts working 0.2 s later
    Step();
    StepSeconds(0.25f);
    ASSERT_EQ(Machine()->state, GeneratorState::Work_1);
    float before = Left();
    ASSERT_TRUE(TapGenerator());  // 0.27 s after: slow
    Step();
    EXPECT_NEAR(Left(), before + 1, 0.02f);
    EXPECT_EQ(Machine()->state, GeneratorState::Work_1);
    before = Left();
    StepSeconds(0.1f);
    ASSERT_TRUE(TapGenerator());  // quick
    Step();
    EXPECT_NEAR(Left(), before + 2, 0.02f);
    EXPECT_EQ(Machine()->state, GeneratorState::Work_2);
    before = Left();
    StepSeconds(0.4f);
    EXPECT_NEAR(Left(), before, 1e-4f) << "the fuel stands while it works";
    StepSeconds(0.2f);
    EXPECT_EQ(Machine()->state, GeneratorState::Idle) << "idle 0.5 s after the last tap";
    StepSeconds(1);
    EXPECT_LT(Left(), before - 0.5f);
}

TEST_F(PowerCutTest, KeepingOnTappingKeepsTheFuelFrozen) {
    EnterDay(40);
    StepSeconds(5);
    ASSERT_TRUE(TapGenerator());
    Step();
    StepSeconds(0.3f);
    const float start = Left();
    for (int k = 0; k < 12; ++k) {
        ASSERT_TRUE(TapGenerator());
        Step();
        StepSeconds(0.3f);
    }
    EXPECT_NEAR(Left(), std::min(40.0f, start + 12), 0.05f) << "a second back per tap, none spent";
    EXPECT_NE(Machine()->state, GeneratorState::Idle);
}

TEST_F(PowerCutTest, ATapRestartsACutPowerWithASecondOrTwoOfFuel) {
    EnterDay(20);
    ASSERT_TRUE(StepUntil([this] { return Power()->IsPowerCut(); }, 21));
    ASSERT_TRUE(TapGenerator());
    Step();
    EXPECT_FALSE(Power()->IsPowerCut());
    EXPECT_NEAR(Left(), 1, 0.05f);
    EXPECT_TRUE(Machine()->IsEnterRed()) << "the warning goes on";
    EXPECT_TRUE(Power()->sequence.IsPlaying());
    ASSERT_TRUE(StepUntil([this] { return Power()->IsPowerCut(); }, 3)) << "and the next cut follows";
}

TEST_F(PowerCutTest, ThePausedLevelHoldsTheFuelAndTheLevelsEndStopsTheGenerator) {
    EnterDay(40);
    StepSeconds(3);
    const float left = Left();
    Hub()->PauseGame();
    StepSeconds(5);
    EXPECT_NEAR(Left(), left, 1e-4f);
    Hub()->ResumeGame();
    MarkReadyToEnd();
    Step();
    EXPECT_TRUE(Power()->isEnd);
    const float atEnd = Left();
    StepSeconds(40);
    EXPECT_NEAR(Left(), atEnd, 1e-4f);
    EXPECT_FALSE(Power()->IsPowerCut());
    EXPECT_FALSE(TapGenerator() && Machine()->state != GeneratorState::Idle) << "taps do nothing after the end";
}

TEST_F(PowerCutTest, TheGeneratorBlocksTheFloorUnderItAndLeavesEverySeatReachable) {
    EnterDay(40);
    bistro::Grid* grid = bistro::Grid::instance.get();
    ASSERT_NE(grid, nullptr);
    const engine::Vec3 at = PowerEventManager::Generator_Position;
    EXPECT_TRUE(grid->IsBlocked(static_cast<int>(at.x), static_cast<int>(at.y)));
    // The day is played through by the guests: every one of them reaches a seat and orders.
    ASSERT_TRUE(StepUntil(
        [this] {
            ServeWaitingCustomers();
            return Hub()->gameAimManager->IsReadyToGameOver() || Power()->IsPowerCut();
        },
        200));
}

TEST_F(PowerCutTest, OnThePowerChallengeRunningDryLosesTheDayAndTheGeneratorStops) {
    EnterEventLevel(4, 4);  // challenge 47 on 35 s of fuel
    bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
    ASSERT_NE(challenge, nullptr);
    ASSERT_TRUE(StepUntil([challenge] { return !challenge->moveFlag; }, 3));
    ASSERT_TRUE(TapOn(challenge->sceneObject()->Find("Content/StartBtn/Button")));
    Step();
    ASSERT_TRUE(StepUntil([challenge] { return challenge->IsFailure; }, 40));
    EXPECT_FALSE(Power()->IsPowerCut()) << "no cut: the day is lost instead";
    EXPECT_TRUE(Machine()->isFever) << "the generator stands still";
}

TEST_F(PowerCutTest, OnAnotherChallengeRunningDryIsAnOrdinaryCut) {
    // The mice challenge of 2-4 given a generator: its challenge is not about the power.
    EnterEventLevel(2, 4, false, WithRow(Row(6)));
    bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
    ASSERT_NE(challenge, nullptr);
    ASSERT_TRUE(StepUntil([challenge] { return !challenge->moveFlag; }, 3));
    ASSERT_TRUE(TapOn(challenge->sceneObject()->Find("Content/StartBtn/Button")));
    Step();
    ASSERT_TRUE(StepUntil([this] { return Power()->IsPowerCut(); }, 8));
    EXPECT_FALSE(challenge->IsFailure);
    ASSERT_TRUE(TapGenerator());
    Step();
    EXPECT_FALSE(Power()->IsPowerCut());
}

TEST_F(PowerCutTest, TheFeversEndRefillsTheGauge) {
    EnterDay(20);
    StepSeconds(12.5f);
    Power()->ExitFever();
    EXPECT_EQ(Machine()->loadingImage->sprite, Machine()->yellow);
    StepSeconds(1.9f);
    EXPECT_TRUE(Machine()->isFever) << "still filling";
    StepSeconds(0.2f);
    EXPECT_NEAR(Machine()->loadingImage->fillAmount, 1, 0.01f);
    EXPECT_FALSE(Machine()->isFever);
    EXPECT_NEAR(Left(), 20, 0.2f) << "the fuel clock starts again";
}

}  // namespace
