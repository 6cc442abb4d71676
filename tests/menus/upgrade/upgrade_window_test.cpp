// The upgrade window through the hub's Upgrade button: it slides in on the chef tab whatever tab it
// closed on, reports to the navigation when its slides end, slides the tabs' panels in from the
// side away from the tab left, ignores a tab press during a slide, and puts out the badges of the
// tab the player leaves or closes the window on.
#include <gtest/gtest.h>

#include "menus/upgrade/upgrade_fixture.h"

namespace {

using upgrade_test::UpgradeFixture;

class UpgradeWindowTest : public UpgradeFixture {
protected:
    float PanelX(int tab) { return Window()->Panel(tab)->transform().localPosition().x; }
};

TEST_F(UpgradeWindowTest, TheUpgradeButtonOpensTheChefTabAndTheHubUnlocksOnceTheSlidesEnd) {
    TapBottom(bistro::GamePassManager::Button_Upgrade);
    Step(3);
    EXPECT_TRUE(Window()->IsShown());
    EXPECT_TRUE(Window()->IsMoving());
    EXPECT_FALSE(HitActive(Bottom(bistro::GamePassManager::Button_Start))) << "locked while the window slides in";
    StepSeconds(0.3f);
    EXPECT_FALSE(Window()->IsMoving());
    EXPECT_TRUE(HitActive(Bottom(bistro::GamePassManager::Button_Start))) << "the window reported that it has shown";
    EXPECT_EQ(Window()->ShownTab(), 1);
    EXPECT_EQ(Nav()->preSelectedName, bistro::GamePassManager::Button_Upgrade);
    EXPECT_FLOAT_EQ(PanelX(1), 0);
    EXPECT_FLOAT_EQ(PanelX(2), bistro::UpgradeWindowView::Panel_Off_X);
    EXPECT_FLOAT_EQ(PanelX(3), bistro::UpgradeWindowView::Panel_Off_X);
    EXPECT_EQ(SpriteOf(Window()->TabButton(1)), "UpgradeMenu_BarButton_2");
    EXPECT_EQ(SpriteOf(Window()->TabButton(2)), "UpgradeMenu_BarButton_1");

    // The same button closes it; the navigation hears that it has hidden.
    TapUpgrade();
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_FALSE(Shown(Window()->FindChildInDict("Content")));
    EXPECT_TRUE(Nav()->preSelectedName.empty());
    EXPECT_TRUE(HitActive(Bottom(bistro::GamePassManager::Button_Start)));
}

TEST_F(UpgradeWindowTest, PanelsEnterFromTheSideAwayFromTheTabLeft) {
    struct Case {
        int from, to;
        float enterFrom, leaveTo;
    };
    const float off = bistro::UpgradeWindowView::Panel_Off_X;
    for (Case c : {Case{1, 3, off, -off}, Case{3, 1, -off, off}, Case{1, 2, off, -off}, Case{3, 2, -off, off}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        OpenWindow();
        if (c.from != 1) SwitchTab(c.from);
        TapTab(c.to);
        Step();
        EXPECT_TRUE(Window()->isScrolling);
        EXPECT_GT(PanelX(c.to) / c.enterFrom, 0.5f) << "the new panel comes in from that side";
        StepSeconds(0.3f);
        EXPECT_FALSE(Window()->isScrolling);
        EXPECT_FLOAT_EQ(PanelX(c.to), 0);
        EXPECT_FLOAT_EQ(PanelX(c.from), c.leaveTo);
        EXPECT_EQ(State()->preTabIndex, c.from);
        EXPECT_EQ(State()->tabIndex, c.to);
        EXPECT_EQ(SpriteOf(Window()->TabButton(c.to)), "UpgradeMenu_BarButton_2");
        EXPECT_EQ(SpriteOf(Window()->TabButton(c.from)), "UpgradeMenu_BarButton_1");
        TapUpgrade();
    }
}

TEST_F(UpgradeWindowTest, APressDuringASlideOrOnTheShownTabChangesNothing) {
    OpenWindow();
    TapTab(2);
    Step(3);
    TapTab(3);  // within the 0.2 s slide
    StepSeconds(0.3f);
    EXPECT_EQ(Window()->ShownTab(), 2);
    EXPECT_EQ(State()->preTabIndex, 1);
    TapTab(2);  // the tab already shown
    Step(2);
    EXPECT_FALSE(Window()->isScrolling);
    EXPECT_EQ(State()->preTabIndex, 1);
    // After the slide presses work again.
    SwitchTab(3);
}

TEST_F(UpgradeWindowTest, EveryOpeningStartsOnTheChefTabWhateverTabItClosedOn) {
    OpenWindow();
    SwitchTab(3);
    TapUpgrade();
    OpenWindow();
    EXPECT_EQ(Window()->ShownTab(), 1);
    EXPECT_EQ(State()->preTabIndex, 0);
    EXPECT_FLOAT_EQ(PanelX(1), 0);
    EXPECT_FLOAT_EQ(PanelX(3), bistro::UpgradeWindowView::Panel_Off_X);
}

TEST_F(UpgradeWindowTest, BadgesOfATabGoOutWhenThePlayerLeavesItOrClosesTheWindowOnIt) {
    // What the granting code stores: a chef, a dish and a device unlocked.
    for (const char* flag : {"Chef", "chef_5", "Menu", "foodMenu_4", "Restaurant", "device_1"})
        bistro::PlayerRedPointData::SetActiveData(flag);
    TapUpgrade();  // the hub lights its badges as it is built; here the window's own cells do
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_TRUE(Badge("Chef")->IsActive());
    EXPECT_TRUE(Badge("Upgrade")->IsActive()) << "the Upgrade button's badge above the tabs";
    EXPECT_TRUE(Shown(Chefs()->FindChildInDict("ChefRedPoint")));
    EXPECT_TRUE(Lit("Chef")) << "the first opening clears nothing";

    SwitchTab(2);
    EXPECT_FALSE(Lit("Chef"));
    EXPECT_FALSE(Lit("chef_5")) << "the tab goes out with its cells";
    EXPECT_TRUE(Lit("Menu"));
    EXPECT_FALSE(Shown(Chefs()->FindChildInDict("ChefRedPoint")));

    SwitchTab(3);
    EXPECT_FALSE(Lit("Menu"));
    EXPECT_FALSE(Lit("foodMenu_4"));
    EXPECT_TRUE(Badge("Upgrade")->IsActive()) << "a tab is still lit";

    TapUpgrade();
    EXPECT_FALSE(Lit("Restaurant"));
    EXPECT_FALSE(Lit("device_1"));
    EXPECT_FALSE(Badge("Upgrade")->IsActive()) << "nothing under it is lit any more";
    EXPECT_FALSE(Shown(Badge("Upgrade")->sceneObject()));
}

TEST_F(UpgradeWindowTest, AChangeToATabThatIsNoTabIsIgnored) {
    OpenWindow();
    for (const char* parameter : {"0", "4", "x", ""}) {
        Controller()->HandleMessage(bistro::UpgradeMenuMessage::ChangeTab, parameter);
        Step();
        EXPECT_EQ(Window()->ShownTab(), 1) << parameter;
        EXPECT_EQ(State()->tabIndex, 1) << parameter;
        EXPECT_FALSE(Window()->isScrolling);
    }
}

}  // namespace
