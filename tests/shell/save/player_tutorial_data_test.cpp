/*
 * Checks the tutorial state: a progress number and two hint flags, stored together as one JSON
 * text. Missing fields read as 0, missing or empty text changes nothing, and damaged text makes
 * ToRead throw. ReadOrRecover handles that failure by keeping the bad text under a backup key and
 * reporting it. The Raise and Mark methods write by themselves, but only when they change
 * something.
 */
#include <gtest/gtest.h>

#include "shell/save/player_tutorial_data.h"
#include "small_tables_fixture.h"

namespace {

using bistro::PlayerTutorialData;

constexpr const char* kKey = "Player_Prefs_Key_Tutorial";

class TutorialDataTest : public kinds_test::SmallTablesFixture {};

TEST_F(TutorialDataTest, AFreshSaveHoldsThreeZeros) {
    PlayerTutorialData data;
    EXPECT_TRUE(data.CheckInitNewData()) << "nothing stored: the first-run defaults apply";
    data.ToWrite();
    EXPECT_EQ(Stored(kKey), R"({"tutorialProgress":0,"hasEnterTheFever":0,"hasShowRabbitTip":0})");
    EXPECT_TRUE(prefs().hasUnflushedWrites());
}

TEST_F(TutorialDataTest, WhatIsWrittenReadsBack) {
    PlayerTutorialData data;
    data.tutorialProgress = 3;
    data.hasEnterTheFever = 1;
    data.ToWrite();
    PlayerTutorialData back;
    back.ToRead();
    EXPECT_EQ(back.tutorialProgress, 3);
    EXPECT_EQ(back.hasEnterTheFever, 1);
    EXPECT_EQ(back.hasShowRabbitTip, 0);
}

TEST_F(TutorialDataTest, MissingMembersReadZero) {
    prefs().SetString(kKey, R"({"tutorialProgress":2})");
    PlayerTutorialData data;
    // Set to 1 so that the read has something to overwrite: a field missing from an existing text
    // becomes 0 and does not keep its old value.
    data.hasEnterTheFever = 1;
    data.ToRead();
    EXPECT_EQ(data.tutorialProgress, 2);
    EXPECT_EQ(data.hasEnterTheFever, 0);
    EXPECT_EQ(data.hasShowRabbitTip, 0);
}

TEST_F(TutorialDataTest, ANumberKeptAsTextReads) {
    prefs().SetString(kKey, R"({"tutorialProgress":"4","hasEnterTheFever":1,"hasShowRabbitTip":"1"})");
    PlayerTutorialData data;
    data.ToRead();
    EXPECT_EQ(data.tutorialProgress, 4);
    EXPECT_EQ(data.hasShowRabbitTip, 1);
}

TEST_F(TutorialDataTest, AMissingOrEmptyTextLeavesTheValues) {
    PlayerTutorialData data;
    data.tutorialProgress = 1;
    data.ToRead();
    EXPECT_EQ(data.tutorialProgress, 1);
    // Empty text counts as nothing stored, not as damaged JSON, so this read does not throw.
    prefs().SetString(kKey, "");
    data.ToRead();
    EXPECT_EQ(data.tutorialProgress, 1);
}

class TutorialDamagedTest : public TutorialDataTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TutorialDamagedTest, ADamagedTextFailsTheReadAndIsKeptAside) {
    prefs().SetString(kKey, GetParam());
    PlayerTutorialData data;
    data.tutorialProgress = 2;
    EXPECT_ANY_THROW(data.ToRead());
    EXPECT_EQ(data.tutorialProgress, 2);

    PlayerTutorialData fresh;
    // A second object takes the recovering path: it returns false, keeps its zeros, and the
    // original text can still be found under the reported backup key.
    EXPECT_FALSE(fresh.ReadOrRecover());
    auto reports = bistro::PlayerData::TakeDamageReports();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].backupKeys.size(), 1u);
    EXPECT_EQ(Stored(reports[0].backupKeys[0]), GetParam());
    EXPECT_EQ(fresh.tutorialProgress, 0);
}

// Text passes as a number only if it holds one, so "done" fails; 1.5 is not whole, and a null is
// damage although a missing field is not.
INSTANTIATE_TEST_SUITE_P(Texts, TutorialDamagedTest,
                         ::testing::Values("{\"tutorialProgress\":", "[4]", R"({"tutorialProgress":"done"})",
                                           R"({"tutorialProgress":1.5})", R"({"hasEnterTheFever":null})"));

// Progress only moves forward and is written at once; a raise that would not move it writes nothing.
TEST_F(TutorialDataTest, ProgressOnlyMovesForward) {
    struct Case {
        int saved;
        int from;  // -1: any
        int to;
        bool moves;
    } cases[] = {
        {0, -1, 1, true},  {1, -1, 1, false}, {3, -1, 1, false}, {1, -1, 2, true},
        {2, 2, 3, true},   {1, 2, 3, false},  {4, 2, 3, false},  {3, 3, 4, true},
    };
    for (const Case& c : cases) {
        // Clearing the text makes the final read return 0 unless this case wrote something itself.
        prefs().SetString(kKey, "");
        PlayerTutorialData data;
        data.tutorialProgress = c.saved;
        // RaiseProgressFrom moves only from the exact step named: 2 to 3 works at 2, but not at 1
        // or 4. RaiseProgress accepts any lower step, so 3 is never set back to 1.
        const bool moved = c.from < 0 ? data.RaiseProgress(c.to) : data.RaiseProgressFrom(c.from, c.to);
        EXPECT_EQ(moved, c.moves) << c.saved << " -> " << c.to;
        EXPECT_EQ(data.tutorialProgress, c.moves ? c.to : c.saved) << c.saved << " -> " << c.to;
        PlayerTutorialData back;
        back.ToRead();
        EXPECT_EQ(back.tutorialProgress, c.moves ? c.to : 0) << "written only when it moved: " << c.saved << " -> " << c.to;
    }
}

TEST_F(TutorialDataTest, TheHintsTurnOnOnce) {
    PlayerTutorialData data;
    EXPECT_TRUE(data.MarkRabbitTipShown());
    // The second call returns false, so a caller can use the result to show the hint a single
    // time.
    EXPECT_FALSE(data.MarkRabbitTipShown());
    EXPECT_TRUE(data.MarkFeverEntered());
    PlayerTutorialData back;
    back.ToRead();
    EXPECT_EQ(back.hasShowRabbitTip, 1);
    EXPECT_EQ(back.hasEnterTheFever, 1);
}

}  // namespace
