// Challenge levels: the three kinds of challenge model, the challenge panel that holds the game
// until start, the failure that ends the level once, and the challenge star of the pause window.
#include <gtest/gtest.h>

#include <memory>

#include "aims_fixture.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "framework/base/template_path_constant.h"
#include "levelplay/aims/chanllenge_aim.h"
#include "levelplay/aims/game_challenge_aim_manager.h"

namespace {

using aims_test::AimsFixture;
using bistro::CounterChallengeAimData;
using bistro::GameChallengeAimManager;
using bistro::TimerChallengeAimData;

// Builds the data row of a counter challenge. The same row feeds MakeChanllengeAim directly in the
// model tests and InitData, through MakeWindow, in the window tests.
std::shared_ptr<CounterChallengeAimData> CounterRow(uint8_t type, int number) {
    auto row = std::make_shared<CounterChallengeAimData>();
    row->aimType = type;
    row->number = number;
    return row;
}

std::shared_ptr<TimerChallengeAimData> TimerRow(uint8_t type, int seconds) {
    auto row = std::make_shared<TimerChallengeAimData>();
    row->aimType = type;
    row->time = seconds;
    return row;
}

TEST(ChallengeModelTest, RowsBecomeTheirKindOfModel) {
    // The returned owner is a temporary that lives only for this comparison, so the raw pointer
    // from get() must not be kept for later lines.
    EXPECT_NE(dynamic_cast<bistro::CounterSuccessChanllengeAim*>(bistro::MakeChanllengeAim(*CounterRow(43, 5)).get()), nullptr);
    EXPECT_NE(dynamic_cast<bistro::CounterSuccessChanllengeAim*>(bistro::MakeChanllengeAim(*CounterRow(49, 5)).get()), nullptr);
    // For these types the number is a limit that loses the level when reached, while for 43 and 49
    // above it is a goal to reach.
    for (uint8_t type : {42, 44, 48})
        EXPECT_NE(dynamic_cast<bistro::CounterFailureChanllengeAim*>(bistro::MakeChanllengeAim(*CounterRow(type, 1)).get()),
                  nullptr);
    EXPECT_NE(dynamic_cast<bistro::TimerChanllengeAim*>(bistro::MakeChanllengeAim(*TimerRow(46, 10)).get()), nullptr);
    // A row that is not a challenge row gives a null model, so code that builds models from
    // arbitrary rows has to check the result.
    bistro::StartAimData start;
    EXPECT_EQ(bistro::MakeChanllengeAim(start), nullptr);
}

TEST(ChallengeModelTest, ASuccessCounterSucceedsAtItsNumberAndThenCountsNoMore) {
    auto model = bistro::MakeChanllengeAim(*CounterRow(43, 5));
    auto& counter = dynamic_cast<bistro::CounterChanllengeAim&>(*model);
    // A success counter reports failure from the start and clears it only at its number. With 5,
    // the left count runs 4, 3, 2, 1, 0, and IsFailure is still true before the fifth count.
    for (int left = 4; left >= 0; --left) {
        EXPECT_TRUE(model->IsFailure());
        counter.AddCount();
        EXPECT_EQ(counter.GetLeftCount(), left);
    }
    EXPECT_FALSE(model->IsFailure());
    EXPECT_TRUE(model->IsOver());
    // A sixth count must leave the left count at 0 and not take it to -1.
    counter.AddCount();
    EXPECT_EQ(counter.GetLeftCount(), 0);
}

TEST(ChallengeModelTest, AFailureCounterFailsAtItsNumber) {
    auto model = bistro::MakeChanllengeAim(*CounterRow(42, 3));
    auto& counter = dynamic_cast<bistro::CounterChanllengeAim&>(*model);
    // With a number of 3, two counts are still allowed and the third one fails, so the limit
    // itself already loses.
    counter.AddCount();
    counter.AddCount();
    EXPECT_FALSE(model->IsFailure());
    counter.AddCount();
    EXPECT_TRUE(model->IsFailure());
}

TEST(ChallengeModelTest, ASpotInTroubleAgainRestartsItsCountdownAndTheOldestIsShown) {
    auto model = bistro::MakeChanllengeAim(*TimerRow(46, 10));
    auto& timer = dynamic_cast<bistro::TimerChanllengeAim&>(*model);
    int failures = 0;
    int shown = -1;
    timer.onFailure = [&] { ++failures; };
    timer.onShowSecond = [&](int second, bool) { shown = second; };
    timer.Enter("Table_1");
    // Each named spot has its own countdown of 10 s, and 10 - 4 leaves the 6 that is shown.
    timer.Excute(4.0f);
    EXPECT_EQ(shown, 6);
    timer.Enter("Table_1");
    timer.Excute(0.01f);
    EXPECT_EQ(shown, 9) << "a fresh full countdown, truncated";
    // Table_1 had 9.99 s left and now has 6.99 s. Table_2 then starts at 10 s, so after the next 2
    // s they stand at 4.99 s and 8 s.
    timer.Excute(3.0f);
    timer.Enter("Table_2");  // the second table breaks 3 s later
    timer.Excute(2.0f);      // the first is repaired 5 s after it broke
    timer.Exit("Table_1");
    EXPECT_EQ(shown, 10) << "the tip shows the full time for that frame";
    // Only Table_2 is left, with 8 s less one frame, about 7.98 s, which truncates to 7.
    timer.Excute(1.0f / 60);
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(failures, 0);
    // This step is longer than the 7.98 s left, so the countdown ends within it, and onFailure
    // must be called exactly once.
    timer.Excute(8.0f);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(model->IsFailure());
}

class ChallengeManagerTest : public AimsFixture {
protected:
    // Sets up the challenge window the way the window tests need it: the canvas is given to the
    // hub first, the window is created under it, and the manager is known to the hub before
    // InitData runs. The level is paused when this returns, until the start button is tapped. The
    // result is null if the window or its manager component is not found.
    GameChallengeAimManager* MakeWindow(const bistro::CommonAimDataPtr& row) {
        engine::SceneObject* canvas = Make("Canvas");
        hub->canvasTransform = canvas;
        engine::SceneObject* window =
            engine::Resources::Current().Instantiate(bistro::TemplatePathConstant::ChallengeWindow, canvas);
        // ASSERT_NE works only in functions that return void, so a missing window is reported here
        // and the null checks below let the function finish.
        EXPECT_NE(window, nullptr);
        auto* manager = window ? window->GetComponent<GameChallengeAimManager>() : nullptr;
        hub->gameChallengeAimManager = manager;
        if (manager) manager->InitData(row);
        return manager;
    }
    bool Paused() const { return engine::Time::timeScale() == 0.0f; }
    // The path is relative to the manager's own object. A path that finds nothing also reads as
    // not shown, so when a child of the window is renamed, its path in the EXPECT_FALSE checks has
    // to follow.
    bool Shown(GameChallengeAimManager* m, const char* path) {
        engine::SceneObject* obj = m->sceneObject()->Find(path);
        return obj && obj->activeInHierarchy();
    }
};

TEST_F(ChallengeManagerTest, TheIntroHoldsTheGameUntilStartIsTappedAfterItsPopIn) {
    GameChallengeAimManager* manager = MakeWindow(CounterRow(43, 5));
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(Paused());
    manager->OnClick();
    EXPECT_TRUE(Paused()) << "the start button acts only after the pop-in";
    // The pop-in runs although the time scale is 0. The same click that did nothing before this
    // second starts the level after it.
    StepSeconds(1.0f);
    EXPECT_TRUE(Shown(manager, "Content/StartBtn"));
    manager->OnClick();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Shown(manager, "Content"));
    ASSERT_NE(manager->GetChallengeAimTip(), nullptr);
    EXPECT_EQ(manager->GetChallengeAimTip()->aimType, 43);
}

TEST_F(ChallengeManagerTest, TheSecondImpatientCustomerFailsTheLevelOneSecondLaterWithTheAimStarMarked) {
    GameChallengeAimManager* manager = MakeWindow(CounterRow(42, 2));
    // The pop-in must be over before the click, otherwise the click is ignored and the level stays
    // paused.
    StepSeconds(1.0f);
    manager->OnClick();
    hub->EnterChallengeAim(42);
    hub->EnterChallengeAim(48);  // another type: ignored
    // 90 frames are 1.5 s, longer than the one-second delay of a failure. Had the event of type 48
    // been counted as the second one, the level would be lost by now.
    Step(90);
    EXPECT_FALSE(manager->IsFailure);
    hub->EnterChallengeAim(42);
    Step(30);
    EXPECT_FALSE(manager->IsFailure) << "the failure comes one second later";
    // Together with the 30 frames before, 65 frames have passed since the second count, just over
    // the 60 of the delay.
    Step(35);
    ASSERT_TRUE(manager->IsFailure);
    EXPECT_TRUE(Paused());
    // The mark tells what lost the level: the aim star is marked because the challenge failed, and
    // the customer star stays unmarked.
    EXPECT_TRUE(Shown(manager, "Content/AimStar/No"));
    EXPECT_FALSE(Shown(manager, "Content/CustomerStar/No"));
}

TEST_F(ChallengeManagerTest, ALevelIsLostOnceWhateverEndsItSecond) {
    GameChallengeAimManager* manager = MakeWindow(CounterRow(43, 5));
    StepSeconds(1.0f);
    manager->OnClick();
    // Loses the level through the departure of a customer and not through the challenge, so it is
    // the customer star that gets marked, again after a delay that 65 frames cover.
    hub->CheckEndGameWhenCustomerLeave();
    Step(65);
    ASSERT_TRUE(manager->IsFailure);
    EXPECT_TRUE(Shown(manager, "Content/CustomerStar/No"));
    // The level is already lost, so this second ending with another reason must not add its own
    // mark.
    manager->EndGameImmediately(GameChallengeAimManager::Aim_Failure_Kind);
    EXPECT_FALSE(Shown(manager, "Content/AimStar/No"));
    // The failure buttons act only once the panel has popped in, on unscaled time.
    EXPECT_TRUE(manager->moveFlag);
    StepSeconds(0.3f);
    EXPECT_FALSE(manager->moveFlag);
    EXPECT_TRUE(Shown(manager, "Content/Failure"));
}

TEST_F(ChallengeManagerTest, TheCustomerStarRowIsHiddenForTheNoLeavingChallenge) {
    // The layout is in place as soon as MakeWindow returns, so no step or click is needed before
    // the checks. With the customer row hidden, the aim star has a position of its own.
    GameChallengeAimManager* manager = MakeWindow(CounterRow(48, 1));
    EXPECT_FALSE(Shown(manager, "Content/CustomerStar"));
    EXPECT_EQ(manager->sceneObject()->Find("Content/AimStar")->transform().localPosition(), engine::Vec3(-130, -310, 0));
}

TEST_F(ChallengeManagerTest, TheChallengeStarOfAFailureCounterLightsOnlyAtTheEndBelowItsNumber) {
    GameChallengeAimManager* manager = MakeWindow(CounterRow(42, 2));
    StepSeconds(1.0f);
    manager->OnClick();
    hub->EnterChallengeAim(42);
    // One count is below the number of 2, but a later customer could still reach it, so the star
    // is not earned while the level runs.
    EXPECT_FALSE(manager->CheckFinish());
    // With a total of one customer, a single entry and departure make the level ready to end, and
    // the count of 1 below 2 now earns the star.
    aims->SetTotalCount(1);
    Enter("a");
    Leave("a");
    EXPECT_TRUE(manager->CheckFinish());
    ASSERT_NE(manager->GetChallengeAimTip(), nullptr);
    EXPECT_TRUE(manager->GetChallengeAimTip()->IsSuccessShown()) << "the tip celebrates when the level is ready to end";
}

TEST_F(ChallengeManagerTest, ATimerChallengeFailsWhenASpotsCountdownRunsOut) {
    GameChallengeAimManager* manager = MakeWindow(TimerRow(46, 10));
    StepSeconds(1.0f);
    manager->OnClick();
    hub->EnterChallengeAimTimer(46, "SeatArea_1");
    StepSeconds(9.5f);
    EXPECT_FALSE(manager->IsFailure);
    hub->ExitChallengeAimTimer(46, "SeatArea_1");
    // Without the exit the countdown would have ended 0.5 s into this step. That nothing fails
    // shows that the exit removed it.
    StepSeconds(2.0f);
    EXPECT_FALSE(manager->IsFailure);
    hub->EnterChallengeAimTimer(46, "SeatArea_2");
    // The new spot starts with its own full 10 s and inherits nothing from the first. The margin
    // of 0.2 s also shows that a timer failure does not wait the extra second of a counter
    // failure.
    StepSeconds(10.2f);
    EXPECT_TRUE(manager->IsFailure);
}

}  // namespace
