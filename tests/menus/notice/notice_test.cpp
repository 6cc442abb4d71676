// The unlock and reward notice in the hub: what each kind of notice id shows, the pop-in that the
// OK button waits for, the queue of ids, the achievement gold paid once, the re-check after an
// outfit notice, and the share controls of a product without sharing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "notice_fixture.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/save/player_suite_data.h"

namespace {

using namespace notice_test;

// Feeds lists of notice ids to the hub's notice window and follows them until it closes. Show
// hands a list to the controller, the view displays the first id and pops it in, and Confirm moves
// on to the next id or closes after the last one. A confirm during the pop-in is ignored, so the
// tests call WaitPopIn before each confirm that is meant to count. The fixtures differ only in
// their set-up: the sharing one turns its flag on before the hub is entered. Gold and achievement
// checks read the player data next to the window, because showing a notice can change both.
const std::string Chef_Body = "A new chef has joined your kitchen. Put them to work in the upgrade menu!";
const std::string Suite_Body = "A new outfit is in your wardrobe. Dress up in the outfit menu!";
const std::string Device_Title = "New Equipment!";
const std::string Device_Body = "Your restaurant has new equipment. Upgrade it to serve even faster!";
// The pack expected for the table's icons; achievement notices take theirs from a different one.
const char* Item_Pack = "UI/Operation/ItemMenu/ItemPack";

struct IdCase {
    // Becomes the suffix of the GoogleTest name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    std::string name;
    std::string id;
    std::string title;  // after a device notice: Device_Title when the kind leaves it
    std::string body;
    std::string icon;   // "" = no icon
};

class NoticeIds : public NoticeFixture, public ::testing::WithParamInterface<IdCase> {
protected:
    // The base set-up comes first because it starts the game, and EnterHub needs the core object
    // which that creates.
    void SetUp() override {
        NoticeFixture::SetUp();
        EnterHub();
    }
};

// Each id follows a device notice, so a kind that leaves the title or the body shows the device's.
TEST_P(NoticeIds, ShowTitleBodyAndIconByKind) {
    const IdCase& c = GetParam();
    Show({"device_1", c.id});
    WaitPopIn();
    // Confirms that the device texts really are on the panel; without this, a case that expects
    // them to be left over would prove nothing.
    EXPECT_EQ(Title(), Device_Title);
    EXPECT_EQ(Icon(), "device_1");
    Confirm();
    ASSERT_TRUE(Open());
    // Read straight after the confirm, with no wait: the new id's title, body and icon are in
    // place before its pop-in has run.
    EXPECT_EQ(View()->CurrentId(), c.id);
    EXPECT_EQ(Title(), c.title);
    EXPECT_EQ(Body(), c.body);
    EXPECT_EQ(Icon(), c.icon);
    // Without a sprite there is no pack to compare, so the unknown ids skip this.
    if (!c.icon.empty()) {
        EXPECT_EQ(IconPack(), Item_Pack);
    }
}

// The last number of a counted reward is its amount and not part of the icon's name: reward_6_10
// shows "×10" in the body and the icon reward_6. reward_9 gets the reward title, but keeps the
// device body and has no icon. mystery_1 changes neither title nor body, yet the device icon is
// taken away.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NoticeIds,
    ::testing::Values(
        IdCase{"GoldReward", "reward_1_100", "Reward!", "Gold ×100: spend it on upgrades, outfits and furniture.", "reward_1"},
        IdCase{"Chef", "chef_2", "New Chef!", Chef_Body, "chef_2"},
        IdCase{"Dish", "foodMenu_3", "New Recipe!",
               "A new dish is on the menu. Your customers can order it from now on!", "foodMenu_3"},
        IdCase{"Outfit", "skinSuite_2", "New Outfit!", Suite_Body, "skinSuite_2"},
        IdCase{"ChefReward", "reward_2", "Reward!", Chef_Body, "reward_2"},
        IdCase{"OutfitReward", "reward_4", "Reward!", Suite_Body, "reward_4"},
        IdCase{"HerbsReward", "reward_6_10", "Reward!",
               "Fresh Herbs ×10: fragrant herbs for a dish's first upgrade.", "reward_6"},
        IdCase{"SpiceReward", "reward_7_5", "Reward!",
               "Secret Spice ×5: a pinch of this and any dish tastes richer.", "reward_7"},
        IdCase{"UnknownReward", "reward_9", "Reward!", Device_Body, ""},
        IdCase{"UnknownKind", "mystery_1", Device_Title, Device_Body, ""}),
    [](const ::testing::TestParamInfo<IdCase>& info) { return info.param.name; });

class NoticeTest : public NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        EnterHub();
    }
};

TEST_F(NoticeTest, TheFirstIdPopsInWithTheGiftAndTheOkButtonWaitsForIt) {
    Show({"chef_2", "foodMenu_1"});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Child("Content/TipsBG")->transform().localScale().x, 0.0f) << "the panel starts from nothing";
    Step(6);  // 0.1 s into the 0.3 s pop-in
    Confirm();
    EXPECT_EQ(View()->CurrentId(), "chef_2") << "confirming during the pop-in does nothing";
    // Adds the full pop-in time and 0.1 s to the 0.1 s already run, so the 0.3 s pop-in is over at
    // about 0.5 s and the scales have reached their end values.
    WaitPopIn();
    EXPECT_FLOAT_EQ(Child("Content/TipsBG")->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Child("Content/Item")->transform().localScale().x, bistro::NewFunctionView::Item_Scale);
    auto* gift = Child("Content/GiftEffect")->GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->CurrentAnimationName(0), "Idle") << "Start, then Idle";
    Confirm();
    EXPECT_EQ(View()->CurrentId(), "foodMenu_1");
    EXPECT_EQ(Child("Content/TipsBG")->transform().localScale().x, 0.0f) << "the next notice pops in again";
    // Comes with no wait after the previous confirm, so it falls into the second pop-in and must
    // be ignored.
    Confirm();
    EXPECT_TRUE(Open()) << "the second pop-in is waited for too";
    WaitPopIn();
    Confirm();
    EXPECT_FALSE(Open());
}

TEST_F(NoticeTest, AnAchievementPaysItsGoldOnceWhenShownAndIsTakenInTheCollection) {
    Collection().ReachOnceAchievement("achievement_2");
    // Reaching the achievement only makes its reward due; no gold has been paid yet.
    ASSERT_EQ(Collection().GetRewardList(), std::vector<std::string>{"achievement_2"});
    // Taken after the achievement is reached and before the notice, so the difference below is
    // what showing it pays.
    const int gold = Money().GetGoldCount();
    Show({"achievement_2"});
    EXPECT_EQ(Money().GetGoldCount(), gold + 1000) << "paid when shown";
    EXPECT_EQ(GoldLabel(), std::to_string(gold + 1000)) << "the hub's gold label follows";
    EXPECT_EQ(Title(), "Achievement Reached!");
    EXPECT_EQ(Body(), "Finish the last day of Summer.");
    EXPECT_EQ(Icon(), "AchiIcon_2");
    EXPECT_EQ(IconPack(), "UI/Pass/CollectMenu/AchievementIcon");
    // The record is checked for null first because the next line reads its state.
    ASSERT_NE(Collection().GetAchievementRecord("achievement_2"), nullptr);
    EXPECT_EQ(Collection().GetAchievementRecord("achievement_2")->state, 1) << "the reward shows as taken";
    // Checks only that this id is gone from the list of due rewards, and leaves room for others.
    for (const std::string& due : Collection().GetRewardList()) EXPECT_NE(due, "achievement_2");
    WaitPopIn();
    Confirm();
    EXPECT_FALSE(Open());

    Show({"achievement_2"});  // shown again by some other producer: nothing more is paid
    EXPECT_EQ(Money().GetGoldCount(), gold + 1000);
}

TEST_F(NoticeTest, AChefAndTwoAchievementsShowInThatOrderThenTheNoticeCloses) {
    Collection().ReachOnceAchievement("achievement_1");
    Collection().ReachOnceAchievement("achievement_5");
    Core().newFunctionRefId = "chef_3";
    const int gold = Money().GetGoldCount();
    // Collects what is pending by itself: the id left on the core comes first, then the due
    // achievements in the order they were reached.
    Center()->ShowAchaieveTip();
    std::vector<std::string> seen;
    // Three passes are expected. The limit of 5 ends the loop if the notice never closes, and
    // Open() ends it if it closes early; both show up as a wrong list.
    for (int i = 0; i < 5 && Open(); ++i) {
        seen.push_back(View()->CurrentId());
        WaitPopIn();
        Confirm();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"chef_3", "achievement_1", "achievement_5"}));
    EXPECT_FALSE(Open());
    // 700 over all three notices, with each achievement paid once and nothing paid for the chef.
    EXPECT_EQ(Money().GetGoldCount(), gold + 500 + 200);
    // The pending id has been used up, so the next look at what is pending will not show the chef
    // again.
    EXPECT_TRUE(Core().newFunctionRefId.empty());
}

TEST_F(NoticeTest, AfterAnOutfitNoticeTheAllOutfitsAchievementIsShownAtOnce) {
    bistro::PlayerSuiteData& suites = *Core().GetPlayerSuiteData();
    for (int n = 1; n <= 7; ++n) suites.UnlockSuite("skinSuite_" + std::to_string(n));
    // Seven outfits must not be enough; otherwise the achievement below could have been due before
    // the eighth.
    ASSERT_TRUE(Collection().GetRewardList().empty());
    suites.UnlockSuite("skinSuite_8");  // the eighth outfit reaches the all-outfits achievement
    // Only the outfit is in the list. The achievement that follows is not passed in, so it can
    // appear only through the check made on closing.
    Show({"skinSuite_8"});
    WaitPopIn();
    Confirm();
    ASSERT_TRUE(Open()) << "the notice looks again for what is pending as it closes";
    EXPECT_EQ(View()->CurrentId(), "achievement_31");
    EXPECT_EQ(Body(), "Own all eight outfits.");
    WaitPopIn();
    Confirm();
    EXPECT_FALSE(Open()) << "only an outfit notice makes it look again";
}

TEST_F(NoticeTest, AShowWhileOpenQueuesItsIdsBehindTheListOnScreen) {
    Show({"chef_2", "foodMenu_1"});
    WaitPopIn();
    // foodMenu_1 is already waiting from the first call, so it is not added again: the whole order
    // becomes chef_2, foodMenu_1, device_2.
    Show({"device_2", "foodMenu_1"});
    EXPECT_EQ(View()->CurrentId(), "chef_2") << "the notice on screen stays";
    for (const char* id : {"foodMenu_1", "device_2"}) {
        Confirm();
        ASSERT_TRUE(Open()) << id;
        EXPECT_EQ(View()->CurrentId(), id) << "queued behind, each id once";
        // Lets this notice finish its pop-in, or the confirm at the top of the next pass, or the
        // one after the loop, would be ignored.
        WaitPopIn();
    }
    Confirm();
    EXPECT_FALSE(Open());
}

TEST_F(NoticeTest, AnEmptyListOpensNothingThatCouldNeverBeConfirmed) {
    Show({});
    EXPECT_FALSE(Open());
    // Nor does it take away a notice on screen.
    Show({"chef_2"});
    // Sent while chef_2 is open: an empty list must neither close the window nor change the id on
    // display.
    Show({});
    EXPECT_TRUE(Open());
    EXPECT_EQ(View()->CurrentId(), "chef_2");
}

TEST_F(NoticeTest, WithoutSharingTheShareButtonStaysHidden) {
    // The premise of the test: with the flag on, the button would be shown, as the sharing tests
    // further down expect.
    ASSERT_FALSE(bistro::ZappzSDKManager::instance->isCanShare) << "this product has sharing off";
    Show({"reward_5"});
    WaitPopIn();
    engine::SceneObject* share = Child("Content/ShareButton");
    EXPECT_FALSE(share->activeSelf());
    EXPECT_FALSE(Child("ShareLogo")->activeSelf());
}

TEST_F(NoticeTest, ANoticeShareAnswerIsToldInTheMessageBoxOthersAreNot) {
    auto& bus = *bistro::GameEventBus::GetInstance();
    // Puts an answer on the event bus directly, so the reaction can be tested without any real
    // sharing.
    auto share = [&](bistro::ShareType type, bool success) {
        bistro::ShareMessage m;
        m.type = type;
        m.isSuccess = success;
        bus.Send(bistro::SDKMessageKind::Share, m);
    };
    share(bistro::ShareType::Share_1, true);
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    // The box may not exist before its first use, so both no box and a hidden box count as no
    // message.
    EXPECT_TRUE(!box || !box->IsShowing()) << "an invitation share is not the notice's";
    share(bistro::ShareType::Share_2, true);
    // Fetched again, because the pointer read above may be null and this answer may have created
    // the box.
    box = bistro::PopUpWindow::instance.get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsShowing());
    EXPECT_EQ(box->text->text, "Shared! Thanks for spreading the word.");
    // Hidden first, so that finding it on screen afterwards proves that the failed share opened it
    // again.
    box->Hide();
    share(bistro::ShareType::Share_2, false);
    EXPECT_TRUE(box->IsShowing());
}

}  // namespace

namespace {

using namespace notice_test;

// A platform that allows sharing (as after a log-out): the button grows in with the notice and a
// tap shares the screen with the notice's own share type.
class SharingNoticeTest : public NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        // Has to stand between the two calls: the manager exists once the game has started, and
        // the hub's notice must find sharing already allowed.
        bistro::ZappzSDKManager::instance->isCanShare = true;
        EnterHub();
    }
};

TEST_F(SharingNoticeTest, TheShareButtonGrowsInAndATapSharesThenComesBack) {
    Show({"reward_5"});
    WaitPopIn();
    engine::SceneObject* share = Child("Content/ShareButton");
    ASSERT_TRUE(share->activeSelf());
    EXPECT_FLOAT_EQ(share->transform().localScale().x, 1.0f);
    share->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(Child("ShareLogo")->activeSelf()) << "the logo is in the picture";
    EXPECT_FALSE(share->activeSelf()) << "the button is not";
    // A little longer than the delay after which the button returns, so the check does not fall on
    // its very last frame.
    StepSeconds(bistro::NewFunctionView::Share_Back_Delay + 0.05f);
    EXPECT_TRUE(share->activeSelf());
    // Closing the notice also has to clear the logo that the share put on screen.
    Confirm();
    EXPECT_FALSE(Child("ShareLogo")->activeSelf());
    EXPECT_FALSE(Open());
    // The next notice grows the button from nothing again, so it must not be left at full size.
    EXPECT_EQ(share->transform().localScale().x, 0.0f) << "shrunk again for the next notice";
}

}  // namespace
