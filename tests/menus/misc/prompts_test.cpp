// The rate and identity prompts, which nothing in the game opens, shown in the hub scene through the
// hub root as a caller would and then played by taps: the rate prompt's reward comes only after
// "Yes", is paid once for the player and recorded; the identity prompt's button asks the platform
// only where and while it applies, and a menu queued behind the prompt opens when it has slid out.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "menus/misc/gold_menu_manager.h"
#include "menus/misc/rate_tip_controller.h"
#include "menus/misc/rate_tip_view.h"
#include "menus/misc/sign_controller.h"
#include "menus/misc/sign_view.h"
#include "misc_fixture.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_base.h"
#include "shell/game_manager.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/save/player_user_data.h"

namespace misc_test {
namespace {

using bistro::GamePassManager;
using bistro::LanguageType;
using bistro::RateTipView;

// Shows the rate and identity prompts through their controllers on the hub's PassCenter, taps
// their buttons by name, and reads the result from the purse, the recorded notices and the
// player's user data. After a prompt is shown, seconds are stepped so that it is in place before a
// tap is tried. Showing a prompt this way bypasses the navigation, so tests that need it to know
// of the identity prompt set isSignMenuShowed themselves. SignPrompt swaps in a backend that
// records requests, to see whether a tap reached the platform.
class Prompts : public MiscFixture {
protected:
    // Needed by tests that read notice, which stays null after a plain EnterHub().
    void EnterHubRecordingNotices() {
        EnterHub([this](bistro::PassCenter& center) { notice = UseFakeNotice(center); });
    }
    RateTipView* Rate() { return Center()->rateTipController->GetView(); }
    // Finds a part even while it is hidden, so a test can ask for its active state. Whether a
    // finger can get to it is a different question, put to Reachable.
    engine::SceneObject* RatePart(const char* name) { return Rate()->FindChildInDict(name); }
    void ShowRate() {
        Center()->rateTipController->ShowView();
        // The prompt's text appears only after a second, so the wait is longer than that.
        StepSeconds(1.5f);
    }
    bistro::PlayerUserData& User() { return *Core().GetPlayerUserData(); }
    hub_test::FakeNotice* notice = nullptr;
};

TEST_F(Prompts, TheRateRewardComesOnlyAfterYesAndIsPaidOnceForThePlayer) {
    EnterHubRecordingNotices();
    // The reward is paid only while this flag is 0, so the test stops here if the player's data
    // starts out otherwise.
    ASSERT_EQ(User().hasShowRateTip, 0);
    const int gold = Gold();
    ShowRate();
    EXPECT_TRUE(RatePart("Content")->activeSelf());
    EXPECT_TRUE(RatePart("Text")->activeSelf()) << "shown after a second";
    EXPECT_EQ(bistro_player::Reachable(app(), RatePart("Content"), "GetButton"), nullptr) << "no reward before Yes";
    EXPECT_FLOAT_EQ(RatePart("NoButton")->transform().localPosition().x, RateTipView::No_X);
    // The reward takes two taps: Yes hides both answers and brings GetButton within reach, and
    // only GetButton pays.
    TapButtonOn(RatePart("Content"), "YesButton");
    EXPECT_FALSE(RatePart("YesButton")->activeSelf());
    EXPECT_FALSE(RatePart("NoButton")->activeSelf());
    TapButtonOn(RatePart("Content"), "GetButton");
    EXPECT_EQ(Gold(), gold + RateTipView::Reward_Gold);
    EXPECT_EQ(GoldLabel(), std::to_string(gold + RateTipView::Reward_Gold));
    ASSERT_EQ(notice->shown.size(), 1u);
    EXPECT_EQ(notice->shown[0], std::vector<std::string>{"reward_1_1000"});
    EXPECT_EQ(User().hasShowRateTip, 1) << "recorded";
    StepSeconds(0.5f);
    EXPECT_FALSE(RatePart("Content")->activeSelf()) << "closed";

    // Shown again: "Get" closes it and pays nothing more.
    ShowRate();
    // The buttons start over at each showing, so Yes is needed again before GetButton.
    // hasShowRateTip is 1 by now, which leaves the purse at one reward and the notices at one
    // entry.
    TapButtonOn(RatePart("Content"), "YesButton");
    TapButtonOn(RatePart("Content"), "GetButton");
    EXPECT_EQ(Gold(), gold + RateTipView::Reward_Gold);
    EXPECT_EQ(notice->shown.size(), 1u);
}

TEST_F(Prompts, NoClosesTheRatePromptWithoutAReward) {
    EnterHubRecordingNotices();
    const int gold = Gold();
    ShowRate();
    TapButtonOn(RatePart("Content"), "NoButton");
    StepSeconds(0.5f);
    EXPECT_FALSE(RatePart("Content")->activeSelf());
    EXPECT_EQ(Gold(), gold);
    // The flag stays 0 after No, so refusing does not use up the reward.
    EXPECT_EQ(User().hasShowRateTip, 0);
}

// SkinOf is static, so no hub is needed here.
TEST(RateSkin, TheCharactersSkinFollowsTheLanguageUpToSix) {
    EXPECT_EQ(RateTipView::SkinOf(LanguageType::en_US), "1");
    EXPECT_EQ(RateTipView::SkinOf(LanguageType::zh_CN), "2");
    EXPECT_EQ(RateTipView::SkinOf(LanguageType::de_DE), "6");
    // Languages without a skin of their own fall back to "1", the same skin as en_US.
    EXPECT_EQ(RateTipView::SkinOf(LanguageType::id_ID), "1");
    EXPECT_EQ(RateTipView::SkinOf(LanguageType::fr_CA), "1");
}

// A backend that records the identity-form requests.
class RealNameBackend : public bistro::SDKBase {
public:
    explicit RealNameBackend(bistro::ZappzSDKManager& facade) : SDKBase(facade) {}
    // Stores the request's text and opens nothing, so a test can count the requests and look into
    // them.
    void doOpenRealName(const std::string& json) override { requests.push_back(json); }
    std::vector<std::string> requests;
};

// region and verified are put on the facade before the prompt is shown, and sent tells whether the
// tap must reach the backend.
struct RegionCase {
    const char* name;
    bistro::RegionType region;
    bool verified;
    bool sent;
};

class SignPrompt : public Prompts, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(SignPrompt, TheButtonAsksForTheIdentityFormOnlyInTheMainlandAndOnlyOnce) {
    EnterHub();
    bistro::ZappzSDKManager* sdk = bistro::ZappzSDKManager::instance.get();
    // Held here as well as in the facade's sdkApi, so the recorded requests can still be read
    // after the tap.
    auto backend = std::make_shared<RealNameBackend>(*sdk);
    sdk->sdkApi = backend;
    sdk->region = GetParam().region;
    sdk->isRealName = GetParam().verified;
    Center()->signController->ShowView();
    StepSeconds(0.5f);
    bistro::SignView* view = Center()->signController->GetView();
    ASSERT_TRUE(view->IsShown());
    TapButtonOn(view->sceneObject()->Find("Content"), "Button");
    EXPECT_EQ(backend->requests.size(), GetParam().sent ? 1u : 0u);
    // requests[0] exists only in the case that sends, so the look into its text has to stay inside
    // this condition.
    if (GetParam().sent) {
        EXPECT_NE(backend->requests[0].find("userId"), std::string::npos);
    }
}

// The two cases that send nothing each fail a different condition: one player is already verified,
// the other is outside the mainland. Together they show that both conditions are needed.
INSTANTIATE_TEST_SUITE_P(
    Regions, SignPrompt,
    ::testing::Values(RegionCase{"mainland_unverified", bistro::RegionType::ChineseMainland, false, true},
                      RegionCase{"mainland_verified", bistro::RegionType::ChineseMainland, true, false},
                      RegionCase{"elsewhere", bistro::RegionType::Others, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Prompts, AMenuQueuedBehindTheIdentityPromptOpensWhenItHasSlidOut) {
    EnterHub();
    // Opened as a caller would, recorded open as the navigation records its menus.
    Center()->signController->ShowView();
    Nav()->isSignMenuShowed = true;
    StepSeconds(0.5f);
    // The navigation takes the identity prompt as open, so this tap starts closing it and notes
    // the gold button in viewAfterSignMenu instead of opening the shop over it.
    TapTop(GamePassManager::Gold_Button);
    Step(2);
    EXPECT_FALSE(bistro_player::hub::GoldShop()->IsOpen()) << "the shop waits for the prompt";
    EXPECT_EQ(Nav()->viewAfterSignMenu, GamePassManager::Gold_Button);
    ASSERT_TRUE(Player().StepUntil([] { return bistro_player::hub::GoldShopOpen(); }, 3));
    EXPECT_FALSE(Center()->signController->GetView()->IsShown());
    // The note must be cleared once the shop has opened, or the navigation would still hold a menu
    // that is no longer waiting.
    EXPECT_TRUE(Nav()->viewAfterSignMenu.empty());
}

// A verified identity pays 1000 gold, shown in the hub's gold label and reward notice, and closes
// the identity prompt; a failed verification pays nothing.
TEST_F(Prompts, AVerifiedIdentityPaysItsRewardAndTheHubShowsIt) {
    EnterHubRecordingNotices();
    const int gold = Gold();
    Center()->signController->ShowView();
    Nav()->isSignMenuShowed = true;
    StepSeconds(0.5f);
    bistro::RealNameMessage failed;
    failed.isSuccess = false;
    // Core() is handed the answer directly, with no backend involved. The failed answer goes
    // first, while the purse is untouched, so a reward paid by mistake would show at once.
    Core().OnRealName(failed);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(notice->shown.empty());

    bistro::RealNameMessage verified;
    verified.isSuccess = true;
    Core().OnRealName(verified);
    EXPECT_EQ(Gold(), gold + bistro::GameManager::Real_Name_Reward_Gold);
    // The amount is written out here while the purse check above uses Real_Name_Reward_Gold, so
    // the two together hold that constant to 1000.
    EXPECT_EQ(GoldLabel(), std::to_string(gold + 1000));
    ASSERT_EQ(notice->shown.size(), 1u);
    EXPECT_EQ(notice->shown[0], std::vector<std::string>{"reward_1_1000"});
    StepSeconds(0.5f);
    EXPECT_FALSE(Center()->signController->GetView()->IsShown());
}

TEST_F(Prompts, TheIdentityButtonOfTheTopBarStaysHiddenAndOpensNothing) {
    EnterHub();
    EXPECT_FALSE(Top(GamePassManager::Sign_Button)->activeSelf());
    // A hidden button cannot be tapped, so its handler is called directly to show that the prompt
    // stays closed even then.
    Nav()->OnClickSignBtn(true);
    StepSeconds(0.5f);
    EXPECT_FALSE(Center()->signController->GetView()->IsShown());
}

}  // namespace
}  // namespace misc_test
