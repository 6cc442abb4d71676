// The parade of our levels: on a listed wave the bunny girl crosses the street from its right end
// at the row's speed and is gone past its left end; each tap slows her for a second; the third tap
// owes one fever stage at closing and ends the parade for the level; every listed wave sends her
// from her start; a pause holds her.
#include "big_event_fixture.h"
#include "engine/time/time.h"
#include "levelplay/events/event_parade_manager.h"
#include "levelplay/fever/fever_input_data.h"

namespace {

using bistro::EventParadeManager;

class ParadeTest : public event_test::BigEventFixture {
protected:
    void SetUp() override {
        BigEventFixture::SetUp();
        EnterEventLevel(2, 3, false, OnlyByHand());  // speed 3.5
        ASSERT_NE(Parade(), nullptr);
    }
    EventParadeManager* Parade() { return Big<EventParadeManager>(); }
    engine::SceneObject* Girl() { return Parade()->bunnyGirlObj.get(); }
    float X() { return Girl()->transform().position().x; }
    bool TapGirl() {
        const bool tapped = TapOn(Girl()->Find("Button"));
        Step();
        return tapped;
    }
};

TEST_F(ParadeTest, SheCrossesAtTheRowsSpeedAndIsGonePastTheStreetsEnd) {
    EXPECT_FALSE(Girl()->activeSelf());
    ListedWave();
    ASSERT_TRUE(Girl()->activeSelf());
    EXPECT_FLOAT_EQ(X(), 35);
    StepSeconds(2);
    EXPECT_NEAR(X(), 35 - 3.5f * 2, 0.1f);
    StepSeconds(9);
    EXPECT_TRUE(Girl()->activeSelf()) << "x " << X();
    StepSeconds(0.3f);
    EXPECT_FALSE(Girl()->activeSelf()) << "past x -4";
    EXPECT_FALSE(Hub()->isFerverOnGameEnd);
}

TEST_F(ParadeTest, ATapSlowsHerForASecond) {
    ListedWave();
    StepSeconds(1);
    ASSERT_TRUE(TapGirl());
    EXPECT_EQ(Parade()->rabbitState, bistro::RabbitState::Hit);
    const float tappedAt = X();
    StepSeconds(0.9f);
    const float slow = tappedAt - X();
    EXPECT_GT(slow, 0) << "she still moves on, slowly";
    EXPECT_LT(slow, 3.5f * 0.9f * 0.5f);
    StepSeconds(0.2f);
    EXPECT_EQ(Parade()->rabbitState, bistro::RabbitState::Moving);
}

TEST_F(ParadeTest, TheThirdTapOwesOneFeverAndEndsTheParade) {
    ListedWave();
    for (int tap = 1; tap <= 2; ++tap) {
        ASSERT_TRUE(TapGirl());
        StepSeconds(0.3f);
    }
    EXPECT_FALSE(Hub()->isFerverOnGameEnd);
    ASSERT_TRUE(TapGirl());
    EXPECT_TRUE(Hub()->isFerverOnGameEnd);
    auto data = std::dynamic_pointer_cast<const bistro::FeverInputData>(Hub()->isFerverOnGameEnddata);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Angle_Type, bistro::FeverInputData::Parade_Type);
    StepSeconds(1.2f);
    TapGirl();
    EXPECT_EQ(Parade()->hitCount, 3) << "a fourth tap does nothing";
    StepSeconds(15);
    EXPECT_FALSE(Girl()->activeSelf());
    ListedWave();
    EXPECT_FALSE(Girl()->activeSelf()) << "she does not come again";
}

TEST_F(ParadeTest, EveryListedWaveSendsHerFromHerStartAndAPauseHoldsHer) {
    ListedWave();
    StepSeconds(3);
    ListedWave();
    EXPECT_FLOAT_EQ(X(), 35);
    StepSeconds(1);
    const float at = X();
    Hub()->PauseGame();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(X(), at);
    Hub()->ResumeGame();
    StepSeconds(0.5f);
    EXPECT_LT(X(), at);
}

}  // namespace
