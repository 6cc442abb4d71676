// The mice of our levels: a mouse beside a table every interval, on the fixed step (still while
// paused), ducking after its time; a tap catches it and counts the mouse aim (or the double mice's)
// and the challenge; the counter over it; nothing new once the level is ready to end.
#include <set>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/sprite_renderer.h"
#include "event_level_fixture.h"
#include "levelplay/aims/chanllenge_aim.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/events/event_double_mouse_manager.h"
#include "levelplay/events/event_mouse_manager.h"

namespace {

using bistro::EventDoubleMouseManager;
using bistro::EventMouseManager;
using bistro::GameAimTipConstant;

// Plays whole levels on the stepped clock and reads the outcome from the mouse manager's public
// state, the figure's animation name and the aim counters. The usual path is to enter a level,
// wait until a mouse is up, tap its button, step once so the catch takes effect, then compare
// counts. The helpers look the manager and the mouse up afresh on each call, so they follow a
// mouse that has gone or been replaced. A level must be entered before them, since some use the
// manager without a null check. Several tests feed in an event row or edit the seat list to reach
// cases the ordinary days don't give.
class MiceTest : public event_test::EventLevelFixture {
protected:
    EventMouseManager* Mice() { return Manager<EventMouseManager>(); }
    // Null means either that no mouse is up or that the level has no mouse manager.
    engine::SceneObject* MouseUp() { return Mice() ? Mice()->mouse.get() : nullptr; }
    bool WaitForMouse(float seconds) {
        return StepUntil([this] { return MouseUp() != nullptr; }, seconds);
    }
    engine::SkeletonAnimation* Figure() { return MouseUp() ? MouseUp()->GetComponent<engine::SkeletonAnimation>() : nullptr; }
    // True says only that the tap landed, not that a mouse was caught: tapping an already caught
    // mouse also returns true, so callers check the count.
    bool TapMouse() { return MouseUp() && TapOn(MouseUp()->Find("Button")); }
    // The seat whose place a mouse stands at.
    int SeatOf(engine::SceneObject* mouse) {
        // Runs the placing rule over each seat and looks for the one that gives this spot. The
        // result is an index from 0 into posList, while SeatPosition counts from 1; -1 means no
        // seat matches.
        const engine::Vec3 at = mouse->transform().position();
        for (size_t i = 0; i < Mice()->posList.size(); ++i) {
            const engine::Vec3 p = EventMouseManager::MousePosition(Mice()->posList[i]);
            if (std::abs(p.x - at.x) < 1e-4f && std::abs(p.y - at.y) < 1e-4f) return static_cast<int>(i);
        }
        return -1;
    }
    // Taps the challenge panel's start once it has popped in.
    void StartChallenge() {
        bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
        ASSERT_NE(challenge, nullptr);
        // The button is tapped only when the panel has stopped moving. A failed assertion here
        // leaves this helper but not the calling test.
        ASSERT_TRUE(StepUntil([challenge] { return !challenge->moveFlag; }, 3));
        ASSERT_TRUE(TapOn(challenge->sceneObject()->Find("Content/StartBtn/Button")));
        Step();
        // A time scale of 1 confirms that game time runs, without which the waits for mice that
        // follow would be pointless.
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
};

TEST_F(MiceTest, AMouseComesUpBesideASeatAfterTheIntervalAndDucksAwayAfterItsTime) {
    EnterEventLevel(1, 6);  // mice every 10 s, up for 4 s
    ASSERT_NE(Mice(), nullptr);
    EXPECT_EQ(Manager<EventDoubleMouseManager>(), nullptr);
    EXPECT_TRUE(Mice()->isEnter);
    EXPECT_EQ(Mice()->posList.size(), static_cast<size_t>(Hub()->seatManager->GetSeatCount()));
    EXPECT_EQ(Mice()->posList.front(), SeatPosition(1));

    // 9.8 s and then at most 0.4 s more bracket the 10 s interval from both sides.
    StepSeconds(9.8f);
    EXPECT_EQ(MouseUp(), nullptr) << "not before the interval";
    ASSERT_TRUE(WaitForMouse(0.4f));
    engine::SceneObject* mouse = MouseUp();
    EXPECT_EQ(mouse->name(), "Mouse");
    EXPECT_EQ(mouse->parent(), Mice()->sceneObject());
    EXPECT_GE(SeatOf(mouse), 0) << "beside one of the seats";
    EXPECT_EQ(Figure()->CurrentAnimationName(), "Up");
    ASSERT_TRUE(bistro_player::ScreenOf(mouse->Find("Button")));
    EXPECT_TRUE(bistro_player::OnScreen(app(), *bistro_player::ScreenOf(mouse->Find("Button"))));

    // Counted from the step the mouse came up, 3.9 s is just short of its 4 s and the next 0.2 s
    // takes it past.
    StepSeconds(3.9f);
    EXPECT_NE(Figure()->CurrentAnimationName(), "Down");
    StepSeconds(0.2f);
    EXPECT_EQ(Figure()->CurrentAnimationName(), "Down");
    EXPECT_TRUE(Mice()->isHiding);
    EXPECT_FALSE(TapMouse() && Mice()->catchMouseCount > 0) << "a ducking mouse cannot be caught";
    StepSeconds(0.5f);
    EXPECT_EQ(MouseUp(), nullptr) << "gone 0.44 s after ducking";
    EXPECT_EQ(Mice()->catchMouseCount, 0);
    EXPECT_EQ(AimCount(GameAimTipConstant::Mouse_Type), 0);
}

TEST_F(MiceTest, APausedLevelHoldsTheMiceClocks) {
    EnterEventLevel(1, 6);
    StepSeconds(9);
    Hub()->PauseGame();
    // 9 s played plus these 5 would pass the 10 s interval if paused time counted. About 1 s is
    // still owed after resuming, hence the 1.2 s wait.
    StepSeconds(5);
    EXPECT_EQ(MouseUp(), nullptr) << "paused time does not count";
    Hub()->ResumeGame();
    ASSERT_TRUE(WaitForMouse(1.2f));
    Hub()->PauseGame();
    // Far longer than the 4 s a mouse stays up, so a running clock would have sent it down.
    StepSeconds(10);
    EXPECT_NE(MouseUp(), nullptr) << "a mouse up stays up while paused";
    EXPECT_FALSE(Mice()->isHiding);
    Hub()->ResumeGame();
}

TEST_F(MiceTest, ATapCatchesTheMouseCountsTheAimAndShowsTheCatchCount) {
    EnterEventLevel(1, 6);  // its aim: three mice
    ASSERT_TRUE(WaitForMouse(11));
    ASSERT_TRUE(TapMouse());
    Step();
    EXPECT_EQ(Mice()->catchMouseCount, 1);
    EXPECT_TRUE(Mice()->isCatching);
    EXPECT_EQ(Figure()->CurrentAnimationName(), "Hit");
    EXPECT_EQ(AimCount(GameAimTipConstant::Mouse_Type), 1);
    EXPECT_EQ(AimCount(GameAimTipConstant::Double_Mouse_Type), 0);
    engine::SceneObject* word = MouseUp()->Find("ComboWord");
    ASSERT_TRUE(word->activeSelf());
    EXPECT_EQ(word->Find("Num_1")->GetComponent<engine::SpriteRenderer>()->sprite, Mice()->catchMouseNumSprite[1]);
    // With a single digit the first picture carries it and the second is emptied.
    EXPECT_EQ(word->Find("Num_2")->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    StepSeconds(0.15f);
    EXPECT_NEAR(word->transform().localPosition().y, 0.7f, 1e-3f) << "the counter rises";
    EXPECT_NEAR(word->Find("Main")->GetComponent<engine::SpriteRenderer>()->color.a, 1, 1e-3f);

    ASSERT_TRUE(TapMouse());
    Step();
    EXPECT_EQ(Mice()->catchMouseCount, 1) << "a caught mouse is caught once";
    StepSeconds(1.0f);
    EXPECT_EQ(MouseUp(), nullptr) << "gone 1.2 s after the catch";
    // The next comes a whole interval later.
    StepSeconds(9.5f);
    // The interval runs from the mouse's leaving, not from the catch: 9.5 s on top of the second
    // or so spent since the catch would already exceed 10 s.
    EXPECT_EQ(MouseUp(), nullptr);
    ASSERT_TRUE(WaitForMouse(1));
}

TEST_F(MiceTest, TheCatchCountShowsItsLastTwoDigits) {
    EnterEventLevel(1, 6);
    EventMouseManager* mice = Mice();
    engine::SceneObject* one = Make("One");
    one->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* two = Make("Two");
    two->AddComponent<engine::SpriteRenderer>();
    struct Case {
        int count, first, second;  // -1: no picture
    };
    // 123 keeps only its remainder by 100, so it shows 2 and 3; 10 shows its zero, while counts
    // below ten leave the second picture empty.
    for (const Case c : {Case{0, 0, -1}, Case{9, 9, -1}, Case{10, 1, 0}, Case{47, 4, 7}, Case{123, 2, 3}}) {
        mice->catchMouseCount = c.count;
        mice->ChangeMouseCount(one, two);
        EXPECT_EQ(one->GetComponent<engine::SpriteRenderer>()->sprite, mice->catchMouseNumSprite[c.first]) << c.count;
        EXPECT_EQ(two->GetComponent<engine::SpriteRenderer>()->sprite,
                  c.second < 0 ? nullptr : mice->catchMouseNumSprite[c.second])
            << c.count;
    }
}

TEST_F(MiceTest, MiceStandBesideTheirSeatByTheSeatsHeight) {
    struct Case {
        engine::Vec2 seat;
        engine::Vec3 mouse;
    };
    // A seat at height 8 puts the mouse 7 right and 3.1 up; seats at 8.5 and 19 put it 0.5 right
    // and 3 down. The rule therefore changes somewhere between 8 and 8.5.
    for (const Case c : {Case{{10, 8}, {17, 11.1f, 0}}, Case{{10, 8.5f}, {10.5f, 5.5f, 0}}, Case{{3, 19}, {3.5f, 16, 0}}}) {
        const engine::Vec3 at = EventMouseManager::MousePosition(c.seat);
        EXPECT_NEAR(at.x, c.mouse.x, 1e-4f);
        EXPECT_NEAR(at.y, c.mouse.y, 1e-4f);
    }
}

TEST_F(MiceTest, TwoMiceInARowNeverComeUpAtTheSameSeat) {
    auto row = std::make_shared<bistro::MouseEventData>();
    row->type = bistro::SmallEventType::Mouse;
    row->intervalTime = 0.1f;
    row->durationTime = 0;  // ducking in the step it came up
    EnterEventLevel(1, 6, false, WithRow(row));
    // With a single seat a repeat could not be avoided, so the rule needs at least two.
    ASSERT_GE(Mice()->posList.size(), 2u);
    std::vector<int> seats;
    std::set<int> seen;
    // The cap of 1800 steps ends the loop even if too few mice come; the size check after it then
    // reports that.
    for (int i = 0; i < 60 * 30 && seats.size() < 40; ++i) {
        engine::SceneObject* before = MouseUp();
        Step();
        // A new appearance is recognised by the object differing from the one before the step.
        if (MouseUp() && MouseUp() != before) {
            EXPECT_TRUE(Mice()->isHiding) << "with no time up it ducks at once";
            seats.push_back(SeatOf(MouseUp()));
            seen.insert(seats.back());
        }
    }
    ASSERT_GE(seats.size(), 40u);
    for (size_t i = 1; i < seats.size(); ++i) EXPECT_NE(seats[i], seats[i - 1]) << "appearance " << i;
    EXPECT_EQ(seen.size(), Mice()->posList.size()) << "every seat gets its turn";
}

TEST_F(MiceTest, ASingleSeatServesEveryMouseAndNoSeatShowsNone) {
    auto row = std::make_shared<bistro::MouseEventData>();
    row->type = bistro::SmallEventType::Mouse;
    row->intervalTime = 0.2f;
    row->durationTime = 0.1f;
    EnterEventLevel(1, 6, false, WithRow(row));
    // Cut down before the first mouse is due, so each appearance has just this seat to choose
    // from.
    Mice()->posList.resize(1);
    int shown = 0;
    for (int i = 0; i < 60 * 5; ++i) {
        engine::SceneObject* before = MouseUp();
        Step();
        if (MouseUp() && MouseUp() != before) {
            ++shown;
            EXPECT_EQ(SeatOf(MouseUp()), 0);
        }
    }
    // One round takes about 0.2 s of waiting, 0.1 s up and 0.44 s ducking, 0.74 s in all, which
    // leaves room for six in 5 s.
    EXPECT_GE(shown, 5) << "one seat serves again and again";
    StepSeconds(1);
    Mice()->posList.clear();
    // Long enough for a mouse still up when the list was emptied to leave, so finding none means
    // no new one came.
    StepSeconds(2);
    EXPECT_EQ(MouseUp(), nullptr);
    EXPECT_FALSE(Mice()->isMouseAppeared);
}

TEST_F(MiceTest, NoNewMouseComesOnceTheLevelIsReadyToEnd) {
    EnterEventLevel(1, 6);
    ASSERT_TRUE(WaitForMouse(11));
    MarkReadyToEnd();
    ASSERT_TRUE(TapMouse()) << "the mouse up still plays out";
    Step();
    EXPECT_EQ(Mice()->catchMouseCount, 1);
    // Outlasts both the caught mouse's exit and a full 10 s interval.
    StepSeconds(15);
    EXPECT_EQ(MouseUp(), nullptr);
    // And a start asked for then enters nothing.
    Mice()->isEnter = false;
    // Entering the level had set the flag, so it is cleared first; only then does finding it false
    // show that the start was refused.
    Mice()->StartEvent();
    EXPECT_FALSE(Mice()->isEnter);
}

TEST_F(MiceTest, DoubleMiceWearTheirTwoSkinsInTurnAndCountTheirOwnAim) {
    EnterEventLevel(3, 1);  // double mice every 8 s; aim: four of them
    ASSERT_NE(Manager<EventDoubleMouseManager>(), nullptr);
    std::vector<std::string> skins;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(WaitForMouse(9)) << "mouse " << k;
        skins.push_back(Figure()->skinName());
        // Only the second mouse is caught; the others duck by themselves, which shows that the
        // skins alternate whether or not a mouse was caught.
        if (k == 1) {
            ASSERT_TRUE(TapMouse());
            Step();
        }
        // Without waiting for it to go, the next WaitForMouse would find the same mouse again.
        ASSERT_TRUE(StepUntil([this] { return MouseUp() == nullptr; }, 5));
    }
    EXPECT_EQ(skins, (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(AimCount(GameAimTipConstant::Double_Mouse_Type), 1);
    EXPECT_EQ(AimCount(GameAimTipConstant::Mouse_Type), 0);
}

TEST_F(MiceTest, CaughtMiceCountForTheirChallenge) {
    struct Case {
        int month, day;
        bool activity;
        int challenge;
    };
    for (const Case c : {Case{2, 4, false, GameAimTipConstant::Challenge_Mouse},
                         Case{3, 12, false, GameAimTipConstant::Challenge_Double_Mouse}}) {
        EnterEventLevel(c.month, c.day, c.activity);
        StartChallenge();
        // The cast gives null if the challenge uses another kind of model. It is fetched anew for
        // each level, after its own start.
        auto* model = dynamic_cast<bistro::CounterChanllengeAim*>(Hub()->gameChallengeAimManager->GetChanllengeAimModel());
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->aimType, c.challenge);
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(WaitForMouse(10));
            ASSERT_TRUE(TapMouse());
            Step();
            ASSERT_TRUE(StepUntil([this] { return MouseUp() == nullptr; }, 2));
        }
        EXPECT_EQ(model->crtCount, 2) << "level " << c.month << "-" << c.day;
    }
}

}  // namespace
