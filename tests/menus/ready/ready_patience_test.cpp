// The ready menu's patience item: its button with the tick and the attention shake, the view with
// its buy and use/cancel buttons, the price label, and purchases: one purchase grants one item
// whichever way (and however often) the store's answer arrives.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/common_utils.h"
#include "ready_fixture.h"
#include "shell/loading/loading.h"

namespace {

using ready_test::GameReadyMenuManager;
using ready_test::ReadyFixture;

// Helpers for the patience item. They reach its parts by path in the open window, so the menu must
// be opened before any of them is used.
class ReadyPatienceTest : public ReadyFixture {
protected:
    // Needs the ready window open and the view closed. The assertion ends only this helper, not
    // the test that called it, so a view that fails to open also shows up in the checks that
    // follow.
    void OpenView() {
        TapPart("ConsumeItem");
        Step();
        ASSERT_TRUE(Shown(Part("ConsumeItemView")));
    }
    // A tap on the dark background around the view's bar.
    void TapOutsideTheView() { Tap(At(Part("EnergyBar"))); }
    void TapBuy() { TapPart("ConsumeItemView/Bar/BuyBtn/Button"); }
    void TapUseOrCancel() { TapPart("ConsumeItemView/Bar/UseOrCancelBtn/Button"); }
    engine::SceneObject* Bar(const std::string& path) { return Part("ConsumeItemView/Bar/" + path); }
    bool Tick() { return Shown(Part("ConsumeItem/Tick")); }
    // Reads x alone, which is enough to follow the shake.
    float IconScale() { return Part("ConsumeItem/Icon")->transform().localScale().x; }
};

// ---- Purchases ----

enum class Answer { Callback, Bus, CallbackThenBus, BusThenCallback, LoneBus, FailByCallback, FailByBoth, OtherProduct };

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The answer decides what the store sends, and itemsAdded is the count expected afterwards.
struct PurchaseCase {
    const char* name;
    Answer answer;
    int itemsAdded;
};

// Adds the parameter to the existing fixture, so the table-driven purchases share its helpers with
// the plain tests.
class ReadyPurchaseTest : public ReadyPatienceTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(ReadyPurchaseTest, OnePurchaseGrantsOneItemWhicheverWayTheAnswerComes) {
    const PurchaseCase& c = GetParam();
    UseScriptedStore();
    // Switched off beforehand, so that the checks below can tell that the purchase itself switched
    // the item on.
    Money().SetItemEquipState(false);
    Open("pass_1_2");
    OpenView();
    // In these two cases an answer arrives with no purchase started in this session. A successful
    // one for the patience item still grants it; one for another product does not.
    if (c.answer != Answer::LoneBus && c.answer != Answer::OtherProduct) {
        TapBuy();
        ASSERT_EQ(paidProducts, std::vector<std::string>{GameReadyMenuManager::Consume_Item_Paitent_Buff});
    }
    switch (c.answer) {
        case Answer::Callback: AnswerByCallback(0); break;
        case Answer::Bus: AnswerByBus(true); break;
        case Answer::CallbackThenBus:
            AnswerByCallback(0);
            AnswerByBus(true);
            break;
        case Answer::BusThenCallback:
            AnswerByBus(true);
            AnswerByCallback(0);
            break;
        case Answer::LoneBus: AnswerByBus(true); break;
        // Any code but 0 stands for a failure in the callback; 6 is just one of them.
        case Answer::FailByCallback: AnswerByCallback(6); break;
        case Answer::FailByBoth:
            AnswerByBus(false);
            AnswerByCallback(6);
            break;
        case Answer::OtherProduct: AnswerByBus(true, "consumeItem_11"); break;
    }
    // One frame for the window to take up the result before the tick and the view are read.
    Step();
    EXPECT_EQ(Money().GetItemPatientCount(), c.itemsAdded);
    if (c.itemsAdded > 0) {
        EXPECT_TRUE(Money().IsItemEquipState()) << "a bought item is switched on";
        EXPECT_TRUE(Tick());
        EXPECT_FALSE(Shown(Part("ConsumeItemView"))) << "the view closes on a purchase";
    } else {
        // With nothing granted, the item stays switched off as set at the start.
        EXPECT_FALSE(Tick());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ReadyPurchaseTest,
    ::testing::Values(PurchaseCase{"Callback", Answer::Callback, 1}, PurchaseCase{"Bus", Answer::Bus, 1},
                      PurchaseCase{"CallbackThenBus", Answer::CallbackThenBus, 1},
                      PurchaseCase{"BusThenCallback", Answer::BusThenCallback, 1},
                      PurchaseCase{"LoneBus", Answer::LoneBus, 1},
                      PurchaseCase{"FailByCallback", Answer::FailByCallback, 0},
                      PurchaseCase{"FailByBoth", Answer::FailByBoth, 0},
                      PurchaseCase{"OtherProduct", Answer::OtherProduct, 0}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

TEST_F(ReadyPatienceTest, WithTheDesktopStoreOneApprovedPurchaseGrantsOneItem) {
    Money().SetItemEquipState(false);
    Open("pass_1_2");
    // The desktop store sends its prices after some frames, and a buy press before that would only
    // ask for them again. The wait ends at once if no prices are needed, and after 600 frames at
    // the latest.
    for (int i = 0; i < 600 && Facade().isNeedRequestProductList && !Facade().isQuesetCompelete(); ++i) Step();
    ASSERT_TRUE(!Facade().isNeedRequestProductList || Facade().isQuesetCompelete()) << "the store never sent prices";
    OpenView();
    TapBuy();
    // Stops at the first grant. The three seconds that follow give a second answer time to arrive,
    // which would show up as a count of 2.
    for (int i = 0; i < 600 && Money().GetItemPatientCount() == 0; ++i) Step();
    // Whatever answers the store sends afterwards.
    StepSeconds(3);
    EXPECT_EQ(Money().GetItemPatientCount(), 1);
    EXPECT_TRUE(Money().IsItemEquipState());
    EXPECT_TRUE(Tick());
}

TEST_F(ReadyPatienceTest, PurchasesInARowEachAnsweredTwiceGrantOneItemEach) {
    UseScriptedStore();
    Open("pass_1_2");
    // The view is opened anew in each round because a purchase closes it. The second answer must
    // be swallowed in its own round: if it were counted, or held against the next purchase, the
    // count would drift from i.
    for (int i = 1; i <= 3; ++i) {
        OpenView();
        TapBuy();
        // The orders alternate: callback first, then the bus first.
        if (i % 2) {
            AnswerByCallback(0);
            AnswerByBus(true);
        } else {
            AnswerByBus(true);
            AnswerByCallback(0);
        }
        EXPECT_EQ(Money().GetItemPatientCount(), i);
    }
}

TEST_F(ReadyPatienceTest, ABuyPressWhileThePurchaseWaitsIsIgnored) {
    UseScriptedStore();
    Open("pass_1_2");
    OpenView();
    TapBuy();
    Step();
    // The view is still open, since only an answer closes it, so this press does reach the buy
    // button. It must not send a second order.
    TapBuy();
    EXPECT_EQ(paidProducts.size(), 1u);
    AnswerByCallback(0);
    EXPECT_EQ(Money().GetItemPatientCount(), 1);
}

TEST_F(ReadyPatienceTest, AFailedPurchaseAfterAFailedAnswerCanStillGrantOnItsSuccessAnswer) {
    UseScriptedStore();
    Open("pass_1_2");
    OpenView();
    TapBuy();
    // A failed answer grants nothing but does not settle the purchase either, so the success that
    // follows still counts.
    AnswerByBus(false);
    EXPECT_EQ(Money().GetItemPatientCount(), 0);
    // The store's own answer says it was paid after all: the player gets the item.
    AnswerByCallback(0);
    EXPECT_EQ(Money().GetItemPatientCount(), 1);
}

TEST_F(ReadyPatienceTest, AnAnswerHidesTheBusyOverlay) {
    UseScriptedStore();
    Open("pass_1_2");
    OpenView();
    TapBuy();
    bistro::Loading* loading = bistro::Loading::GetInstance();
    ASSERT_NE(loading, nullptr);
    // The overlay is raised by the test itself, so the check does not depend on whether the buy
    // press shows it.
    loading->ShowLoading();
    // A failure is used on purpose: the overlay must go away on a bad answer as well.
    AnswerByCallback(6);
    StepSeconds(1.5f);
    EXPECT_FALSE(loading->IsShowing());
}

TEST_F(ReadyPatienceTest, OfflineTheBuyButtonShowsTheNetworkErrorAndPaysNothing) {
    UseScriptedStore();
    Open("pass_1_2");
    OpenView();
    // The connection is cut only after the view is open, so it is the buy press that has to notice
    // it.
    app().device().SetOnline(false);
    TapBuy();
    Step();
    EXPECT_TRUE(paidProducts.empty());
    bistro::PopUpWindow* box = bistro::PopUpWindow::GetInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShowing());
    ASSERT_TRUE(box->text);
    EXPECT_EQ(box->text->text, bistro::CommonUtils::GetStr(bistro::LocalString::TryGet("Network_Error")));
}

TEST_F(ReadyPatienceTest, WithoutStorePricesTheBuyButtonOnlyAsksForThemAndThePriceLabelStays) {
    int asked = 0;
    bool pricesIn = false;
    Facade().isNeedRequestProductList = true;
    // Only counts the requests. Whether prices have arrived is decided by pricesIn, which the next
    // hook reads at the moment it is called.
    Facade().hooks.billing.queryProductInfo = [&](const std::string&) { ++asked; };
    Facade().hooks.billing.productsInfo = [&] {
        return pricesIn ? std::map<std::string, std::string>{{"consumeitem_31", "6"}} : std::map<std::string, std::string>{};
    };
    Facade().hooks.billing.currencyCode = [] { return std::string("CNY"); };
    // Records the order and leaves it unanswered, as this test is only about whether one is sent.
    Facade().hooks.billing.pay = [&](const std::string& id, bistro::SDKHooks::Billing::PayCallback) {
        paidProducts.push_back(id);
    };
    Open("pass_1_2");
    EXPECT_EQ(TextOf(Bar("Item/PriceText")), " -- ");
    // Opening the window without prices asks for them once; the buy press below asks a second time
    // and sends no order.
    EXPECT_EQ(asked, 1);
    OpenView();
    TapBuy();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(paidProducts.empty());
    // From here on the store has a price. The label keeps its dashes even after a reopening, but
    // the buy press now finds the price and sends the order.
    pricesIn = true;
    // The label was set once, when the window first opened.
    TapOutsideTheView();
    TapClose();
    StepSeconds(0.5f);
    Open("pass_1_2");
    EXPECT_EQ(TextOf(Bar("Item/PriceText")), " -- ");
    OpenView();
    TapBuy();
    EXPECT_EQ(paidProducts.size(), 1u);
}

TEST_F(ReadyPatienceTest, ThePriceLabelShowsTheStorePriceOrTheFixedOne) {
    Facade().hooks.billing.productsInfo = [] { return std::map<std::string, std::string>{{"consumeitem_31", "6"}}; };
    Facade().hooks.billing.currencyCode = [] { return std::string("CNY"); };
    // Must be set before the first opening, because the label is filled only then.
    Facade().isNeedRequestProductList = true;
    Open("pass_1_2");
    EXPECT_EQ(TextOf(Bar("Item/PriceText")), "CNY 6");
    // Entering the hub again builds a new ready window, so its label is filled afresh. Without it
    // the label would keep "CNY 6".
    EnterHub();
    // With no product list needed, the label shows the fixed price, although the hooks still
    // report 6.
    Facade().isNeedRequestProductList = false;
    Open("pass_1_2");
    EXPECT_EQ(TextOf(Bar("Item/PriceText")), "CNY 1");
}

// ---- The view ----

TEST_F(ReadyPatienceTest, TheViewsButtonsFollowTheCountAndTheSwitch) {
    struct Case {
        int count;
        bool equipped;
        bool trueIcon;
        bool falseIcon;
        const char* word;
        bool useShown;
        float buyX;
    };
    // A switched-on item offers to cancel, with the false icon and Word_3; a switched-off one
    // offers to use, with the true icon and Word_2. At count 0 the use button is hidden and the
    // buy button moves from x -220 to 10.
    const Case cases[] = {
        {1, true, false, true, "SpecialItem_Word_3", true, -220},
        {2, false, true, false, "SpecialItem_Word_2", true, -220},
        {0, false, false, true, "SpecialItem_Word_2", false, 10},
    };
    Open("pass_1_2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The fields are written directly to set up the state in one go, and before the view
        // opens, since its buttons are filled at that moment.
        Money().itemPatientCount = c.count;
        Money().itemEquipState = c.equipped;
        OpenView();
        // Uses the icon's own flag and not Shown: at count 0 the parent button is hidden, so
        // nothing below it is active in the hierarchy, yet the icon's state is still checked.
        EXPECT_EQ(Bar("UseOrCancelBtn/TrueIcon")->activeSelf(), c.trueIcon);
        EXPECT_EQ(Bar("UseOrCancelBtn/FalseIcon")->activeSelf(), c.falseIcon);
        EXPECT_EQ(SpriteOf(Bar("UseOrCancelBtn/TextImage")), c.word);
        EXPECT_EQ(Shown(Bar("UseOrCancelBtn")), c.useShown);
        EXPECT_FLOAT_EQ(Bar("BuyBtn")->transform().localPosition().x, c.buyX);
        EXPECT_FLOAT_EQ(Bar("BuyBtn")->transform().localPosition().y, -448);
        EXPECT_NE(TextOf(Bar("ContentText")).find(std::to_string(c.count)), std::string::npos);
        // Looks for a backslash followed by an n, which would be printed as such if the text were
        // not converted.
        EXPECT_EQ(TextOf(Bar("ContentText")).find("\\n"), std::string::npos) << "line breaks are real";
        TapOutsideTheView();
        Step();
        EXPECT_FALSE(Shown(Part("ConsumeItemView")));
    }
}

TEST_F(ReadyPatienceTest, UseAndCancelFlipTheSwitchCloseTheViewAndKeepTheCount) {
    UseScriptedStore();
    Money().SetItemEquipState(false);
    Open("pass_1_2");
    OpenView();
    TapBuy();
    AnswerByCallback(0);
    ASSERT_EQ(Money().GetItemPatientCount(), 1);
    EXPECT_TRUE(Tick());
    // The purchase left the item switched on, so the first press switches it off, the next on
    // again, and so on.
    for (bool expected : {false, true, false}) {
        OpenView();
        TapUseOrCancel();
        Step();
        EXPECT_EQ(Money().IsItemEquipState(), expected);
        EXPECT_EQ(Tick(), expected);
        EXPECT_FALSE(Shown(Part("ConsumeItemView")));
        EXPECT_EQ(Money().GetItemPatientCount(), 1);
    }
}

TEST_F(ReadyPatienceTest, WithNoItemTheUseButtonDoesNothing) {
    Open("pass_1_2");
    Money().itemPatientCount = 0;
    Money().itemEquipState = true;
    // Called directly because the button is hidden at count 0 and cannot be tapped. The switch was
    // on and must stay on.
    Window()->OnUseOrCancelClick();
    EXPECT_TRUE(Money().IsItemEquipState());
}

TEST_F(ReadyPatienceTest, AfterThreeFailuresTheIconShakesUntilTheButtonIsPressed) {
    // Set before the opening, which is when the window decides whether to shake the icon.
    Core().failureCount = 3;
    Open("pass_1_2");
    std::vector<float> scales;
    // The scale is sampled frame by frame, because a single reading could fall where the icon
    // passes its normal size. Over 40 frames it must go both above 1.05 and below 0.95.
    for (int i = 0; i < 40; ++i) {
        Step();
        scales.push_back(IconScale());
    }
    EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.05f);
    EXPECT_LT(*std::min_element(scales.begin(), scales.end()), 0.95f);
    OpenView();
    // The press clears the count, which is also why the next opening does not shake.
    EXPECT_EQ(Core().failureCount, 0);
    // The icon may stop at any size within the swing, so the test only asks that the scale no
    // longer changes, not that it returns to 1.
    const float held = IconScale();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(IconScale(), held) << "the shake stops";

    TapOutsideTheView();
    TapClose();
    StepSeconds(0.5f);
    Open("pass_1_2");
    const float reopened = IconScale();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(IconScale(), reopened) << "no shake at the next opening";
}

TEST_F(ReadyPatienceTest, TwoFailuresDoNotShakeTheIcon) {
    // One below the threshold of three.
    Core().failureCount = 2;
    Open("pass_1_2");
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_FLOAT_EQ(IconScale(), 1.0f);
    }
}

// ---- Double coin ----

TEST_F(ReadyPatienceTest, TheNotchLayoutMovesTheTogglesBackground) {
    engine::SceneObject* background = Part("AD/Background");
    EXPECT_FLOAT_EQ(background->transform().localScale().x, 1.0f);
    // Set before the hub is entered again, because the layout is applied while the window is being
    // built.
    Core().isIphoneX = true;
    EnterHub();
    // Looked up again, since the earlier pointer belongs to the hub that was left.
    background = Part("AD/Background");
    EXPECT_FLOAT_EQ(background->transform().localScale().x, 1.7f);
    EXPECT_FLOAT_EQ(background->transform().localScale().y, 1.3f);
    EXPECT_FLOAT_EQ(background->transform().localPosition().y, -880);
    EXPECT_FLOAT_EQ(Menu()->GetADPosY(), -70);
}

TEST_F(ReadyPatienceTest, TheDoubleCoinToggleIsHiddenAndTheBadgeFollowsTheStoredSwitch) {
    Open("pass_1_2");
    EXPECT_FALSE(Shown(Part("AD")));
    EXPECT_FALSE(Shown(Part("StartButton/BounsTip")));
    const bool before = Core().IsOpenGlodAds;
    // Called directly because the toggle is hidden and cannot be tapped. The stored switch still
    // flips, and the badge on the start button follows it.
    Menu()->OnAdBtnClicked();
    EXPECT_NE(Core().IsOpenGlodAds, before);
    EXPECT_EQ(Shown(Part("StartButton/BounsTip")), Core().IsOpenGlodAds);
    // The whole toggle is hidden, so the tick can only be checked by its own flag.
    EXPECT_EQ(Part("AD/Checkbox/Tick")->activeSelf(), Core().IsOpenGlodAds);
    bistro::PopUpWindow* box = bistro::PopUpWindow::GetInstance();
    ASSERT_TRUE(box && box->IsShowing());
    // The box raised by the toggle is put away first, so that it is not in the way of the tap on
    // the close button.
    box->Hide();
    TapClose();
    StepSeconds(0.5f);
    Open("pass_1_2");
    // The badge is taken from the stored switch at the opening, so closing the window must not
    // reset it.
    EXPECT_EQ(Shown(Part("StartButton/BounsTip")), Core().IsOpenGlodAds);
}

}  // namespace
