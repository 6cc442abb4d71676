// The cola game of our levels: on a listed wave the seller walks to her stop, where the level
// pauses (a counted hold) and the game runs its turns from the cola table on a 4 s beat on real
// time; a tap stops the runners, who vanish 0.5 s later; after the last turn the seller walks off
// and the level runs again. A start while the game is open does nothing.
#include <cmath>

#include "big_event_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/time/time.h"
#include "levelplay/events/cola/event_cola.h"
#include "levelplay/events/cola/event_cola_constant.h"
#include "levelplay/events/cola/event_cola_manager.h"
#include "levelplay/events/cola/event_cola_window.h"

namespace {

using bistro::EventColaConstant;
using bistro::EventColaManager;
using bistro::EventColaWindow;

class ColaTest : public event_test::BigEventFixture {
protected:
    void SetUp() override {
        BigEventFixture::SetUp();
        EnterEventLevel(2, 8, false, OnlyByHand());
        ASSERT_NE(Cola(), nullptr);
        ASSERT_NE(Window(), nullptr);
    }
    EventColaManager* Cola() { return Big<EventColaManager>(); }
    EventColaWindow* Window() { return Cola()->eventColaWindow.get(); }
    engine::SkeletonAnimation* Sign() { return Window()->colaEventObj->GetComponent<engine::SkeletonAnimation>(); }
    bistro::EventCola* Seller() { return Cola()->colaObj->GetComponent<bistro::EventCola>(); }
    bool WaitForGame() {
        return StepUntil([this] { return Cola()->IsEventShowing(); }, 20);
    }
    bool WaitForTurn() {
        return StepUntil([this] { return Window()->CanTap(); }, 6);
    }
    bool TapWindow() { return TapOn(Window()->sceneObject()->Find("TapArea")); }
};

TEST_F(ColaTest, TheSellerWalksToHerStopWhereTheLevelPausesForTheGame) {
    ListedWave();
    EXPECT_TRUE(Seller()->sceneObject()->activeSelf());
    EXPECT_FALSE(Window()->sceneObject()->activeSelf());
    ASSERT_TRUE(WaitForGame());
    EXPECT_NEAR(Seller()->transform().position().x, Cola()->GetWayPointsLocalPosition(1).x, 1e-3f);
    EXPECT_TRUE(Window()->sceneObject()->activeSelf());
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    ListedWave();
    EXPECT_EQ(Seller()->GetMyState(), EventColaConstant::State_Play_Game) << "a start while the game is open does nothing";
}

TEST_F(ColaTest, TheGamePlaysOneTurnPerTableRowThenTheLevelRunsAgain) {
    ListedWave();
    ASSERT_TRUE(WaitForGame());
    ASSERT_EQ(Window()->maxTimes, 3);
    EXPECT_TRUE(Sign()->enabled()) << "the sign shows over the game";
    for (int turn = 1; turn <= 3; ++turn) {
        ASSERT_TRUE(WaitForTurn()) << "turn " << turn;
        EXPECT_EQ(Window()->times, turn);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        // The runners meet without a tap; the next turn waits for the next beat.
        ASSERT_TRUE(StepUntil([this] { return !Window()->isShowing; }, 4));
    }
    EXPECT_FALSE(Cola()->IsEventShowing());
    EXPECT_FALSE(Window()->sceneObject()->activeSelf());
    EXPECT_FALSE(Sign()->enabled()) << "the sign goes with the window";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Seller()->GetMyState(), EventColaConstant::State_Leave) << "she walks off";
}

TEST_F(ColaTest, ATapStopsTheRunnersWhoVanishHalfASecondLater) {
    ListedWave();
    ASSERT_TRUE(WaitForGame());
    ASSERT_TRUE(WaitForTurn());
    StepSeconds(1);
    engine::SceneObject* left = Window()->leftObj.get();
    ASSERT_TRUE(TapWindow());
    Step();
    ASSERT_EQ(Window()->tapDistances.size(), 1u);
    const float at = left->transform().position().x;
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(left->transform().position().x, at) << "stopped where they were";
    EXPECT_TRUE(left->activeSelf());
    StepSeconds(0.3f);
    EXPECT_FALSE(left->activeSelf()) << "back in the pool";
    EXPECT_TRUE(Window()->isShowing) << "the turn ends at its check, 2 s later";
    TapWindow();
    Step();
    EXPECT_EQ(Window()->tapDistances.size(), 1u) << "a tap without runners does nothing";
    StepSeconds(2.1f);
    EXPECT_FALSE(Window()->isShowing);
    EXPECT_EQ(Window()->times, 1);
}

TEST_F(ColaTest, ClosingTheGameReleasesOnlyItsOwnHold) {
    ListedWave();
    ASSERT_TRUE(WaitForGame());
    Hub()->PauseGame();  // the player's pause window, say
    ASSERT_TRUE(StepUntil([this] { return !Cola()->IsEventShowing(); }, 20));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    Hub()->ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
