// Leaving and replaying days, played by the scripted player through the input layer: a day left
// through the pause window's back button saves nothing (now, and at the next launch); "Again"
// starts the day clean, whether from the results or from the pause window, and the replay's own
// end adds its gold once and keeps the best stars; a second launch in the middle of the hour
// resumes there, lessons and all.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "e2e/first_hour/played_game.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "shell/energy/energy_manager.h"
#include "shell/save/player_prefs_keys.h"

namespace {

using first_hour::LevelShows;
using first_hour::PlayedGame;
using first_hour::ResultsShown;
using first_hour::Saved;
using first_hour::StoreRows;

const std::vector<std::string> kNoChange;

class Replay : public PlayedGame {
protected:
    // Plays the running level until the player has served that many items more and the level has
    // earned gold; false when two minutes of frames pass first.
    bool PlayPart(int served) {
        bistro_player::GamePlayer& p = Player();
        const int from = p.level.tally.served;
        for (int frame = 0; frame < 120 * 60; ++frame) {
            if (p.level.tally.served - from >= served && ReadLevel().gold != "0") return true;
            if (!p.level.Act()) p.finger.Step();
        }
        ADD_FAILURE() << "the level served " << p.level.tally.served - from << " items in two minutes; " << p.Describe();
        return false;
    }

    // Lets the level run untouched until a customer has left without being served.
    bool LetACustomerLeave() {
        return Player().StepUntil(
            [] {
                bistro::GameAimTipManager* aims = Level() ? Level()->gameAimTipManager.get() : nullptr;
                return aims && aims->GetPlayerAimTimes(bistro::GameAimTipConstant::Customer_Leave_Type) > 0;
            },
            180);
    }

    // What a day shows half a second after it opens.
    LevelShows LevelAtItsStart() {
        Player().finger.Step(30);
        return ReadLevelWithDishes();
    }
};

TEST_F(Replay, ADayLeftThroughThePauseWindowSavesNothingNowNorAtTheNextLaunch) {
    bistro_player::GamePlayer& p = Player();
    ASSERT_TRUE(p.StartFromTitle());
    ASSERT_TRUE(p.PlayDay(1));
    const Saved won = ReadSaved();
    ASSERT_EQ(won.Plays(LevelId(1)), 1);
    ASSERT_TRUE(won.IsOpen(LevelId(2)));

    // The newest day (never played) and a day won before.
    for (const int day : {2, 1}) {
        SCOPED_TRACE("day 1-" + std::to_string(day));
        ASSERT_TRUE(p.OpenMap());
        const StoreRows before = ReadStoreFile();
        ASSERT_TRUE(before.count(bistro::PlayerPrefsKeys::Player_Prefs_Key_Pass)) << "the store holds the player's progress";
        const std::string hearts = EnergyShown();
        EXPECT_EQ(hearts, bistro::EnergyManager::Infinite_Text) << "the energy bar shows unlimited hearts";
        ASSERT_TRUE(p.StartDay(day));
        // Hearts fly on the way in, but energy is unlimited: entering spends and writes nothing.
        EXPECT_EQ(Differences(before, ReadStoreFile()), kNoChange) << "what entering the day wrote";
        ASSERT_TRUE(PlayPart(2));
        EXPECT_NE(ReadLevel().gold, "0");
        ASSERT_TRUE(p.LeaveThroughPause());
        const std::size_t announced = p.announcedIds.size();
        ASSERT_TRUE(p.ConfirmNotices());
        EXPECT_EQ(p.announcedIds.size(), announced) << "nothing is announced";
        ASSERT_TRUE(p.OpenMap());
        p.StepUntil([] { return false; }, 1);
        LookAtMap();
        EXPECT_EQ(Differences(before, ReadStoreFile()), kNoChange) << "what the day left through the pause window saved";
        EXPECT_EQ(HubGold(), won.gold) << "the hub shows the gold of before";
        EXPECT_EQ(EnergyShown(), hearts) << "and the same hearts";
        EXPECT_EQ(seen().litStars[1], won.Stars(LevelId(1)));
        EXPECT_EQ(seen().litStars[2], 0);
        EXPECT_FALSE(seen().openDays.count(3)) << "day 3 stays locked";
    }

    // The next launch reads exactly that.
    const StoreRows quit = ReadStoreFile();
    SecondLaunch();
    EXPECT_EQ(Differences(quit, ReadStoreFile(false)), kNoChange) << "what the quit wrote";
    ReturnToTheMap();
    if (HasFatalFailure()) return;
    const Saved resumed = ReadSaved();
    EXPECT_EQ(resumed.gold, won.gold);
    EXPECT_EQ(HubGold(), won.gold);
    EXPECT_EQ(resumed.openLevels, won.openLevels);
    EXPECT_EQ(resumed.finishedAims, won.finishedAims);
    EXPECT_EQ(resumed.plays, won.plays);
    EXPECT_TRUE(seen().openDays.count(2));
    EXPECT_FALSE(seen().openDays.count(3));
    EXPECT_EQ(seen().litStars[1], won.Stars(LevelId(1)));
    EXPECT_EQ(seen().litStars[2], 0);
}

// Day 2: on the first day patience never runs out, so no play of it can be worse than another.
TEST_F(Replay, AgainStartsTheDayCleanAndItsEndAddsItsGoldOnceAndKeepsTheBestStars) {
    bistro_player::GamePlayer& p = Player();
    const int day = 2;
    const std::string level = LevelId(day);
    ASSERT_TRUE(p.StartFromTitle());
    ASSERT_TRUE(p.PlayDay(1));
    ASSERT_TRUE(p.OpenMap());
    ASSERT_TRUE(p.StartDay(day));
    const LevelShows fresh = LevelAtItsStart();
    EXPECT_EQ(fresh.gold, "0");
    EXPECT_FALSE(fresh.resultsOpen);

    // ---- The first play, served well ----
    ASSERT_TRUE(p.PlayLevel());
    const Saved first = ReadSaved();
    const ResultsShown firstShown = ReadResults();
    ASSERT_TRUE(firstShown.open);
    const LevelShows ended = ReadLevelWithDishes();
    EXPECT_NE(ended, fresh) << "the day's end shows what the day did";
    EXPECT_NE(ended.gold, "0");

    // ---- "Again" from the results: the day anew ----
    ASSERT_TRUE(p.ReplayFromResults());
    EXPECT_EQ(LevelAtItsStart(), fresh) << "the replayed day starts clean";

    // ---- Part of it played, then "Again" from the pause window: the part leaves nothing ----
    const Saved beforeReplay = ReadSaved();
    const StoreRows rowsBeforeReplay = ReadStoreFile();
    ASSERT_TRUE(PlayPart(2));
    EXPECT_NE(ReadLevelWithDishes(), fresh);
    ASSERT_TRUE(p.ReplayThroughPause());
    EXPECT_EQ(LevelAtItsStart(), fresh) << "the day started again from the pause window starts clean";
    EXPECT_EQ(Differences(rowsBeforeReplay, ReadStoreFile()), kNoChange) << "what the abandoned part saved";

    // ---- This play is worse: a customer is let go unserved, the rest are served ----
    ASSERT_TRUE(LetACustomerLeave()) << "no customer left in three minutes; " << p.Describe();
    ASSERT_TRUE(p.PlayLevel());
    const Saved second = ReadSaved();
    const ResultsShown secondShown = ReadResults();
    ASSERT_TRUE(secondShown.open);
    EXPECT_GT(secondShown.gold, 0);
    EXPECT_EQ(second.gold - beforeReplay.gold, secondShown.gold) << "the replay's gold is added once";
    EXPECT_EQ(second.Plays(level), 2) << "two plays to the end";
    ASSERT_FALSE(std::includes(secondShown.litAims.begin(), secondShown.litAims.end(), firstShown.litAims.begin(),
                               firstShown.litAims.end()))
        << "the replay missed an aim the first play finished";
    std::set<int> best = firstShown.litAims;
    best.insert(secondShown.litAims.begin(), secondShown.litAims.end());
    EXPECT_EQ(second.finishedAims.at(level), best) << "the stars are the best of both plays";
    EXPECT_EQ(second.Stars(level), first.Stars(level));

    ASSERT_TRUE(p.LeaveResults());
    ASSERT_TRUE(p.ConfirmNotices());
    ASSERT_TRUE(p.OpenMap());
    p.StepUntil([] { return false; }, 1);
    LookAtMap();
    EXPECT_EQ(seen().litStars[day], first.Stars(level)) << "the map keeps the best stars";
    EXPECT_EQ(HubGold(), ReadSaved().gold);
}

class MidHour : public Replay {
protected:
    void SetUp() override {
        EnableTutorials();
        Replay::SetUp();
    }
};

TEST_F(MidHour, ASecondLaunchAfterTheSecondDayResumesAtTheThird) {
    bistro_player::GamePlayer& p = Player();
    ASSERT_TRUE(p.PlayDays(1, 2));
    const Saved stopped = ReadSaved();
    ASSERT_EQ(stopped.tutorialProgress, bistro::TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    ASSERT_TRUE(stopped.IsOpen(LevelId(3)));

    SecondLaunch();
    ReturnToTheMap();
    if (HasFatalFailure()) return;
    const Saved resumed = ReadSaved();
    EXPECT_EQ(resumed.gold, stopped.gold);
    EXPECT_EQ(HubGold(), stopped.gold);
    EXPECT_EQ(resumed.openLevels, stopped.openLevels);
    EXPECT_EQ(resumed.finishedAims, stopped.finishedAims);
    EXPECT_EQ(resumed.tutorialProgress, stopped.tutorialProgress);
    EXPECT_TRUE(seen().openDays.count(3)) << "day 3 is open";
    EXPECT_FALSE(seen().openDays.count(4)) << "day 4 is locked";
    for (int day = 1; day <= 2; ++day) EXPECT_EQ(seen().litStars[day], stopped.Stars(LevelId(day)));
    EXPECT_TRUE(seen().guide.empty()) << "no lesson is repeated";

    // The hour goes on from there.
    ASSERT_TRUE(Player().PlayDay(3));
    const Saved third = ReadSaved();
    EXPECT_EQ(third.Plays(LevelId(3)), 1);
    EXPECT_TRUE(third.IsOpen(LevelId(4)));
    EXPECT_GT(third.gold, stopped.gold);
    EXPECT_EQ(third.tutorialProgress, bistro::TutorialConstant::PROGRESS_SECOND_LEVEL_END);
    EXPECT_TRUE(seen().guide.empty()) << "day 3 has no lesson";
}

}  // namespace
