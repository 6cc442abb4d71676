// The scenery of a day played by the scripted player: the bell by the door rings when the player
// taps it on the screen, and the chefs' dishes are still dragged from under the kitchen clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "levelplay/events/event_level_fixture.h"
#include "player/game_player.h"

namespace {

std::string Playing(const engine::SceneObject* obj) {
    auto* skeleton = obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
    return skeleton ? skeleton->CurrentAnimationName() : "<no skeleton>";
}

class SceneryE2E : public event_test::EventLevelFixture {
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
    std::unique_ptr<bistro_player::GamePlayer> player_;
};

TEST_F(SceneryE2E, TheDoorBellRingsWhenTappedAndTheDayIsStillServedUnderTheClock) {
    EnterEventLevel(1, 6);  // decoration grade 1: the bell hangs by the door
    bistro_player::LevelPlayer& player = player_->level;
    engine::SceneObject* bell = Hub()->sceneObjectView->FindDeep("DoorBell");
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(Playing(bell->Find("Animator")), "");
    ASSERT_TRUE(player.RingDoorBell()) << "the bell is on the screen where a tap reaches it";
    EXPECT_EQ(Playing(bell->Find("Animator")), "Play");
    // A few minutes of cooking and serving, with three chefs under the clock.
    player.PlayLevel(60);
    EXPECT_GT(player.tally.served, 3) << Describe();
}

}  // namespace
