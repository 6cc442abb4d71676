// The take-out boy of our levels: he walks in on a listed wave, waits with an order and his own
// patience (red and shaking from 25 s, gone angry at 37 s), one boy at a time with the starts owed
// meanwhile replayed when he has left, and no drops on him during the fever stage, after which his
// patience starts afresh.
#include "big_event_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/image.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/events/event_take_out_manager.h"
#include "levelplay/takeout/take_out_boy.h"

namespace {

using bistro::EventTakeOutManager;
using bistro::TakeOutBoy;

// Each test starts on level 1-7 with the boy hidden, and he comes when the test calls
// ListedWave().
class TakeOutTest : public event_test::BigEventFixture {
protected:
    void SetUp() override {
        BigEventFixture::SetUp();
        EnterEventLevel(1, 7, false, OnlyByHand());  // two dishes
        ASSERT_NE(Manager(), nullptr);
    }
    EventTakeOutManager* Manager() { return Big<EventTakeOutManager>(); }
    TakeOutBoy* Boy() { return Manager()->takeOutBoy.get(); }
    // The default of 4 s leaves room for the walk from x -4 to 6, which takes about 3 s.
    bool WaitUntilWaiting(float seconds = 4) {
        return StepUntil([this] { return Boy()->isEntryWaitProcess; }, seconds);
    }
    // His box collider decides whether a dish can be dropped on him, so its enabled state is read
    // here.
    bool Taking() { return Boy()->GetComponent<engine::BoxCollider2D>()->enabled(); }
};

TEST_F(TakeOutTest, OnAListedWaveHeWalksInToHisSpotAndWaitsWithHisOrder) {
    EXPECT_FALSE(Boy()->IsOut()) << "hidden until his wave";
    ListedWave();
    ASSERT_TRUE(Boy()->IsOut());
    EXPECT_NEAR(Boy()->transform().position().x, -4, 0.2f);
    EXPECT_FALSE(Taking()) << "no drops while he walks in";
    StepSeconds(2.9f);
    EXPECT_FALSE(Boy()->isEntryWaitProcess);
    // The walk is bracketed: still under way at 2.9 s, over by 3.2 s at the latest.
    ASSERT_TRUE(WaitUntilWaiting(0.3f));
    EXPECT_NEAR(Boy()->transform().position().x, 6, 1e-3f);
    EXPECT_TRUE(Taking());
    EXPECT_EQ(Boy()->takeOutFoodManager.tempOrderFoodIdList.size(), 2u);
    ASSERT_NE(Boy()->takeOutFoodManager.GetOrderStyle(2), nullptr);
    EXPECT_TRUE(Boy()->takeOutFoodManager.GetOrderStyle(2)->activeSelf()) << "his bubble shows his order";
    EXPECT_TRUE(bistro_player::OnScreen(app(), ScreenOfObj(Boy()->sceneObject())));
}

TEST_F(TakeOutTest, HisBarTurnsRedAt25SecondsAndHeLeavesAngryAt37WithoutCountingTheAim) {
    ListedWave();
    ASSERT_TRUE(WaitUntilWaiting());
    auto* fill = Boy()->sceneObject()->Find("ImpatientTime/Fill Area/Fill")->GetComponent<engine::Image>();
    StepSeconds(24.8f);
    EXPECT_EQ(fill->sprite, Boy()->yellowColor);
    // Patience left is 37 s less the time waited, here 12.2 s. The checks that follow fall at 25.1
    // s for red, 36.9 s for still waiting and 37.1 s for leaving.
    EXPECT_NEAR(Boy()->GetPatienceLeft(), 37 - 24.8f, 0.1f);
    StepSeconds(0.3f);
    EXPECT_EQ(fill->sprite, Boy()->redColor);
    EXPECT_TRUE(Boy()->isEntryWaitProcess);
    StepSeconds(11.8f);
    EXPECT_FALSE(Boy()->IsLeaving());
    StepSeconds(0.2f);
    EXPECT_TRUE(Boy()->IsLeaving()) << "his patience ran out";
    EXPECT_FALSE(Taking());
    StepSeconds(3.1f);
    EXPECT_FALSE(Boy()->IsOut());
    EXPECT_EQ(AimCount(bistro::GameAimTipConstant::TakeOutBoy_Type), 0);
}

TEST_F(TakeOutTest, AListedWaveWhileHeIsOutIsOwedAndPlayedOnceWhenHeHasLeft) {
    ListedWave();
    ASSERT_TRUE(WaitUntilWaiting());
    // The second wave only raises the number of starts owed; it neither moves the boy nor renews
    // his patience.
    ListedWave();
    EXPECT_EQ(Manager()->unShowNum, 1);
    EXPECT_TRUE(Boy()->isEntryWaitProcess) << "the boy out stays as he is";
    // He is sent off by hand to save waiting out the 37 s. After the 3.1 s of leaving, the owed
    // start is used up and unShowNum is back at 0.
    Boy()->AngerWalkWay();
    StepSeconds(3.1f);
    ASSERT_TRUE(Boy()->IsOut()) << "the owed start brings him back at once";
    EXPECT_FALSE(Boy()->IsLeaving());
    EXPECT_EQ(Manager()->unShowNum, 0);
    ASSERT_TRUE(WaitUntilWaiting());
    EXPECT_NEAR(Boy()->GetPatienceLeft(), 37, 0.1f) << "a new visit, a full patience";
}

TEST_F(TakeOutTest, DuringTheFeverHeTakesNothingAndAfterwardsHisPatienceStartsAfresh) {
    ListedWave();
    ASSERT_TRUE(WaitUntilWaiting());
    // Twenty seconds used would leave 17, so the full 37 at the end can only come from a fresh
    // start.
    StepSeconds(20);
    Hub()->gameEventManager->EnterFever();
    EXPECT_FALSE(Taking());
    Hub()->gameEventManager->ExitFever();
    // The drops stay off through the refill of 2 s: checked at 1.9 s, then on again at 2.1 s.
    StepSeconds(1.9f);
    EXPECT_FALSE(Taking()) << "the bar refills for 2 s first";
    StepSeconds(0.2f);
    EXPECT_TRUE(Taking());
    EXPECT_NEAR(Boy()->GetPatienceLeft(), 37, 0.1f);
}

}  // namespace
