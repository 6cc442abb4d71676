// The scripted player through the game's screens: each screen told apart and announced once it has
// settled, a day played from the title back to the hub, the pause window's ways out, a replay, and
// a step that cannot happen reported (with what the screen shows) instead of waited on for ever.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_test_util.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/results/aim_effect.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/results/game_over_window.h"
#include "player/screen.h"
#include "player_fixture.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"

namespace {

using bistro_player::Screen;

class GamePlayerScreens : public player_test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        seen.clear();  // a test may start a second game in the same fixture
        player->onScreen = [&](Screen screen, const std::string& label) {
            seen.emplace_back(screen, label);
            EXPECT_EQ(player->Current(), screen) << label << " is the screen shown when it is announced";
            if (screen == Screen::Results) NoteStars();
        };
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& [screen, label] : seen) out.push_back(label);
        return out;
    }
    // Problems are collected instead of failing the test.
    void CollectProblems() { player->problems.onProblem = nullptr; }
    bistro::PlayerPassData& Pass() { return *Core().GetPlayerPassData(); }

    // The results' aims reached, and of those the ones whose star shows lit, when it is announced.
    void NoteStars() {
        reachedAims = litStars = 0;
        bistro::GameOverManager* over = bistro::EventCenter::instance ? bistro::EventCenter::instance->gameOverManager.get() : nullptr;
        bistro::GameOverWindow* window = over ? over->GetGameOverWindow() : nullptr;
        if (!window) return;
        for (const auto& [id, line] : window->allAimEffectDict) {
            if (!line || !line->aimData || !line->isFinish) continue;
            ++reachedAims;
            litStars += line->IsStarLit();
        }
    }

    std::vector<std::pair<Screen, std::string>> seen;
    int reachedAims = -1, litStars = -1;
};

TEST_F(GamePlayerScreens, TheFirstDayIsPlayedFromTheTitleBackToTheHubAndEachScreenIsAnnouncedOnceSettled) {
    EXPECT_EQ(player->Current(), Screen::Title);
    ASSERT_TRUE(player->StartFromTitle());
    EXPECT_EQ(player->Current(), Screen::Hub);
    ASSERT_TRUE(player->OpenMap());
    EXPECT_EQ(player->Current(), Screen::Map);
    ASSERT_TRUE(player->StartDay(1));
    EXPECT_EQ(player->Current(), Screen::Level);
    ASSERT_TRUE(player->PlayLevel());
    ASSERT_TRUE(player->LeaveResults());
    ASSERT_TRUE(player->ConfirmNotices());
    EXPECT_EQ(player->Current(), Screen::Map) << "the hub reopens the map on the way back";
    EXPECT_EQ(Labels(), (std::vector<std::string>{"title", "hub", "map", "ready 1-1", "loading", "level 1-1",
                                                  "level 1-1 half way", "results 1-1", "notice chef_2", "map"}));
    // The results are pictured with the reached aims' stars lit.
    EXPECT_GT(reachedAims, 0);
    EXPECT_EQ(litStars, reachedAims);
    EXPECT_EQ(player->announcedIds, std::vector<std::string>{"chef_2"});
    ASSERT_EQ(player->announced.size(), 1u);
    EXPECT_FALSE(player->announced[0].empty()) << "the notice's title as its label reads";
    EXPECT_GT(player->level.tally.served, 0);
    EXPECT_EQ(Pass().GetPlayerPassInfo("pass_1_1")->times, 1);
    EXPECT_TRUE(player->problems.empty());
}

// The player's runs collect a frame's draw list only when something reads it; the game must not
// notice: the first day played so, on a fresh game, is the day played with every frame's list.
TEST_F(GamePlayerScreens, TheFirstDayPlaysTheSameWhetherEveryFramesDrawListIsCollectedOrNone) {
    struct Day {
        long frames = 0;
        int32_t frameCount = 0;
        bistro_player::LevelPlayer::Tally tally;
        std::vector<int> served;
        int gold = 0;
        std::vector<std::string> labels;
    };
    auto play = [this](bool onRead) {
        TearDown();
        SetUp();  // a fresh game, on a fresh data folder
        app().CollectDrawListsOnRead(onRead);
        Day day;
        EXPECT_TRUE(player->StartFromTitle() && player->OpenMap() && player->StartDay(1) && player->PlayLevel() &&
                    player->LeaveResults());
        day.frames = player->finger.frames();
        day.frameCount = app().frameCount();
        day.tally = player->level.tally;
        day.served = player->level.servedPositions;
        day.gold = Core().GetPlayerMoneyData()->GetGoldCount();
        day.labels = Labels();
        return day;
    };
    const Day none = play(true);
    const Day every = play(false);
    EXPECT_GT(none.tally.served, 0);
    EXPECT_EQ(none.frames, every.frames);
    EXPECT_EQ(none.frameCount, every.frameCount);
    EXPECT_EQ(none.served, every.served);
    EXPECT_EQ(none.tally.cooked, every.tally.cooked);
    EXPECT_EQ(none.tally.wheelStops, every.tally.wheelStops);
    EXPECT_EQ(none.tally.binned, every.tally.binned);
    EXPECT_EQ(none.tally.worth, every.tally.worth);
    EXPECT_EQ(none.gold, every.gold);
    EXPECT_EQ(none.labels, every.labels);
}

TEST_F(GamePlayerScreens, ThePauseWindowIsAScreenOfItsOwnAndItsBackButtonLeavesTheDayUnplayed) {
    ASSERT_TRUE(player->StartFromTitle());
    ASSERT_TRUE(player->OpenMap());
    ASSERT_TRUE(player->StartDay(1));
    player->finger.StepSeconds(3);
    ASSERT_TRUE(player->OpenPause());
    EXPECT_EQ(player->Current(), Screen::Paused);
    EXPECT_EQ(seen.back().second, "paused 1-1");
    ASSERT_TRUE(player->LeaveThroughPause());
    EXPECT_TRUE(player->Current() == Screen::Hub || player->Current() == Screen::Map);
    const bistro::PlayerPassInfoPtr info = Pass().GetPlayerPassInfo("pass_1_1");
    EXPECT_TRUE(!info || info->times == 0) << "a day left through the pause window is not played";
    EXPECT_FALSE(Pass().IsOpenPassLevel("pass_1_2"));
}

TEST_F(GamePlayerScreens, AgainInThePauseWindowAndTheWayBackFromTheResultsBothStartTheSameDayAnew) {
    ASSERT_TRUE(player->StartFromTitle());
    ASSERT_TRUE(player->OpenMap());
    ASSERT_TRUE(player->StartDay(1));
    // Part of the day played: gold earned, customers served.
    for (int i = 0; i < 120 * 60 && bistro::EventCenter::instance->gameAimManager->GetCurrentCount() < 2; ++i)
        if (!player->level.Act()) player->finger.Step();
    ASSERT_GE(bistro::EventCenter::instance->gameAimManager->GetCurrentCount(), 2);
    EXPECT_GT(bistro::EventCenter::instance->topbarController->GetGoldCount(), 0);
    const bistro::EventCenter* first = bistro::EventCenter::instance.get();
    ASSERT_TRUE(player->ReplayThroughPause());
    EXPECT_NE(bistro::EventCenter::instance.get(), first) << "a new level scene";
    EXPECT_EQ(player->Current(), Screen::Level);
    EXPECT_EQ(bistro::EventCenter::instance->topbarController->GetGoldCount(), 0) << "the day starts clean";
    EXPECT_EQ(bistro::EventCenter::instance->gameAimManager->GetCurrentCount(), 0);
    ASSERT_TRUE(player->PlayLevel());
    ASSERT_TRUE(player->ReplayFromResults());
    EXPECT_EQ(player->Current(), Screen::Level);
    EXPECT_EQ(bistro::EventCenter::PlayedLevel()->level, 1);
    int levelShown = 0;
    for (const std::string& label : Labels()) levelShown += label == "level 1-1" ? 1 : 0;
    EXPECT_EQ(levelShown, 3) << "each start of the day is announced";
    ASSERT_TRUE(player->PlayLevel());
    EXPECT_EQ(Pass().GetPlayerPassInfo("pass_1_1")->times, 2);
}

TEST_F(GamePlayerScreens, AWindowThatNeverOpensIsReportedWithWhatTheScreenShowsAndTheWaitEnds) {
    ASSERT_TRUE(player->StartFromTitle());
    ASSERT_TRUE(player->OpenMap());
    ASSERT_TRUE(player->StartDay(1));
    CollectProblems();
    // The day runs: no results window comes while nobody plays.
    const long before = player->finger.frames();
    EXPECT_FALSE(player->LeaveResults());
    EXPECT_LE(player->finger.frames() - before, 31 * 60) << "the wait is bounded";
    ASSERT_EQ(player->problems.list().size(), 1u);
    EXPECT_NE(player->problems.last().find("the results window never opened"), std::string::npos);
    EXPECT_NE(player->problems.last().find("the screen shows level 1-1"), std::string::npos) << player->problems.last();
    EXPECT_NE(player->problems.last().find("PauseButton"), std::string::npos) << "what a tap reaches is named";
}

TEST_F(GamePlayerScreens, AButtonThatATapCannotReachIsReportedNotTappedThroughWhatCoversIt) {
    ASSERT_TRUE(player->StartFromTitle());
    CollectProblems();
    // A sheet over the whole hub: the Play button shows but a tap lands on the sheet.
    engine::Canvas* sheet = ui_test::MakeCanvas("Sheet", engine::RenderMode::ScreenSpaceOverlay, 1000);
    ui_test::MakeImage("Blocker", sheet->sceneObject(), {5000, 5000});
    EXPECT_FALSE(player->OpenMap());
    EXPECT_EQ(player->Current(), Screen::Hub) << "the map stayed closed";
    ASSERT_FALSE(player->problems.empty());
    EXPECT_NE(player->problems.last().find("Play button could not be reached"), std::string::npos) << player->problems.last();
}

}  // namespace
