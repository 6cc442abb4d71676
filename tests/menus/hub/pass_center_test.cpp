// The hub root: one live root per hub scene, the pending notices shown in one queue, the
// all-outfits achievement and the reward of a finished identity verification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "hub_fixture.h"
#include "menus/hub/new_function_view.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_suite_data.h"

namespace hub_test {
namespace {

using bistro::PassCenter;

// Tests call the hub root directly and read the result from the save data, the navigation object
// or a fake notice that records each list of ids it was asked to show. The two accessors
// dereference what Core() returns, so they need its save data to exist.
class PassCenterTest : public HubFixture {
protected:
    bistro::PlayerCollectItemData& Collection() { return *Core().GetPlayerCollectItemData(); }
    bistro::PlayerSuiteData& Suites() { return *Core().GetPlayerSuiteData(); }
};

TEST_F(PassCenterTest, ASecondRootLeavesTheLiveOneInPlace) {
    EnterHub();
    PassCenter* first = Center();
    ASSERT_EQ(PassCenter::instance.get(), first);
    // The second root is added while the first is still live, and a step passes before the check
    // so that its start-up cannot displace the first one unnoticed.
    auto* second = Make("SecondPassCenter")->AddComponent<PassCenter>();
    Step();
    EXPECT_EQ(PassCenter::Live(), first);
    EXPECT_NE(PassCenter::Live(), second);
}

TEST_F(PassCenterTest, ARootWhoseSceneIsGoneCountsAsAbsentAndTheNextHubsRootTakesOver) {
    EnterHub();
    // By instance id: the new root may well reuse the old one's memory.
    const int first = Center()->GetInstanceID();
    app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
    Step();
    EXPECT_EQ(PassCenter::Live(), nullptr);
    EnterHub();
    ASSERT_NE(PassCenter::Live(), nullptr);
    EXPECT_NE(PassCenter::Live()->GetInstanceID(), first);
    // Being live is not enough: the new root must also point at the navigation object of the new
    // hub, not at the one that went with the old scene.
    EXPECT_EQ(PassCenter::Live()->gamePassManager.get(), Nav());
}

TEST_F(PassCenterTest, TheNoticeShowsThePendingFeatureFirstThenTheUnrewardedAchievementsInRecordOrder) {
    FakeNotice* notice = nullptr;
    // The fake is put in by the callback that EnterHub runs, and the captured pointer keeps it
    // reachable for the checks below.
    EnterHub([&](PassCenter& center) { notice = UseFakeNotice(center); });
    Collection().ReachOnceAchievement("achievement_5");
    Collection().ReachOnceAchievement("achievement_9");
    Collection().ReachOnceAchievement("achievement_2");
    Collection().ChangeRewardState("achievement_9");  // its reward is taken: not shown again
    Core().newFunctionRefId = "device_1";
    // Drops whatever was recorded while entering the hub, so the count below covers this one call.
    notice->shown.clear();

    Center()->ShowAchaieveTip();
    ASSERT_EQ(notice->shown.size(), 1u) << "one notice for everything pending";
    EXPECT_EQ(notice->shown[0], (std::vector<std::string>{"device_1", "achievement_5", "achievement_2"}));
    // Showing the feature uses up its pending id, so a later call would not show it again.
    EXPECT_TRUE(Core().newFunctionRefId.empty());
}

TEST_F(PassCenterTest, WithNothingPendingNoNoticeOpens) {
    FakeNotice* notice = nullptr;
    EnterHub([&](PassCenter& center) { notice = UseFakeNotice(center); });
    Core().newFunctionRefId.clear();
    // Guards the premise: an unrewarded achievement in the save would be a valid reason for a
    // notice.
    ASSERT_TRUE(Collection().GetRewardList().empty());
    Center()->ShowAchaieveTip();
    EXPECT_TRUE(notice->shown.empty());
}

TEST_F(PassCenterTest, WithNothingPendingTheHubsNoticeWindowStaysClosed) {
    EnterHub();
    auto* notice = Center()->newFunctionController.get();
    ASSERT_NE(notice, nullptr) << "the hub has its notice window";
    auto* view = dynamic_cast<bistro::NewFunctionView*>(notice->view.get());
    ASSERT_NE(view, nullptr);
    Core().newFunctionRefId.clear();
    Center()->ShowAchaieveTip();
    // Gives a window that opens with a delay time to appear before it is checked.
    StepSeconds(0.5f);
    EXPECT_FALSE(view->IsShown());
}

TEST_F(PassCenterTest, APendingFeatureStaysPendingWhenTheHubHasNoNoticeWindow) {
    EnterHub([](PassCenter& center) { center.newFunctionController.Reset(); });
    Core().newFunctionRefId = "chef_3";
    Center()->ShowAchaieveTip();
    EXPECT_EQ(Core().newFunctionRefId, "chef_3") << "a notice that cannot show must not be lost";
}

TEST_F(PassCenterTest, TheEighthOutfitReachesTheAllOutfitsAchievementAndTheNinthDoesNotAgain) {
    // Outside the hub: the check needs no live root.
    ASSERT_EQ(PassCenter::Live(), nullptr);
    const std::string achievement = PassCenter::Pudding_Skin_Achievement;
    // The loop fills up to seven outfits whatever the save starts with. From an empty list it
    // unlocks 1 to 7 and leaves next at 8, so outfit 8 raises the count from 0 to 1 and outfit 9
    // leaves it at 1.
    int next = 1;
    while (static_cast<int>(Suites().unlockedSuiteList.size()) < 7) Suites().UnlockSuite("skinSuite_" + std::to_string(next++));
    EXPECT_EQ(Collection().GetAchievementReachCount(achievement), 0);
    Suites().UnlockSuite("skinSuite_" + std::to_string(next++));
    EXPECT_EQ(Collection().GetAchievementReachCount(achievement), 1);
    Suites().UnlockSuite("skinSuite_" + std::to_string(next++));
    EXPECT_EQ(Collection().GetAchievementReachCount(achievement), 1);
    // An outfit owned already changes nothing either.
    Suites().UnlockSuite("skinSuite_1");
    EXPECT_EQ(Collection().GetAchievementReachCount(achievement), 1);
}

TEST_F(PassCenterTest, TheIdentityRewardRefreshesTheGoldHidesTheButtonShowsTheRewardAndClosesThePrompt) {
    FakeNotice* notice = nullptr;
    EnterHub([&](PassCenter& center) { notice = UseFakeNotice(center); });
    FakeScreen prompt(GamePassManager::Sign);
    Nav()->menuScreens[GamePassManager::Sign] = prompt.Slot();
    // Switched on first, so that finding it inactive later proves the call hid it.
    Top(GamePassManager::Sign_Button)->SetActive(true);
    Core().GetPlayerMoneyData()->AddGoldCount(1000, "test");
    notice->shown.clear();

    Center()->ShowRealNameEffect(1000);
    // Compared with the whole balance, not with the 1000 passed in, so gold already in the save
    // does not matter.
    EXPECT_EQ(Nav()->goldCountLable->text, std::to_string(Core().GetPlayerMoneyData()->GetGoldCount()));
    EXPECT_FALSE(Top(GamePassManager::Sign_Button)->activeSelf());
    ASSERT_EQ(notice->shown.size(), 1u);
    // The amount passed in forms the end of the reward id.
    EXPECT_EQ(notice->shown[0], std::vector<std::string>{"reward_1_1000"});
    EXPECT_EQ(prompt.hides, 1);
}

}  // namespace
}  // namespace hub_test
