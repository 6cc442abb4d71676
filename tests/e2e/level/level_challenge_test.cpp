// A challenge day of our data (no customer may leave angry): the challenge panel holds the game
// until its start button is tapped; served to the last guest, the level is won and its one
// challenge aim is recorded; a guest left to lose patience ends it at once as lost, saving nothing.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "framework/ui/string_table.h"
#include "level_fixture.h"
#include "levelplay/aims/game_challenge_aim_manager.h"

namespace {

using level_e2e::LevelFixture;

class LevelChallengeE2E : public LevelFixture {
protected:
    // Taps the panel's start button once it has popped in.
    void TapStart() {
        bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
        ASSERT_NE(challenge, nullptr) << "a challenge day makes its challenge panel";
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the panel holds the game";
        for (int i = 0; i < 120 && challenge->moveFlag; ++i) Step();
        engine::SceneObject* start = challenge->sceneObject()->Find("Content/StartBtn/Button");
        ASSERT_NE(start, nullptr);
        std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(start);
        ASSERT_TRUE(at.has_value());
        Tap(*at);
        Step();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
};

TEST_F(LevelChallengeE2E, ServedToTheLastGuestTheChallengeIsWonAndItsAimRecorded) {
    EnterLevel(9);
    Step();
    TapStart();
    ASSERT_TRUE(PlayUntilSaved(400)) << Describe();
    bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
    EXPECT_FALSE(challenge->IsFailure);
    EXPECT_TRUE(challenge->CheckFinish());
    const auto info = Pass().GetPlayerPassInfo("pass_1_9");
    EXPECT_EQ(info->times, 1);
    EXPECT_TRUE(info->IsFinished(48));
}

TEST_F(LevelChallengeE2E, AGuestLeftWithoutFoodLosesTheLevelAndNothingIsSaved) {
    const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
    EnterLevel(9);
    Step();
    TapStart();
    bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
    // Nobody is served: the first guest to run out of patience ends the level.
    for (int i = 0; i < 200 * 60 && !challenge->IsFailure; ++i) Step();
    ASSERT_TRUE(challenge->IsFailure);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the failure panel holds the game";
    StepSeconds(1.0f);
    EXPECT_FALSE(Hub()->gameOverManager->IsSaved());
    EXPECT_EQ(Pass().GetPlayerPassInfo("pass_1_9")->times, 0);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore);
    EXPECT_EQ(Core().GetFailureCount(), 1);
}

TEST_F(LevelChallengeE2E, EveryWordOnThePanelShowsItsText) {
    EnterLevel(9);
    Step();
    bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
    ASSERT_NE(challenge, nullptr);
    // Hidden rows too: another challenge shows the "no customer leaves angry" row this day hides.
    int labels = 0;
    for (bistro::StringTable* label : challenge->sceneObject()->GetComponentsInChildren<bistro::StringTable>(true)) {
        const auto* text = label->sceneObject()->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr) << label->stringID;
        EXPECT_FALSE(text->text.empty()) << label->sceneObject()->name() << " (text \"" << label->stringID << "\") is blank";
        ++labels;
    }
    EXPECT_GT(labels, 0);
}

}  // namespace
