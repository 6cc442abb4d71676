// Level progress: the first run from the tables, opening levels and counting plays (with their
// saves and reports), stars, hub buttons, kitchen devices, the chosen level, the stored text, and
// the month gate that opens the next month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelplay/results/game_over_utils.h"
#include "shell/save/player_red_point_data.h"
#include "save_fixture.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/scene_loader.h"

namespace {

using bistro::Json;
using bistro::ButtonsIndex;
using bistro::GameOverUtils;
using bistro::LevelType;
using bistro::PlayerPassData;
using bistro::PlayerPrefsKeys;

class PassTest : public save_test::SaveFixture {
protected:
    PlayerPassData& pass() { return *kinds.pass; }
    // Opens and plays the levels of a month up to a day, each with the given finished aims.
    void PlayMonth(const std::string& prefix, int month, int lastDay, std::vector<uint8_t> aims) {
        // The order matters: the level is opened so that it has an entry, its aims are recorded,
        // and only then is the play counted, because that call saves. Day 1 of month 1 may be open
        // already from the first run; opening it again does nothing.
        for (int day = 1; day <= lastDay; ++day) {
            const std::string id = prefix + "_" + std::to_string(month) + "_" + std::to_string(day);
            pass().AddPassLevelRefId(id);
            auto info = pass().GetPlayerPassInfo(id);
            for (uint8_t aim : aims) info->AddFinishAimType(aim);
            pass().UpdatePassLevelRefId(id);
        }
    }
};

TEST_F(PassTest, FirstRunOpensTheFirstLevelTheStartButtonAndListsEveryDevice) {
    pass().FirstInitData();
    // FirstInitData only fills the object, so the test has to call ToWrite itself before it can
    // look at the stored text.
    EXPECT_EQ(fullSaves, 0);  // the first run's own full save writes it
    pass().ToWrite();
    const Json stored = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Pass);
    EXPECT_EQ(stored["openPassLevel"], Json::parse(R"([{"levelRefId": "pass_1_1", "times": 0, "finishAimType": []}])"));
    // The buttons are bits of one number. Only Start is open after the first run, so 32 is its
    // bit.
    EXPECT_EQ(stored["passButtonsState"], 32);
    auto scene = bistro::GameDataManager::GetInstance().GetLoader<bistro::SceneLoader>(bistro::SceneLoader::File_Name);
    ASSERT_TRUE(scene);
    ASSERT_EQ(stored["deviceLevel"].size(), scene->GetDeviceDataList().size());
    // Without this check an empty device table would let the loop below pass with nothing
    // compared.
    ASSERT_FALSE(scene->GetDeviceDataList().empty());
    for (std::size_t i = 0; i < scene->GetDeviceDataList().size(); ++i) {
        EXPECT_EQ(stored["deviceLevel"][i]["refId"], scene->GetDeviceDataList()[i]->refId);
        EXPECT_EQ(stored["deviceLevel"][i]["level"], 0);
    }
    // Iterating gives the keys in the order they were written, which is not the alphabetical one,
    // so the order of the stored fields is pinned as well as their names.
    std::vector<std::string> keys;
    for (auto it = stored.begin(); it != stored.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"openPassLevel", "passButtonsState", "deviceLevel"}));
    EXPECT_TRUE(pass().IsButtonOpened(ButtonsIndex::Start));
    EXPECT_FALSE(pass().IsButtonOpened(ButtonsIndex::Shop));
    EXPECT_EQ(backend->ReportParams("unLockLevel"), std::vector<std::string>{"pass_1_1"});
}

TEST_F(PassTest, OpeningLevelsSavesAndReportsAsItShould) {
    pass().FirstInitData();
    // The first run has already reported pass_1_1, so reports are compared with this count and not
    // with zero.
    const std::size_t reports = backend->reports.size();
    pass().AddPassLevelRefId("pass_1_1");  // already open
    EXPECT_EQ(fullSaves, 0);
    EXPECT_EQ(backend->reports.size(), reports);

    // Opening an activity level is reported but triggers no full save, whereas the basic level
    // below does both.
    pass().AddPassLevelRefId("activity_1_1");
    EXPECT_EQ(fullSaves, 0);
    EXPECT_EQ(backend->ReportParams("unLockLevel").back(), "activity_1_1");

    pass().AddPassLevelRefId("pass_1_2");
    EXPECT_EQ(fullSaves, 1);
    EXPECT_EQ(backend->ReportParams("unLockLevel").back(), "pass_1_2");
    EXPECT_TRUE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_Pass));
    // The full save also flushes, so the newly opened level does not wait in memory for a later
    // write.
    EXPECT_FALSE(prefs().hasUnflushedWrites());
}

TEST_F(PassTest, CountingPlays) {
    pass().FirstInitData();
    // Counting a play of a level that is not open is ignored: it neither opens the level nor
    // saves.
    pass().UpdatePassLevelRefId("pass_1_9");  // not open
    EXPECT_EQ(fullSaves, 0);
    // Open and played are different states: pass_1_1 is open with times 0, and only the counted
    // play raises it to 1 and saves.
    EXPECT_FALSE(pass().IsPlayedPass("pass_1_1"));
    pass().UpdatePassLevelRefId("pass_1_1");
    EXPECT_EQ(fullSaves, 1);
    EXPECT_TRUE(pass().IsPlayedPass("pass_1_1"));
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Pass)["openPassLevel"][0]["times"], 1);
}

TEST_F(PassTest, StarsCountEachAimOncePerLevelAndByType) {
    pass().FirstInitData();
    auto first = pass().GetPlayerPassInfo("pass_1_1");
    // Aim 3 is recorded twice and counts once, so 3, 3, 7 gives two stars. Without this, replaying
    // a level with the same aim would keep adding stars towards the month gate.
    first->AddFinishAimType(3);
    first->AddFinishAimType(3);
    first->AddFinishAimType(7);
    EXPECT_EQ(first->GetFinishAimTypeCount(), 2);
    pass().AddPassLevelRefId("activity_1_1");
    pass().GetPlayerPassInfo("activity_1_1")->AddFinishAimType(1);
    // The star of activity_1_1 must not leak into the basic total, nor the two basic stars into
    // the activity one.
    EXPECT_EQ(pass().GetTotalFinishAimTypeCount(LevelType::Basic), 2);
    EXPECT_EQ(pass().GetTotalFinishAimTypeCount(LevelType::Activity), 1);
    EXPECT_TRUE(pass().GetPlayerPassInfo("activity_1_1")->IsActivityPass());
}

TEST_F(PassTest, LatestLevelOfAType) {
    pass().FirstInitData();
    // With no open level of the type the result is null, so callers have to check it before use.
    EXPECT_EQ(pass().GetLastestPassInfo(LevelType::Activity), nullptr);
    for (int day = 2; day <= 5; ++day) pass().AddPassLevelRefId("pass_1_" + std::to_string(day));
    // Mixing the types on purpose: the activity level is followed by pass_1_6, so taking simply
    // the last opened entry would give the wrong answer for Activity.
    pass().AddPassLevelRefId("activity_1_1");
    pass().AddPassLevelRefId("pass_1_6");
    EXPECT_EQ(pass().GetLastestPassInfo(LevelType::Activity)->levelDataRefId, "activity_1_1");
    EXPECT_EQ(pass().GetLastestPassInfo(LevelType::Basic)->levelDataRefId, "pass_1_6");
}

TEST_F(PassTest, Devices) {
    pass().FirstInitData();
    // Level 0 means locked, and upgrading does not unlock: the level stays 0 and nothing is
    // reported.
    pass().UpgradeDevice("device_1");  // locked
    EXPECT_EQ(pass().GetDeviceLevel("device_1"), 0);
    EXPECT_TRUE(backend->ReportParams("upGradeDevice").empty());

    pass().UnlockDevice("device_1");
    // Unlocking means going from level 0 to 1. It also names the device as the new function and
    // lights two badges, one for the Restaurant and one for the device itself.
    EXPECT_EQ(pass().GetDeviceLevel("device_1"), 1);
    EXPECT_EQ(newFunctionRefId, "device_1");
    EXPECT_TRUE(bistro::PlayerRedPointData::IsRedPointActive("Restaurant"));
    EXPECT_TRUE(bistro::PlayerRedPointData::IsRedPointActive("device_1"));
    // The report joins the device's id and its new level: device_1 at level 1 becomes device_1_1,
    // and after two upgrades device_1_3.
    EXPECT_EQ(backend->ReportParams("unLockDevice"), std::vector<std::string>{"device_1_1"});
    pass().UnlockDevice("device_1");  // unlocked already
    EXPECT_EQ(backend->ReportParams("unLockDevice").size(), 1u);

    pass().UpgradeDevice("device_1");
    pass().UpgradeDevice("device_1");
    EXPECT_EQ(pass().GetDeviceLevel("device_1"), 3);
    EXPECT_EQ(backend->ReportParams("upGradeDevice").back(), "device_1_3");
    // Index 0 is device_1 because the first run lists the devices in the order of the scene table;
    // the front() below relies on the same order.
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Pass)["deviceLevel"][0]["level"], 3);
    // Not beyond the scene table's top level.
    for (int i = 0; i < 5; ++i) pass().UpgradeDevice("device_1");
    auto scene = bistro::GameDataManager::GetInstance().GetLoader<bistro::SceneLoader>(bistro::SceneLoader::File_Name);
    // Five more calls from level 3 would lead to 8 without a limit, so this check reaches the cap
    // as long as maxLevel is no higher than that.
    EXPECT_EQ(pass().GetDeviceLevel("device_1"), scene->GetDeviceDataList().front()->maxLevel);
}

TEST_F(PassTest, ChosenLevel) {
    // Each type keeps its own month: choosing activity month 2 leaves the basic month at 1, and
    // GetCrtMonth() answers for the chosen type.
    pass().SetSelectPassData(LevelType::Activity, 2, 5);
    EXPECT_EQ(pass().month, 1);
    EXPECT_EQ(pass().activityMonth, 2);
    EXPECT_EQ(pass().passLevel, 5);
    EXPECT_EQ(pass().GetCrtMonth(), 2);
    pass().SetSelectPassData(LevelType::Basic, 1, 3);
    ASSERT_TRUE(pass().GetSelectPassLevelData());
    // The level's id is built from the type's prefix, the month and the chosen day, here pass, 1
    // and 3.
    EXPECT_EQ(pass().GetSelectPassLevelData()->refId, "pass_1_3");
    pass().SetupCrtMonth(LevelType::Activity, 1);
    EXPECT_EQ(pass().activityMonth, 1);
    EXPECT_EQ(pass().GetCrtMonth(), 1);
}

TEST_F(PassTest, ButtonsAndAnimations) {
    pass().OpenButton(ButtonsIndex::Cook);
    EXPECT_TRUE(pass().IsButtonOpened(ButtonsIndex::Cook));
    // No first run took place here, so the mask holds Cook's bit alone: 16. Opening a button
    // writes the text at once.
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Pass)["passButtonsState"], 16);
    // The animation flag is kept per type, so setting it for Activity leaves Basic unset.
    pass().SetLockStarAnimation(LevelType::Activity, true);
    EXPECT_TRUE(pass().IsNeedLockStarAnimation(LevelType::Activity));
    EXPECT_FALSE(pass().IsNeedLockStarAnimation(LevelType::Basic));
}

TEST_F(PassTest, ReadsWhatItWroteAndKeepsLevelsTheCatalogueLacks) {
    // The text holds two special cases: aim 3 listed twice, and pass_9_9, a level the tables do
    // not have.
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Pass, R"({
        "openPassLevel": [
            {"levelRefId": "pass_1_1", "times": 2, "finishAimType": [{"aimType": 3}, {"aimType": 3}, {"aimType": 9}]},
            {"levelRefId": "pass_9_9", "times": 1, "finishAimType": [{"aimType": 1}]}],
        "passButtonsState": 34,
        "deviceLevel": [{"refId": "device_1", "level": 2}]})");
    ASSERT_TRUE(pass().ReadOrRecover());
    // Duplicates are dropped while reading too, so a stored text cannot raise the star count: 3,
    // 3, 9 becomes 3, 9.
    EXPECT_EQ(pass().GetPlayerPassInfo("pass_1_1")->finishAimTypeList, (std::vector<uint8_t>{3, 9}));
    EXPECT_EQ(pass().GetPlayerPassInfo("pass_1_1")->times, 2);
    EXPECT_EQ(pass().GetTotalFinishAimTypeCount(LevelType::Basic), 2);  // the unknown level counts for no type
    EXPECT_EQ(pass().GetDeviceLevel("device_1"), 2);
    // 34 is 32 + 2: Start's bit and one more, which is Scene. Collection's bit is not among them.
    EXPECT_TRUE(pass().IsButtonOpened(ButtonsIndex::Scene));
    EXPECT_FALSE(pass().IsButtonOpened(ButtonsIndex::Collection));
    pass().ToWrite();
    const Json stored = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Pass);
    // The unknown level is kept and written back with its aims. Dropping it on read would erase
    // that progress at the next save.
    ASSERT_EQ(stored["openPassLevel"].size(), 2u);
    EXPECT_EQ(stored["openPassLevel"][1]["levelRefId"], "pass_9_9");
    EXPECT_EQ(stored["openPassLevel"][1]["finishAimType"][0]["aimType"], 1);
}

TEST_F(PassTest, AnOlderTextWithoutButtonsOrDevicesReads) {
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Pass,
                      R"({"openPassLevel": [{"levelRefId": "pass_1_1", "times": 0, "finishAimType": []}]})");
    // Missing buttons and devices are not damage: the read succeeds with 0 and an empty list, and
    // the levels still load.
    ASSERT_TRUE(pass().ReadOrRecover());
    EXPECT_EQ(pass().passButtonsState, 0);
    EXPECT_TRUE(pass().deviceLevel.empty());
    EXPECT_TRUE(pass().IsOpenPassLevel("pass_1_1"));
}

// ---- The month gate ----

TEST_F(PassTest, MonthGateOpensTheNextMonthOnceDay15IsPlayedWithEnoughStars) {
    pass().FirstInitData();
    const int gate = bistro::GenerationDataManager::GetAllPassLevelData("pass_1_15")->unlockStar;
    // The steps below collect at most 15 stars before the replays. A gate at or under that would
    // open too early and the refusal for too few stars would never be tested.
    ASSERT_GT(gate, 15);
    // One aim on each of 14 days gives 14 stars. Day 15 is left out so that the latest-day
    // condition can be tested alone.
    PlayMonth("pass", 1, 14, {1});
    EXPECT_FALSE(GameOverUtils::CheckSeasonUnlock(pass(), LevelType::Basic));  // day 14 is the latest

    pass().AddPassLevelRefId("pass_1_15");
    EXPECT_FALSE(GameOverUtils::CheckSeasonUnlock(pass(), LevelType::Basic));  // not played yet
    pass().UpdatePassLevelRefId("pass_1_15");
    // Confirms that day 15 is now open and played and only the stars are missing, so the refusal
    // on the next line has one possible reason.
    ASSERT_LT(pass().GetTotalFinishAimTypeCount(LevelType::Basic), gate);
    EXPECT_FALSE(GameOverUtils::CheckSeasonUnlock(pass(), LevelType::Basic));  // too few stars

    // Replaying earlier days for more stars opens the gate later.
    for (int day = 1; pass().GetTotalFinishAimTypeCount(LevelType::Basic) < gate; ++day) {
        // Aim 2 is new for these levels, so each round adds exactly one star. Together with the 14
        // already there, this can reach a gate of up to 29 within the 15 open days.
        pass().GetPlayerPassInfo("pass_1_" + std::to_string(day))->AddFinishAimType(2);
    }
    // Starts from the other type so that the check below proves that opening the gate switches the
    // chosen type to Basic.
    pass().levelType = LevelType::Activity;
    EXPECT_TRUE(GameOverUtils::CheckSeasonUnlock(pass(), LevelType::Basic));
    EXPECT_TRUE(pass().IsOpenPassLevel("pass_2_1"));
    EXPECT_EQ(pass().levelType, LevelType::Basic);
    // Opening the gate also sets the level to play next and requests the lock animation, for the
    // basic type only.
    EXPECT_EQ(nextPlayLevelID, "pass_2_1");
    EXPECT_TRUE(pass().IsNeedLockStarAnimation(LevelType::Basic));
    EXPECT_FALSE(pass().IsNeedLockStarAnimation(LevelType::Activity));
    // The latest basic level is now day 1 of month 2.
    EXPECT_FALSE(GameOverUtils::CheckSeasonUnlock(pass(), LevelType::Basic));
}

TEST_F(PassTest, OpenNextPassLevelRefusesEmptyAndOpenIds) {
    pass().FirstInitData();
    EXPECT_FALSE(GameOverUtils::OpenNextPassLevel(pass(), ""));
    EXPECT_FALSE(GameOverUtils::OpenNextPassLevel(pass(), "pass_1_1"));
    // A refused id must leave the next level untouched; otherwise the game could be sent to an
    // empty or already open level.
    EXPECT_TRUE(nextPlayLevelID.empty());
    EXPECT_TRUE(GameOverUtils::OpenNextPassLevel(pass(), "pass_1_2"));
    EXPECT_EQ(nextPlayLevelID, "pass_1_2");
    // Opening pass_2_1 in the gate test does set this flag, while pass_1_2 does not: it marks the
    // start of a new month.
    EXPECT_FALSE(pass().IsNeedLockStarAnimation(LevelType::Basic));  // not a day 1
}

}  // namespace
