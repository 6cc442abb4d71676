// The save of a won level and the way back to the hub, on the game's own tables and player data:
// gold, plays, stars, the failure count, the next level, the activity levels and the fixed unlocks.
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "level/hub/event_center.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/results/game_over_manager.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameManager;
using bistro::GameOverManager;
using bistro::LevelType;
using bistro::PlayerPassData;

// Runs the real game start without a screen, then saves or leaves one level and reads the outcome
// back from the player data. A test calls PlayLevel first, since it fills the level and manager
// pointers the other steps use, then ReachStartAims if the level is to earn a star, and last
// SaveEndPassData or EndPass.
class GameOverManagerTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
        // The player data may appear only some frames after the scene loads. The limit of 600
        // frames turns a start that never finishes into a failed assert instead of an endless
        // loop.
        for (int i = 0; i < 600 && !(GameManager::instance && Core().GetPlayerPassData()); ++i) Step();
        ASSERT_NE(Core().GetPlayerPassData(), nullptr);
    }

    GameManager& Core() { return *GameManager::instance; }
    PlayerPassData& Pass() { return *Core().GetPlayerPassData(); }
    int Gold() { return Core().GetPlayerMoneyData()->GetGoldCount(); }

    // A level's hub with its counters and results manager; the level is the player's choice.
    void PlayLevel(int day, LevelType type = LevelType::Basic, int month = 1) {
        // PlayLevel(2) gives "pass_1_2"; any type other than Basic gives "activity_1_2" for the
        // same day.
        const std::string prefix = type == LevelType::Basic ? "pass_" : "activity_";
        refId = prefix + std::to_string(month) + "_" + std::to_string(day);
        // Opening the level here lets a test pick day 15 without winning the days before it.
        if (!Pass().IsOpenPassLevel(refId)) Pass().AddPassLevelRefId(refId);
        Pass().SetSelectPassData(type, month, day);
        level = Pass().GetSelectPassLevelData();
        ASSERT_NE(level, nullptr) << refId;
        app().BeginBuild();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        tips = Make("GameAimTipManager")->AddComponent<bistro::GameAimTipManager>();
        over = Make("GameOverManager")->AddComponent<GameOverManager>();
        // The hub is wired before EndBuild, so both managers can be reached through it by the
        // first Step.
        hub->gameAimTipManager = tips;
        hub->gameOverManager = over;
        app().EndBuild();
        Step();
        tips->SetAimTipData(level->aimTipData);
    }

    // Every start aim of the level reached.
    void ReachStartAims() {
        // Each start aim's counter is set to exactly its required number; rows of other kinds fail
        // the cast and are skipped. It needs the level and tips set by PlayLevel.
        for (const auto& row : level->aimTipData->GetAllAimDataList())
            if (auto* start = dynamic_cast<const bistro::StartAimData*>(row.get()))
                tips->playerAimTimes[start->aimType] = start->number;
    }

    std::string refId;
    bistro::PassLevelDataPtr level;
    // These three stay null until PlayLevel adds the components to scene objects; the fixture
    // never deletes them.
    bistro::EventCenter* hub = nullptr;
    bistro::GameAimTipManager* tips = nullptr;
    GameOverManager* over = nullptr;
};

TEST_F(GameOverManagerTest, TheNewestLevelWonWithAStarOpensTheNextAndCountsOnePlay) {
    PlayLevel(2);
    // Raising the count first makes the zero checked below prove a reset, not an untouched value.
    Core().AddFailureCount();
    ReachStartAims();
    over->SaveEndPassData();
    EXPECT_TRUE(over->isOpenNextLevel);
    EXPECT_TRUE(Pass().IsOpenPassLevel("pass_1_3"));
    EXPECT_EQ(Core().NextPlayLevelID(), "pass_1_3");
    EXPECT_EQ(Pass().GetPlayerPassInfo(refId)->times, 1);
    EXPECT_GT(Pass().GetPlayerPassInfo(refId)->GetFinishAimTypeCount(), 0);
    EXPECT_EQ(Core().GetFailureCount(), 0);
    // A second save of the same level changes nothing.
    over->SaveEndPassData();
    EXPECT_EQ(Pass().GetPlayerPassInfo(refId)->times, 1);
}

TEST_F(GameOverManagerTest, WithoutAStarNothingOpensAndTheFailureCountGrows) {
    PlayLevel(2);
    // No aim counter was set, so the level ends without a star, yet the play is still counted.
    over->SaveEndPassData();
    EXPECT_FALSE(over->isOpenNextLevel);
    EXPECT_FALSE(Pass().IsOpenPassLevel("pass_1_3"));
    EXPECT_EQ(Core().GetFailureCount(), 1);
    EXPECT_EQ(Pass().GetPlayerPassInfo(refId)->times, 1);
}

TEST_F(GameOverManagerTest, TheLastBasicDayOfTheFirstMonthWonWithAStarOpensTheActivityLevelsOnce) {
    PlayLevel(15);
    ReachStartAims();
    over->SaveEndPassData();
    EXPECT_TRUE(Pass().IsOpenPassLevel(GameOverManager::First_Activity_Level));
    EXPECT_TRUE(Pass().IsNeedLockActiveAnimation());
}

// This differs from the test above only in leaving out ReachStartAims, which isolates the star as
// the condition.
TEST_F(GameOverManagerTest, TheLastBasicDayWonWithoutAStarKeepsTheActivityLevelsClosed) {
    PlayLevel(15);
    over->SaveEndPassData();
    EXPECT_FALSE(Pass().IsOpenPassLevel(GameOverManager::First_Activity_Level));
}

TEST_F(GameOverManagerTest, AFixedUnlockGivenOnceChangesNothingTheSecondTime) {
    bistro::PlayerChefData* chefs = Core().GetPlayerChefData();
    // The chef must start locked, or the check after the first call would prove nothing.
    ASSERT_FALSE(chefs->IsUnlockChef("chef_4"));
    GameOverManager::UnlockByLevelCode(10113);
    EXPECT_TRUE(chefs->IsUnlockChef("chef_4"));
    EXPECT_EQ(Core().NewFunctionRefId(), "chef_4");
    // With the id cleared, a second announcement of "chef_4" would show up in the last check.
    Core().SetNewFunctionRefId("");
    // Comparing the size catches a second entry for the same chef, which IsUnlockChef alone would
    // not reveal.
    const auto count = chefs->GetAllPlayerChefInfo().size();
    GameOverManager::UnlockByLevelCode(10113);
    EXPECT_EQ(chefs->GetAllPlayerChefInfo().size(), count);
    EXPECT_EQ(Core().NewFunctionRefId(), "");
}

TEST_F(GameOverManagerTest, LeavingThroughThePauseWindowSavesNothingAndReturnsToThisLevelsMonth) {
    PlayLevel(2);
    // Gold is read after the level is set up, so the comparison covers only what EndPass does.
    const int gold = Gold();
    over->EndPass();
    Step(3);
    // The next level stays "pass_1_2" itself, whereas a save with a star moves it on to
    // "pass_1_3".
    EXPECT_EQ(Core().NextPlayLevelID(), refId);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Pass().GetPlayerPassInfo(refId)->times, 0);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
}

TEST_F(GameOverManagerTest, TheLastDayOfEachMonthReachesItsAchievement) {
    EXPECT_EQ(GameOverManager::LastDayAchievement(10115), "achievement_1");
    EXPECT_EQ(GameOverManager::LastDayAchievement(10415), "achievement_4");
    EXPECT_EQ(GameOverManager::LastDayAchievement(20115), "achievement_8");
    // The code just below 10115 yields no achievement, so a neighbouring level does not count as
    // the last day.
    EXPECT_EQ(GameOverManager::LastDayAchievement(10114), "");
}

}  // namespace
