// A new player's first hour, played by the scripted player through the input layer from a fresh
// data folder with the guided tutorials on: the title, the guided hub visit, days 1-1 to 1-5 each
// with its lesson, each ending with the results window and the save. After every day the test
// looks at what the player sees (the results' gold and lit aims, the hub's gold, the map's open
// days and stars, the unlock notices) and at what the next launch would read. A second launch on
// the same folder then resumes where the player stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "e2e/first_hour/played_game.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "shell/config/achievement_loader.h"
#include "shell/config/chef_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/scene_loader.h"

namespace {

using bistro::TutorialConstant;
using bistro::TutorialType;
using first_hour::PlayedGame;
using first_hour::ResultsShown;
using first_hour::Saved;

// One day of the hour: the lessons shown from its start on the map to the hub after its notices
// (its level, its results, the hub pointing at the next day), some of the texts they say, and the
// tutorial progress saved once it is over.
struct DayCase {
    int day;
    std::set<int> lessons;
    std::vector<std::string> texts;
    int progress;
};

const std::vector<DayCase> kHour = {
    {1,
     {TutorialType::Begin, TutorialType::FirstLevel, TutorialType::EndGame, TutorialType::SecondLevel},
     {"TutorialText_1", "TutorialText_2", "TutorialText_3", "TutorialText_4", "TutorialText_5", "TutorialText_6",
      "TutorialText_11", "TutorialText_22", "TutorialText_23", "TutorialText_30"},
     TutorialConstant::PROGRESS_FIRST_LEVEL_END},
    {2, {TutorialType::SecondLevel}, {"TutorialText_26"}, TutorialConstant::PROGRESS_SECOND_LEVEL_END},
    {3, {}, {}, TutorialConstant::PROGRESS_SECOND_LEVEL_END},
    {4, {}, {}, TutorialConstant::PROGRESS_SECOND_LEVEL_END},
    {5, {TutorialType::WheelCooking}, {"TutorialText_32", "TutorialText_33"}, TutorialConstant::PROGRESS_WHEEL_COOKING_END},
};
constexpr int kLastDay = 5;

// The title a notice of that id shows, by its kind (the id's first part).
std::string NoticeTitleId(const std::string& id) {
    const std::string kind = id.substr(0, id.find('_'));
    if (kind == "chef") return "Unlock_New_Chef";
    if (kind == "foodMenu") return "Unlock_New_Recipes";
    if (kind == "device") return "Unlock_New_Device";
    if (kind == "achievement") return "Unlock_New_Achievement";
    return "<unknown kind " + kind + ">";
}

class FirstHour : public PlayedGame {
protected:
    void SetUp() override {
        EnableTutorials();
        PlayedGame::SetUp();
    }

    // What the tables promise for finishing day `day` of month 1: the chefs that day unlocks, the
    // devices it unlocks and the fixed unlocks of its level code.
    static std::set<std::string> PromisedUnlocks(int day) {
        const int code = 100 + day;
        std::set<std::string> ids;
        bistro::GameDataManager& tables = bistro::GameDataManager::GetInstance();
        if (auto chefs = tables.GetLoader<bistro::ChefLoader>(bistro::ChefLoader::File_Name))
            for (const auto& [id, chef] : chefs->GetAllChefDataDict())
                if (chef && chef->gainWay == bistro::ChefGainWay::LevelUnlock && chef->unLockLevel == code) ids.insert(id);
        if (auto scene = tables.GetLoader<bistro::SceneLoader>(bistro::SceneLoader::File_Name))
            for (const auto& device : scene->GetDeviceDataList())
                if (device && device->unlockLevel == code) ids.insert(device->refId);
        for (const bistro::FixedUnlock& unlock : bistro::Fixed_Unlocks)
            if (unlock.levelCode == static_cast<int>(bistro::LevelType::Basic) + code) ids.insert(unlock.refId);
        return ids;
    }

    // The gold achievements whose bar a total moving from `from` to `to` passes.
    static std::set<std::string> GoldAchievementsPassed(int from, int to) {
        std::set<std::string> ids;
        const std::pair<int, const char*> bars[] = {{bistro::PlayerMoneyData::Gold_Achievement_5, "achievement_5"},
                                                    {bistro::PlayerMoneyData::Gold_Achievement_6, "achievement_6"},
                                                    {bistro::PlayerMoneyData::Gold_Achievement_7, "achievement_7"}};
        for (const auto& [bar, id] : bars)
            if (from < bar && to >= bar) ids.insert(id);
        return ids;
    }

    static int AchievementGold(const std::string& id) {
        auto table = bistro::GameDataManager::GetInstance().GetLoader<bistro::AchievementLoader>(
            bistro::AchievementLoader::File_Name);
        bistro::AchievementDataPtr row = table ? table->GetAchievementData(id) : nullptr;
        return row ? row->gold : 0;
    }

    std::set<int> LessonsSeen() {
        std::set<int> types;
        for (const auto& [type, step] : seen().guide) types.insert(type);
        return types;
    }
    std::vector<int> StepsSeen(int type) {
        std::vector<int> steps;
        for (const auto& [t, step] : seen().guide)
            // Step 0 is the overlay before the lesson's first step is raised.
            if (t == type && step != 0 && (steps.empty() || steps.back() != step)) steps.push_back(step);
        return steps;
    }

    // One day from the map to the hub after its notices, with every check of what the player sees.
    void PlayDay(const DayCase& c) {
        bistro_player::GamePlayer& p = Player();
        const std::string level = LevelId(c.day);
        const Saved before = ReadSaved();
        ASSERT_TRUE(before.IsOpen(level)) << "the day to play is open";

        ASSERT_TRUE(p.OpenMap());
        ASSERT_TRUE(p.StartDay(c.day));
        ASSERT_TRUE(p.PlayLevel(600));

        // ---- The results, and the save written before they show ----
        const Saved atEnd = ReadSaved();
        const ResultsShown shown = ReadResults();
        ASSERT_TRUE(shown.open) << "the results window is open at the day's end";
        EXPECT_GT(shown.gold, 0) << "a day served to its end earns gold";
        EXPECT_EQ(shown.gold, atEnd.gold - before.gold) << "the gold the results show is the gold added to the save";
        EXPECT_FALSE(shown.litAims.empty()) << "a day served to its end finishes aims";
        EXPECT_EQ(shown.litAims, atEnd.finishedAims.at(level)) << "the aims lit are the stars saved";
        EXPECT_EQ(atEnd.Plays(level), 1);
        EXPECT_TRUE(atEnd.IsOpen(LevelId(c.day + 1))) << "the next day is opened";
        EXPECT_FALSE(atEnd.IsOpen(LevelId(c.day + 2))) << "the day after it is not";
        EXPECT_EQ(app().prefs().hasUnflushedWrites(), false) << "the day's end commits its save";

        // ---- Back in the hub ----
        const int prizesBefore = seen().prizeGold;
        const std::size_t noticesBefore = p.announcedIds.size();
        ASSERT_TRUE(p.LeaveResults());
        ASSERT_TRUE(p.ConfirmNotices());
        const int drawGold = seen().prizeGold - prizesBefore;
        const std::vector<std::string> ids(p.announcedIds.begin() + static_cast<long>(noticesBefore), p.announcedIds.end());
        const std::vector<std::string> titles(p.announced.begin() + static_cast<long>(noticesBefore), p.announced.end());

        std::set<std::string> promised = PromisedUnlocks(c.day);
        promised.merge(GoldAchievementsPassed(before.gold, atEnd.gold + drawGold));
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), promised) << "the unlocks announced";
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "each announced once";
        for (std::size_t i = 0; i < ids.size() && i < titles.size(); ++i)
            EXPECT_EQ(titles[i], Said(NoticeTitleId(ids[i]))) << "the title of the notice of " << ids[i];

        const Saved after = ReadSaved();
        const int achievementGold =
            std::accumulate(ids.begin(), ids.end(), 0, [](int sum, const std::string& id) { return sum + AchievementGold(id); });
        std::string prizes;
        for (const std::string& prize : seen().prizes) prizes += " " + prize;
        EXPECT_EQ(after.gold, atEnd.gold + drawGold + achievementGold)
            << "the gold rose by the day's gold, the draws' gold (prizes shown:" << prizes << ") and the achievements'";
        EXPECT_EQ(HubGold(), after.gold) << "the hub shows the player's gold";

        // ---- The map: the next day open, the one after locked, the day's stars ----
        if (!ReadyOpen() && Hub()) {
            ASSERT_TRUE(p.OpenMap());
            LookAtMap();
        }
        EXPECT_TRUE(seen().openDays.count(c.day + 1)) << "the next day's cell takes a tap";
        EXPECT_FALSE(seen().openDays.count(c.day + 2)) << "the day after it is still locked";
        ASSERT_TRUE(seen().litStars.count(c.day)) << "the map was seen";
        EXPECT_EQ(seen().litStars.at(c.day), atEnd.Stars(level)) << "the map shows the day's stars";

        // ---- The day's lessons ----
        EXPECT_EQ(LessonsSeen(), c.lessons) << "the lessons shown since the previous day";
        const std::vector<std::string> said(p.guide.said.begin() + static_cast<long>(saidFrom_), p.guide.said.end());
        for (const std::string& id : c.texts)
            EXPECT_NE(std::find(said.begin(), said.end(), Said(id)), said.end()) << id << " was said";
        EXPECT_EQ(after.tutorialProgress, c.progress) << "the saved tutorial progress";
        if (c.lessons.count(TutorialType::FirstLevel)) {
            const std::vector<int> first = StepsSeen(TutorialType::FirstLevel);
            ASSERT_FALSE(first.empty());
            EXPECT_EQ(first.back(), TutorialConstant::TUTORIAL_SECOND_LEAVE) << "the guided first day ran to its end";
        }
        if (c.lessons.count(TutorialType::WheelCooking)) {
            EXPECT_EQ(StepsSeen(TutorialType::WheelCooking),
                      (std::vector<int>{TutorialConstant::TUTORIAL_WHEEL_COOKING_TELL_CHEF, TutorialConstant::TUTORIAL_WHEEL_COOKING,
                                        TutorialConstant::TUTORIAL_WHEEL_COOKING_CHOOSE, TutorialConstant::TUTORIAL_WHEEL_COOKING_MAKE,
                                        TutorialConstant::TUTORIAL_WHEEL_COOKING_END}))
                << "the wheel lesson ran step by step";
        }

        // The next day's window of what is seen starts here.
        saidFrom_ = p.guide.said.size();
        ForgetSeen();
    }

    std::size_t saidFrom_ = 0;
};

TEST_F(FirstHour, ANewPlayerPlaysTheFirstFiveDaysWithTheirLessonsAndTheNextLaunchResumesThere) {
    bistro_player::GamePlayer& p = Player();
    ASSERT_TRUE(p.StartFromTitle());
    for (const DayCase& c : kHour) {
        SCOPED_TRACE("day 1-" + std::to_string(c.day));
        PlayDay(c);
        if (HasFatalFailure()) return;
    }
    const Saved stopped = ReadSaved();
    ASSERT_TRUE(stopped.IsOpen(LevelId(kLastDay + 1)));

    // ---- The second launch ----
    SecondLaunch();
    ReturnToTheMap();
    if (HasFatalFailure()) return;

    const Saved resumed = ReadSaved();
    EXPECT_EQ(resumed.gold, stopped.gold);
    EXPECT_EQ(HubGold(), stopped.gold) << "the hub shows the same gold";
    EXPECT_EQ(resumed.openLevels, stopped.openLevels);
    EXPECT_EQ(resumed.finishedAims, stopped.finishedAims);
    EXPECT_EQ(resumed.plays, stopped.plays);
    EXPECT_EQ(resumed.tutorialProgress, TutorialConstant::PROGRESS_WHEEL_COOKING_END) << "the saved tutorial progress is kept";
    for (int day = 1; day <= kLastDay + 1; ++day) EXPECT_TRUE(seen().openDays.count(day)) << "day " << day << " is open";
    EXPECT_FALSE(seen().openDays.count(kLastDay + 2)) << "the day after the next is locked";
    for (int day = 1; day <= kLastDay; ++day)
        EXPECT_EQ(seen().litStars[day], stopped.Stars(LevelId(day))) << "the map shows day " << day << "'s stars";
    EXPECT_TRUE(seen().guide.empty()) << "no lesson is repeated";
    EXPECT_TRUE(Player().guide.said.empty());
}

}  // namespace
