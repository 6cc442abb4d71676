// A new player's loop through the hub, by taps and drags only: the Play button opens the level map,
// the first day's cell the ready menu, its start flies the hearts into the level; the scripted
// player cooks and serves the day to its results, whose button brings the player back to a hub that
// reopens the map at the day's month with its stars and the next day open, and announces the chef
// the day unlocked. The next day then starts the same way.
#include <gtest/gtest.h>

#include "e2e/hub/hub_player.h"
#include "menus/hub/level_menu_data.h"

namespace {

using bistro::GamePassManager;
using bistro::SceneConstant;

class HubLoop : public hub_e2e::HubPlayer {};

TEST_F(HubLoop, ANewPlayerPlaysTheFirstDayFromTheMapAndComesBackToTheNextDayOpen) {
    ASSERT_FALSE(Pass().IsOpenPassLevel("pass_1_2"));
    Core().LoadScene(SceneConstant::Scene_Pass);
    WaitForHub();
    EXPECT_FALSE(Map()->IsShown()) << "the map waits for the Play button";
    TapReachable(Nav()->buttons.get(), "ButtonStart");
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "the Play button opened the map";
    // A new game has only the first day open: the second shows its padlock (and a tap there only
    // says so).
    engine::SceneObject* secondLock = MapPage()->Find("LevelList/Level_2/" + std::string(bistro::LevelMenuView::Cell_Lock_Name));
    ASSERT_NE(secondLock, nullptr);
    EXPECT_TRUE(secondLock->activeInHierarchy()) << "a new game has only the first day open";
    EXPECT_FALSE(MapPage()->Find("LevelList/Level_1/" + std::string(bistro::LevelMenuView::Cell_Lock_Name))->activeInHierarchy());

    StartDayFromTheMap(1);
    const int goldBefore = Core().GetPlayerMoneyData()->GetGoldCount();
    ASSERT_TRUE(PlayLevel(400)) << "served " << kitchen().tally.served << ", cooked " << kitchen().tally.cooked << "; " << Describe();
    EXPECT_GT(kitchen().tally.served, 0);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), goldBefore + kitchen().tally.worth) << "the day's gold is the player's";
    const int stars = Pass().GetPlayerPassInfo("pass_1_1")->GetFinishAimTypeCount();
    EXPECT_GT(stars, 0) << "a day served to the last guest finishes aims";
    BackToTheHubFromTheResults();

    // The hub reopens the map at the day's month by itself, Play selected.
    ASSERT_TRUE(StepUntil([&] { return MapOpen(); }, 5)) << "the map reopened on the return";
    EXPECT_TRUE(Core().NextPlayLevelID().empty());
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Start);
    bistro::LevelMenuOutputData* map = Map()->Output();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->curMonth, 1);
    EXPECT_EQ(map->GetStarNum(0), stars);
    int lit = 0;
    for (int n = 1; n <= 3; ++n)
        if (engine::SceneObject* star =
                MapPage()->Find("LevelList/Level_1/Stars/StarBg_" + std::to_string(n) + "/Star"))
            lit += star->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(lit, stars) << "the played day shows its stars";
    engine::SceneObject* marker = MapPage()->Find("UnlockTipEffect");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy()) << "the newest day is marked";

    // The day unlocked the second chef: the notice announces it; the player confirms it away.
    ASSERT_NE(Notice(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Notice()->IsShown() && Notice()->isAnimationEnd; }, 5)) << "the notice came up";
    EXPECT_EQ(Notice()->CurrentId(), "chef_2");
    EXPECT_TRUE(Core().NewFunctionRefId().empty()) << "the unlock was handed to the notice";
    for (int i = 0; i < 8 && Notice()->IsShown(); ++i) {
        TapReachable(Notice()->sceneObject(), "ConfirmButton");
        StepSeconds(0.5f);
    }
    EXPECT_FALSE(Notice()->IsShown()) << "confirmed away";

    // The next day is open and starts the same way.
    StartDayFromTheMap(2);
}

}  // namespace
