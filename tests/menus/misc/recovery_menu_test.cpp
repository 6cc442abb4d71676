// The energy refill window with counted energy (this game's energy is unlimited, so the window is
// reached only when the energy rules make it so): the energy bar's add button opens it over the
// hub's own bars; five hearts bought through the desktop store and a heart for the desktop ad are
// the player's at the answer, and then fly into the window's bar; the ad's cool-down and the day's
// cap are told in time left.
#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "menus/misc/recovery_menu.h"
#include "misc_fixture.h"
#include "platform/ads/ad_mgr.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/energy/energy_manager.h"

namespace misc_test {
namespace {

using bistro::AdMgr;
using bistro::EnergyManager;
using bistro::RecoveryMenu;
using engine::PurchaseOutcome;

// Switches the energy model to counted hearts, opens the refill window from the hub's energy bar
// and gains hearts there through the desktop store or a desktop ad. The window's aning flag marks
// it as busy: tests wait for it to fall, read the hearts, and step on to see that nothing is
// credited twice. The model outlives a test, so its mode is set before the hub is entered and put
// back in TearDown. RefillLook needs no hub and checks the choice of the ad part's look from plain
// numbers.
class Refill : public MiscFixture {
protected:
    void SetUp() override {
        MiscFixture::SetUp();
        // The ad loads in 0.1 s and runs for 1 s, which keeps both well inside the limits the ad
        // test gives StepUntil.
        app().settings().Set("ads.loadSeconds", "0.1");
        app().settings().Set("ads.lengthSeconds", "1");
    }
    void TearDown() override {
        // The energy model lives as long as the process: unlimited again for the next test.
        EnergyManager* energy = EnergyManager::Instance();
        energy->infiniteEnergy = true;
        MiscFixture::TearDown();
    }
    // The hub with counted energy, n hearts left.
    void EnterHubWithHearts(int n) {
        EnergyManager* energy = EnergyManager::Instance();
        energy->infiniteEnergy = false;
        energy->curEnergy = n;
        EnterHub();
    }
    int Hearts() { return EnergyManager::Instance()->GetEnergyNowNum(); }
    // Reads the stored pointer as it is, so it may be null before the first opening.
    // OpenFromTheBar checks it right after its tap.
    RecoveryMenu* Window() { return RecoveryMenu::_instance.get(); }
    engine::SceneObject* HubBar() { return Center()->canvasTransform->Find("EnergyBar"); }
    void OpenFromTheBar() {
        TapButtonOn(HubBar(), "AddBtn");
        ASSERT_NE(Window(), nullptr);
        // The pop has to end before a test goes on, since the window ignores its close button
        // until then.
        ASSERT_TRUE(Player().StepUntil([&] { return Window()->IsSettled(); }, 2)) << "the window popped open";
    }
    engine::SceneObject* Part(const std::string& path) { return Window()->sceneObject()->Find(path); }
};

TEST_F(Refill, WithUnlimitedEnergyTheAddButtonIsHiddenAndTheWindowStaysClosed) {
    EnterHub();
    EXPECT_EQ(bistro_player::Reachable(app(), HubBar(), "AddBtn"), nullptr);
    // No tap can open the window here, so it is fetched through Instance() and not through
    // Window().
    RecoveryMenu* window = RecoveryMenu::Instance();
    ASSERT_NE(window, nullptr);
    // Called past the hidden button, to show that the window itself refuses to open while energy
    // is unlimited.
    window->DoShow();
    Step();
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(Refill, TheAddButtonOpensTheWindowOverTheHubsBarsWithItsTextsAndTheTablesPrice) {
    EnterHubWithHearts(1);
    // Cleared after the hub is entered, so the list price is shown even if a store price had
    // arrived by then.
    bistro::AndroidSDKMgr::ClearPrices();
    OpenFromTheBar();
    EXPECT_FALSE(HubBar()->activeSelf()) << "only the window's own bar shows";
    EXPECT_EQ(TextAt(Part("Content"), "Title"), Said("RecoveryMenuTip_0"));
    EXPECT_EQ(TextAt(Part("Content"), "Heart_Five/Tip"), Said("RecoveryMenuTip_1"));
    EXPECT_EQ(TextAt(Part("Content"), "Tip/Word"), Said("RecoveryMenuTip_5"));
    EXPECT_EQ(TextAt(Part("Content"), "Btn_0/Num"), "1") << "the list price until the store answers";
    EXPECT_EQ(TextAt(Part("Content"), "EnergyBar/NowNum"), "1");
    // The store was asked; the next opening shows its price.
    TapButtonOn(Part("Content"), "CloseBtn");
    EXPECT_FALSE(Window()->IsOpen());
    EXPECT_TRUE(HubBar()->activeSelf());
    // The answer to the first opening's request gets these frames to arrive while the window is
    // closed.
    Step(3);
    OpenFromTheBar();
    // Currency and price are joined without a space here, unlike the gold shop's "EUR 0.99".
    EXPECT_EQ(TextAt(Part("Content"), "Btn_0/Num"), "USD1.99");
}

TEST_F(Refill, CloseDoesNothingWhileTheBodyPopsAndClosesAfter) {
    EnterHubWithHearts(0);
    // Tapped without OpenFromTheBar, which would wait until the pop is over and leave nothing to
    // test.
    TapButtonOn(HubBar(), "AddBtn");
    ASSERT_TRUE(Window()->aning);
    // The handler is called directly, so the result does not depend on whether a finger could hit
    // the button during the pop.
    Window()->OnClickCloseBtn();
    EXPECT_TRUE(Window()->IsOpen());
    StepSeconds(0.5f);
    Window()->OnClickCloseBtn();
    EXPECT_FALSE(Window()->IsOpen());
}

TEST_F(Refill, FiveBoughtHeartsAreThePlayersAtTheStoresAnswerAndThenFlyInOneByOne) {
    EnterHubWithHearts(0);
    OpenFromTheBar();
    TapButtonOn(Part("Content"), "Btn_0");
    ASSERT_TRUE(Player().StepUntil([&] { return !Window()->aning; }, 2)) << "the store answered";
    EXPECT_EQ(Hearts(), 5) << "credited at the answer, not when the last heart lands";
    EXPECT_EQ(Window()->HeartsInFlight(), 5);
    // A quarter of a second leaves some hearts still flying, and the further second below lets the
    // last one land.
    StepSeconds(0.25f);
    EXPECT_GT(Window()->HeartsInFlight(), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(Window()->HeartsInFlight(), 0);
    // Landing is for show only. If each heart were credited again as it landed, this would read
    // 10.
    EXPECT_EQ(Hearts(), 5) << "once";
    EXPECT_EQ(TextAt(Part("Content"), "EnergyBar/NowNum"), "5");
}

TEST_F(Refill, LeavingTheWindowWhileTheHeartsFlyLosesNoneAndTheyGoOnWhenItOpensAgain) {
    EnterHubWithHearts(0);
    OpenFromTheBar();
    TapButtonOn(Part("Content"), "Btn_0");
    ASSERT_TRUE(Player().StepUntil([&] { return !Window()->aning; }, 2));
    TapButtonOn(Part("Content"), "CloseBtn");
    ASSERT_FALSE(Window()->IsOpen());
    // Two seconds are more than the 1.25 s in which all five land in an open window, so five still
    // in flight afterwards shows that they stood still.
    StepSeconds(2);
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Window()->HeartsInFlight(), 5) << "children of the window: they wait while it is closed";
    OpenFromTheBar();
    // The flight goes on after the reopening, and the count stays at 5 because the hearts were
    // credited before the window closed.
    StepSeconds(1.5f);
    EXPECT_EQ(Window()->HeartsInFlight(), 0);
    EXPECT_EQ(Hearts(), 5);
}

TEST_F(Refill, AFailedPurchaseGivesNothingAndASecondPressMeanwhileBuysNothing) {
    // The delay keeps the first purchase open while the second tap lands a frame later.
    app().settings().Set("billing.answerSeconds", "0.5");
    EnterHubWithHearts(2);
    OpenFromTheBar();
    Store().ScriptOutcome(PurchaseOutcome::Decline);
    TapButtonOn(Part("Content"), "Btn_0");
    TapButtonOn(Part("Content"), "Btn_0");
    // The window is still busy with the first purchase after both taps, and that is what makes it
    // drop the second.
    EXPECT_TRUE(Window()->aning);
    ASSERT_TRUE(Player().StepUntil([&] { return !Window()->aning; }, 2));
    EXPECT_EQ(Hearts(), 2);
    EXPECT_EQ(Window()->HeartsInFlight(), 0);
    // Another purchase would have its answer within the half second set above, so a full second is
    // enough to reveal one.
    StepSeconds(1);
    EXPECT_EQ(Hearts(), 2) << "the second press made no purchase";
    EXPECT_TRUE(Store().approvedPurchases().empty());
}

TEST_F(Refill, OfflineTheFiveHeartsButtonSaysSoAndTheWindowStaysUsable) {
    EnterHubWithHearts(2);
    OpenFromTheBar();
    app().device().SetOnline(false);
    TapButtonOn(Part("Content"), "Btn_0");
    Step(2);
    EXPECT_EQ(BoxText(), Said("Network_No_Connet"));
    // A refused press must leave the window free, as a window with aning set would not take the
    // next one.
    EXPECT_FALSE(Window()->aning);
}

TEST_F(Refill, AWatchedAdGivesOneHeartOnceAndStartsTheCoolDown) {
    EnterHubWithHearts(0);
    OpenFromTheBar();
    // The button shows only once an ad is loaded, and the time tip stays hidden as long as the
    // button is there.
    ASSERT_TRUE(Player().StepUntil([&] { return Part("Content/ADBtn")->activeSelf(); }, 3)) << "an ad is loaded";
    EXPECT_FALSE(Part("Content/TimeTip_0")->activeSelf());
    TapButtonOn(Part("Content"), "ADBtn");
    EXPECT_TRUE(Window()->aning);
    ASSERT_TRUE(Player().StepUntil([&] { return !Window()->aning; }, 5)) << "the ad ran to its reward";
    EXPECT_EQ(Hearts(), 1);
    // The hearts are read again a second later, to catch a reward that is credited both when the
    // ad ends and when the heart lands.
    StepSeconds(1);
    EXPECT_EQ(Hearts(), 1) << "once";
    EXPECT_FALSE(Part("Content/ADBtn")->activeSelf()) << "cooling down";
    ASSERT_TRUE(Part("Content/TimeTip_0")->activeSelf());
    // The cool-down runs on the device's clock: five minutes, a second or so gone at most.
    const std::string left = TextAt(Part("Content"), "TimeTip_0");
    // The search for "04:5" accepts 04:50 to 04:59, which allows for the time that passed since
    // the ad's reward.
    EXPECT_TRUE(left.find("05:00") != std::string::npos || left.find("04:5") != std::string::npos) << left;
    EXPECT_EQ(AdMgr::Instance()->GetLeftPlayCount(), AdMgr::ADSMAXPLAYCOUNT - 1);
}

// coolDown and toMidnight are in seconds, and the three flags say which parts of the window must
// show.
struct LookCase {
    const char* name;
    int code;
    float coolDown;
    int toMidnight;
    bool adButton, coolDownTip, dayCapTips;
    const char* time;  // the time shown, "" for none
};

// LookFor is static and takes the code and both times as arguments, so a case such as thirty
// seconds before midnight needs neither a clock nor a window.
class RefillLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(RefillLook, TheAdPartShowsTheButtonOrTheTimeLeft) {
    const LookCase& c = GetParam();
    const RecoveryMenu::AdLook look = RecoveryMenu::LookFor(c.code, c.coolDown, c.toMidnight);
    EXPECT_EQ(look.adButton, c.adButton);
    EXPECT_EQ(look.coolDownTip, c.coolDownTip);
    EXPECT_EQ(look.dayCapTips, c.dayCapTips);
    // The cool-down and the wait for midnight have separate texts, so the one that belongs to the
    // expected tip is picked. It is searched only when the case gives a time.
    const std::string& shown = c.coolDownTip ? look.coolDownText : look.midnightText;
    if (*c.time) {
        EXPECT_NE(shown.find(c.time), std::string::npos) << shown;
    }
}

// Part seconds are cut off: 125.7 s counts as 125, which is 2 minutes and 5 seconds, "02:05". A
// cool-down below zero, such as -3, shows as "00:00". The time to midnight has hours as well, so
// 30 s reads "00:00:30".
INSTANTIATE_TEST_SUITE_P(
    Codes, RefillLook,
    ::testing::Values(LookCase{"ready", AdMgr::Code_Can_Play, 0, 100, true, false, false, ""},
                      LookCase{"day_used_at_23_59_30", AdMgr::Code_Day_Cap, 0, 30, false, false, true, "00:00:30"},
                      LookCase{"cooling_125_s_left", AdMgr::Code_Cooling, 125.7f, 100, false, true, false, "02:05"},
                      LookCase{"nothing_loaded", AdMgr::Code_No_Ad, -3, 100, false, true, false, "00:00"},
                      LookCase{"not_started", AdMgr::Code_Not_Inited, 0, 100, false, true, false, "00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace misc_test
