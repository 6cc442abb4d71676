// The results window's double-gold offer on the desktop ad network: shown only when an ad may be
// shown, the level's gold paid once when the ad has earned it (also when the player leaves at once,
// and whatever else answers), nothing paid for a refusal or a closed ad, and taps ignored while the
// panel pops in or its ad is pending.
#include "results_window_support.h"

#include <optional>

#include "engine/ui/ui_query.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"

namespace {

using results_test::kLevelGold;

class DoubleGoldOfferTest : public results_test::ResultsWindowFixture {
protected:
    bistro::DoubleGoldMenu& Menu() { return *window->doubleGoldMenu; }
    // Runs until the offer has popped in.
    void WaitForOffer() {
        ASSERT_TRUE(RunUntil([&] { return ref && ref->doubleGoldMenu && ref->doubleGoldMenu->IsShown(); }))
            << "the offer never showed";
        ASSERT_TRUE(RunUntil([&] { return !Menu().aning; }, 1));
    }
    void SendAdsAnswer(bistro::AdsType type, bool success) {
        bistro::AdsMessage message;
        message.type = type;
        message.isSuccess = success;
        bistro::GameEventBus::GetInstance()->Send(bistro::SDKMessageKind::Ads, message);
    }
};

TEST_F(DoubleGoldOfferTest, AWatchedAdPaysTheLevelGoldOnceAndTheDisplayCountsToTwice) {
    Open();
    WaitForOffer();
    EXPECT_FALSE(window->IsFirstDrawStarted()) << "the draws wait for the offer";
    EXPECT_EQ(Gold(), goldBefore);
    Menu().OnClickBtn();
    ASSERT_NE(Ads().showing(), nullptr) << "the desktop ad is shown";
    EXPECT_EQ(window->DoubleGoldPaid(), 0) << "nothing before the ad has run";
    ASSERT_TRUE(RunUntil([&] { return window->DoubleGoldPaid() > 0; }, 5));
    EXPECT_EQ(window->DoubleGoldPaid(), kLevelGold);
    EXPECT_EQ(Gold(), goldBefore + kLevelGold);
    EXPECT_FALSE(app().prefs().hasUnflushedWrites()) << "the doubled gold is committed when it is paid";
    EXPECT_FALSE(Menu().IsShown());

    // A second answer of the same ad, on the event bus, pays nothing more.
    SendAdsAnswer(bistro::AdsType::DoubleGold, true);
    window->RewardByAds(bistro::AdsType::DoubleGold);
    EXPECT_EQ(Gold(), goldBefore + kLevelGold);

    // 1 s later the doubled mark pops and the draws start; the display counts up to twice the
    // level gold, one unit per fixed step at most.
    ASSERT_TRUE(RunUntil([&] { return window->IsFirstDrawStarted(); }, 3));
    EXPECT_TRUE(window->sceneObject()->Find("Top/Double")->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return window->targetGold >= 2 * kLevelGold; }, 2));
    int last = window->curGold;
    bool steady = true;
    for (int i = 0; i < 400 && window->curGold < 2 * kLevelGold; ++i) {
        Step();
        steady = steady && window->curGold - last <= 1;
        last = window->curGold;
    }
    EXPECT_TRUE(steady) << "the display jumps";
    EXPECT_GE(window->curGold, 2 * kLevelGold);
}

TEST_F(DoubleGoldOfferTest, LeavingRightAfterTheAdKeepsTheDoubledGold) {
    Open();
    WaitForOffer();
    Menu().OnClickBtn();
    ASSERT_TRUE(RunUntil([&] { return window->DoubleGoldPaid() > 0; }, 5));
    // Back at once: no draw runs yet, so the window leaves for the hub.
    ASSERT_EQ(window->luckDrawState, bistro::LuckDrawState::NotCan);
    window->BackButtonClicked();
    for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
    EXPECT_FALSE(ref) << "the window is gone with the level";
    EXPECT_EQ(Gold(), goldBefore + kLevelGold);
}

struct NoPayCase {
    const char* name;
    bool watchAndClose;  // accept, then close the ad early; otherwise refuse
};

class DoubleGoldNoPayTest : public DoubleGoldOfferTest, public ::testing::WithParamInterface<NoPayCase> {};

TEST_P(DoubleGoldNoPayTest, NothingIsPaidAndTheDrawsStart) {
    Open();
    WaitForOffer();
    if (GetParam().watchAndClose) {
        Menu().OnClickBtn();
        Step(3);
        ASSERT_TRUE(Ads().CloseShowing());
    } else {
        Menu().OnClickCloseBtn();
    }
    ASSERT_TRUE(RunUntil([&] { return window->IsFirstDrawStarted(); }, 5));
    EXPECT_FALSE(Menu().IsShown());
    EXPECT_EQ(window->DoubleGoldPaid(), 0);
    EXPECT_EQ(Gold(), goldBefore);
    EXPECT_FALSE(window->sceneObject()->Find("Top/Double")->activeSelf());
    // A late answer on the bus does not pay either.
    SendAdsAnswer(bistro::AdsType::DoubleGold, true);
    Step(120);
    EXPECT_EQ(window->DoubleGoldPaid(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleGoldNoPayTest,
                         ::testing::Values(NoPayCase{"Refused", false}, NoPayCase{"AdClosedEarly", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoubleGoldOfferTest, TapsDuringThePopAndWhileTheAdIsPendingAreIgnored) {
    Open();
    ASSERT_TRUE(RunUntil([&] { return ref && ref->doubleGoldMenu && ref->doubleGoldMenu->IsShown(); }));
    ASSERT_TRUE(Menu().aning);
    Menu().OnClickCloseBtn();
    Menu().OnClickBtn();
    EXPECT_TRUE(Menu().IsShown());
    EXPECT_EQ(Ads().showing(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Menu().aning; }, 1));
    Menu().OnClickBtn();
    ASSERT_NE(Ads().showing(), nullptr);
    Menu().OnClickCloseBtn();  // the ad is pending
    EXPECT_FALSE(window->IsFirstDrawStarted());
    ASSERT_TRUE(RunUntil([&] { return window->DoubleGoldPaid() > 0; }, 5));
    EXPECT_EQ(Gold(), goldBefore + kLevelGold);
}

// The offer is modal: "Back to Menu", which the window shows from the start, is under it and a tap
// there neither leaves nor skips the draws; the offer's own refusal starts them.
TEST_F(DoubleGoldOfferTest, WhileTheOfferIsUpATapOnBackToMenuDoesNothing) {
    Open();
    WaitForOffer();
    std::optional<engine::Vec2> back = engine::ui::ScreenPositionOf(window->okBtnObj.get());
    ASSERT_TRUE(back.has_value());
    Tap(*back);
    Step(60);
    ASSERT_TRUE(ref) << "the tap left the level";
    EXPECT_NE(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
    EXPECT_TRUE(Menu().IsShown());
    EXPECT_FALSE(window->IsFirstDrawStarted());
    std::optional<engine::Vec2> refuse = engine::ui::ScreenPositionOf(Menu().btn_close.get());
    ASSERT_TRUE(refuse.has_value());
    Tap(*refuse);
    ASSERT_TRUE(RunUntil([&] { return window->IsFirstDrawStarted(); }, 3)) << "the refusal starts the draws";
    EXPECT_FALSE(Menu().IsShown());
}

TEST_F(DoubleGoldOfferTest, ADayThatEarnedNoGoldIsOfferedNoDoubling) {
    Open(2, 0);
    ASSERT_TRUE(RunUntil([&] { return ref && ref->IsFirstDrawStarted(); }));
    EXPECT_FALSE(window->IsDoubleGoldOffered());
    EXPECT_FALSE(Menu().IsShown());
}

TEST_F(DoubleGoldOfferTest, TheOfferNamesTheAdsLeftTodayAsItOpens) {
    app().prefs().SetInt(bistro::AdMgr::ADSCURPLAYCOUNTKEY, 3);
    Open();
    WaitForOffer();
    EXPECT_NE(Menu().DoubleGoldMenu_2->text.find('7'), std::string::npos) << Menu().DoubleGoldMenu_2->text;
    EXPECT_EQ(Menu().DoubleGoldMenu_2->text.find("{0}"), std::string::npos);
}

TEST_F(DoubleGoldOfferTest, NoOfferWhileTheAdsCoolDown) {
    app().prefs().SetString(bistro::AdMgr::ADSColdTimeKey, std::to_string(results_test::kNoon - 10));
    bistro::AdMgr::Instance()->InitData();
    Open();
    ASSERT_TRUE(RunUntil([&] { return ref && ref->IsFirstDrawStarted(); }));
    EXPECT_FALSE(window->IsDoubleGoldOffered());
    EXPECT_FALSE(Menu().IsShown());
    EXPECT_EQ(window->DoubleGoldPaid(), 0);
}

}  // namespace
