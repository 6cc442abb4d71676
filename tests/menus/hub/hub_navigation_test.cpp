// The hub's navigation, driven through the input layer: the bottom buttons and their previews, the
// top-bar menus (one open at a time, the next queued until the open one has hidden), the slides,
// the return from a level and the entry into a level.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_fixture.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_data.h"
#include "shell/config/generation_data_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_tutorial_data.h"
#include "engine/resources/resources.h"

namespace hub_test {
namespace {

using bistro::LevelType;
using bistro::TutorialType;
using Menu = GamePassManager::TopMenu;

// Adds nothing to HubFixture but the suite's name. Each test calls EnterHub itself, so it can
// change the save or the game's settings before the hub is built.
class HubNavigation : public HubFixture {};

TEST_F(HubNavigation, TheHubStartsWithBothBarsInTheGoldShownAndTheCaptionsFromTheFontPack) {
    // The gold is added before the hub exists, so the label checked below must have been filled by
    // the hub's own start.
    Core().GetPlayerMoneyData()->AddGoldCount(345, "test");
    EnterHub();
    GamePassManager& nav = *Nav();
    EXPECT_EQ(nav.GetButtonsInOutState(), bistro::ButtonsInOutState::In);
    const engine::Vec3 top = nav.topbar->transform().localPosition();
    EXPECT_FLOAT_EQ(top.x, GamePassManager::Top_X);
    EXPECT_FLOAT_EQ(top.y, GamePassManager::Top_In_Y);
    EXPECT_FLOAT_EQ(nav.buttons->transform().localPosition().y, GamePassManager::Bottom_In_Y);
    ASSERT_TRUE(nav.goldCountLable);
    EXPECT_EQ(nav.goldCountLable->text, std::to_string(Core().GetPlayerMoneyData()->GetGoldCount()));
    // Sprite names count from 1 while buttonName counts from 0: the button at index 0 must show
    // MainMenu_ButtonWord_1, the one at index 2 MainMenu_ButtonWord_3.
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* caption = Bottom(nav.buttonName[i])->Find(GamePassManager::Caption);
        ASSERT_NE(caption, nullptr);
        auto* image = caption->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite);
        EXPECT_EQ(image->sprite->name, "MainMenu_ButtonWord_" + std::to_string(i + 1));
    }
    // The identity button stays hidden; the debug unlock shows in development builds only.
    EXPECT_FALSE(Top(GamePassManager::Sign_Button)->activeSelf());
    EXPECT_EQ(Top(GamePassManager::Unlock_Button)->activeSelf(), !bistro::GameManager::isRelease);
    for (const std::string& name : nav.buttonName) EXPECT_TRUE(HitActive(Bottom(name))) << name;
    EXPECT_TRUE(HitActive(Top(GamePassManager::Setting_Button)));
    // The furniture editor was told to show the placed furniture.
    EXPECT_EQ(furniture.lastMessage, "UpdateScene");
}


TEST_F(HubNavigation, WithTheNotchLayoutBothBarsRestAtTheNotchPositions) {
    // Must be set before EnterHub, since the bars have already slid to their resting places when
    // that call returns.
    Core().isIphoneX = true;
    EnterHub();
    EXPECT_FLOAT_EQ(Nav()->topbar->transform().localPosition().y, GamePassManager::Top_In_Y_Notch);
    EXPECT_FLOAT_EQ(Nav()->buttons->transform().localPosition().y, GamePassManager::Bottom_In_Y_Notch);
}

TEST_F(HubNavigation, TheSettingsButtonIsLockedWhileTheTopBarSlides) {
    EnterHub();
    Nav()->HideTopBar();
    // One step is enough for the lock to be seen while the bar is still moving; the 0.3 seconds
    // further down let the slide finish, which must unlock the button again.
    Step();
    EXPECT_FALSE(HitActive(Top(GamePassManager::Setting_Button)));
    EXPECT_TRUE(HitActive(Top(GamePassManager::Gift_Button))) << "only the settings hit area locks";
    StepSeconds(0.3f);
    EXPECT_TRUE(HitActive(Top(GamePassManager::Setting_Button)));
    EXPECT_FLOAT_EQ(Nav()->topbar->transform().localPosition().y, GamePassManager::Top_Out_Y);
}

TEST_F(HubNavigation, ShowLevelMenuWindowSlidesTheBarOutAndOpensNothing) {
    FakeLevelMenu* menu = nullptr;
    // The lambda may capture the local by reference because it runs inside EnterHub, while the hub
    // is being built; menu is set once the call returns.
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    Nav()->ShowLevelMenuWindow();
    StepSeconds(0.4f);
    EXPECT_EQ(Nav()->GetButtonsInOutState(), bistro::ButtonsInOutState::Out);
    EXPECT_TRUE(menu->months.empty());
    EXPECT_EQ(furniture.shows, 0);
    // No bottom button was touched, so the end of the slide has no screen to open. Compare the
    // furniture button, whose editor opens at that same moment.
    EXPECT_TRUE(Nav()->touchedButtonName.empty());
}

TEST_F(HubNavigation, TheDebugUnlockOpensEveryLevelAndQuits) {
    if (bistro::GameManager::isRelease) GTEST_SKIP() << "a release build has no debug unlock";
    EnterHub();
    // Taps the button object itself, where TapTop would aim at its hit area child.
    Tap(At(Top(GamePassManager::Unlock_Button)));
    EXPECT_TRUE(app().quitRequested());
    EXPECT_TRUE(Pass().IsOpenPassLevel("pass_1_15"));
}

// ---- Top-bar menus ----

TEST_F(HubNavigation, PressingGiftWithSettingsOpenClosesSettingsAndOpensGiftOnlyOnceSettingsHasHidden) {
    EnterHub();
    TapTop(GamePassManager::Setting_Button);
    // The fake screens take 0.25 seconds to open, so half a second leaves the menu fully shown and
    // its ShowWindowDone report delivered.
    StepSeconds(0.5f);
    ASSERT_TRUE(Nav()->isSettingMenuShowed);
    ASSERT_TRUE(menus[Menu::Setting].visible);

    TapTop(GamePassManager::Gift_Button);
    // The shown flag falls at the press, while the screen stays visible until its hide has run for
    // 0.25 seconds. That gap is why the tests watch the flags and the visible screens separately.
    EXPECT_FALSE(Nav()->isSettingMenuShowed);
    EXPECT_EQ(menus[Menu::Setting].hides, 1);
    EXPECT_EQ(Nav()->viewAfterSettingMenu, GamePassManager::Gift_Button);
    EXPECT_EQ(menus[Menu::Gift].shows, 0) << "gift must wait for settings to hide";
    // Hiding settings and then opening gift takes about 0.25 + 0.25 seconds, some 30 frames at 60
    // a second, so 60 frames cover the whole change and a little after it.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_LE(VisibleScreenCount(), 1) << "two menus on the screen at frame " << frame;
    }
    EXPECT_EQ(menus[Menu::Gift].shows, 1);
    EXPECT_TRUE(Nav()->isGiftMenuShowed);
    EXPECT_TRUE(Nav()->viewAfterSettingMenu.empty()) << "the queued name is consumed";
    EXPECT_TRUE(LooksPressed(Top(GamePassManager::Gift_Button)));
    EXPECT_FALSE(LooksPressed(Top(GamePassManager::Setting_Button)));
    // Unlocked once gift has shown.
    EXPECT_TRUE(HitActive(Top(GamePassManager::Setting_Button)));
    for (const std::string& name : Nav()->buttonName) EXPECT_TRUE(HitActive(Bottom(name))) << name;
}

TEST_F(HubNavigation, PressingTheOpenMenuAgainOnlyClosesIt) {
    EnterHub();
    TapTop(GamePassManager::Setting_Button);
    StepSeconds(0.5f);
    TapTop(GamePassManager::Setting_Button);
    StepSeconds(0.5f);
    EXPECT_FALSE(Nav()->isSettingMenuShowed);
    EXPECT_FALSE(menus[Menu::Setting].visible);
    // A count of 1 proves that the second press was not queued as a new opening after the close.
    EXPECT_EQ(menus[Menu::Setting].shows, 1);
    EXPECT_EQ(OpenMenuCount(), 0);
    EXPECT_FALSE(LooksPressed(Top(GamePassManager::Setting_Button)));
    EXPECT_TRUE(HitActive(Top(GamePassManager::Setting_Button))) << "unlocked when the menu has hidden";
}

// Every ordered pair of the menus the top bar opens, pressed at once after each other or once
// the first is open: never two open, and the second is the one left open.
struct MenuPair {
    // The menu pressed first; it has to be closed again by the second press, except where that
    // press meets a locked button.
    Menu first;
    Menu second;
    // True leaves out the half-second wait between the presses, so the second one arrives while
    // the first menu is still opening.
    bool quick;
};

// Five menus give 5 x 4 = 20 ordered pairs, and each is taken slowly and quickly: 40 cases. Sign
// is left out, as its button is hidden in the hub and InstallFakes gives it no fake screen.
std::vector<MenuPair> AllPairs() {
    const Menu openable[] = {Menu::Setting, Menu::Gift, Menu::Suite, Menu::Collection, Menu::Gold};
    std::vector<MenuPair> pairs;
    for (Menu a : openable)
        for (Menu b : openable)
            if (a != b)
                for (bool quick : {false, true}) pairs.push_back({a, b, quick});
    return pairs;
}

// Needs a fixture of its own because TEST_P takes its parameter from WithParamInterface; the hub
// is set up just as for HubNavigation.
class TopBarPairs : public HubFixture, public ::testing::WithParamInterface<MenuPair> {};

TEST_P(TopBarPairs, TwoTopBarMenusAreNeverOpenAtOnce) {
    const MenuPair pair = GetParam();
    EnterHub();
    TapTop(GamePassManager::ButtonOfMenu(pair.first));
    if (!pair.quick) StepSeconds(0.5f);
    TapTop(GamePassManager::ButtonOfMenu(pair.second));
    // 90 frames are 1.5 seconds at 60 a second, well beyond one hide and one opening of 0.25
    // seconds each. The counts are taken before each step, so the state right after the second tap
    // is checked too.
    for (int frame = 0; frame < 90; ++frame) {
        // The two counts catch different mistakes: this one reads the navigation's own flags, the
        // next one asks the fake screens, which stay visible until their hide has finished.
        ASSERT_LE(OpenMenuCount(), 1) << "two shown flags at frame " << frame;
        ASSERT_LE(VisibleScreenCount(), 1) << "two screens on the screen at frame " << frame;
        Step();
    }
    // Four of the 40 cases come here: gift, suite, collection or gold first, then settings at
    // once. In the others the second menu must win with exactly one opening, and the first must
    // hide exactly once.
    if (pair.quick && pair.second == Menu::Setting) {
        // The settings button is locked while the first menu opens: the press went nowhere.
        EXPECT_TRUE(Nav()->MenuShowed(pair.first));
        EXPECT_EQ(menus[pair.second].shows, 0);
    } else {
        EXPECT_TRUE(Nav()->MenuShowed(pair.second));
        EXPECT_FALSE(Nav()->MenuShowed(pair.first));
        EXPECT_EQ(menus[pair.second].shows, 1);
        EXPECT_EQ(menus[pair.first].hides, 1);
    }
    // Sign is included here although no case opens it. A name left in any slot would open a menu
    // unasked the next time that slot's menu hides.
    for (int i = 0; i < GamePassManager::TopMenuCount; ++i)
        EXPECT_TRUE(Nav()->MenuNextView(static_cast<Menu>(i)).empty()) << "a queued name left behind";
}

// Googletest wants names that are unique within the suite, and the slow and the quick case share a
// pair, hence the suffix. Cutting six characters assumes that each button's name is longer than
// that.
std::string PairName(const ::testing::TestParamInfo<MenuPair>& info) {
    auto name = [](Menu m) {
        std::string button = GamePassManager::ButtonOfMenu(m);
        return button.substr(0, button.size() - 6);
    };
    return name(info.param.first) + "Then" + name(info.param.second) + (info.param.quick ? "Quickly" : "");
}

INSTANTIATE_TEST_SUITE_P(AllMenus, TopBarPairs, ::testing::ValuesIn(AllPairs()), PairName);

TEST_F(HubNavigation, AMenuWhoseScreenIsNotInTheHubChangesNothing) {
    EnterHub();
    // Emptied only after EnterHub, because InstallFakes fills the slot while the hub is being
    // built. An empty slot is how the navigation sees a screen that isn't there.
    Nav()->menuScreens[Menu::Gift] = {};
    TapTop(GamePassManager::Setting_Button);
    StepSeconds(0.5f);
    TapTop(GamePassManager::Gift_Button);
    StepSeconds(0.5f);
    // The navigation must look for the gift screen before it closes the open menu; in the other
    // order the player would lose settings and get nothing in its place.
    EXPECT_TRUE(Nav()->isSettingMenuShowed) << "settings must stay open";
    EXPECT_FALSE(Nav()->isGiftMenuShowed);
    EXPECT_TRUE(Nav()->viewAfterSettingMenu.empty());
    EXPECT_FALSE(LooksPressed(Top(GamePassManager::Gift_Button)));
    EXPECT_TRUE(HitActive(Top(GamePassManager::Setting_Button)));
    for (const std::string& name : Nav()->buttonName) EXPECT_TRUE(HitActive(Bottom(name))) << name;
}

TEST_F(HubNavigation, TheIdentityButtonOpensNothingAndLeavesTheHubUnlocked) {
    EnterHub();
    engine::SceneObject* sign = Top(GamePassManager::Sign_Button);
    // Called directly, since the button is hidden in the hub and a tap could not reach it. Only
    // its own hit area may end up off; the settings and bottom buttons must stay usable.
    Nav()->OnClickSignBtn(true);
    EXPECT_FALSE(HitActive(sign));
    EXPECT_FALSE(Nav()->isSignMenuShowed);
    EXPECT_TRUE(HitActive(Top(GamePassManager::Setting_Button)));
    for (const std::string& name : Nav()->buttonName) EXPECT_TRUE(HitActive(Bottom(name))) << name;
}

// ---- Bottom buttons and previews ----

TEST_F(HubNavigation, StartOpensTheLevelMenuAtTheLastMonthAndPressingItAgainClosesIt) {
    // Filled in by the prepare lambda. The hub's scene holds the component, so the pointer is good
    // only while that scene is loaded.
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    TapBottom(GamePassManager::Button_Start);
    // Checked straight after the tap, before the fake's 0.25 seconds are over. The lock is lifted
    // by OnShowedView, the real controller's report, which the fake runs at the end of its
    // opening.
    EXPECT_FALSE(HitActive(Bottom(GamePassManager::Button_Upgrade))) << "locked until the menu has shown";
    StepSeconds(0.5f);
    // Comparing whole vectors checks two things at once: the menu opened exactly once, and at the
    // month the navigation calculates.
    ASSERT_EQ(menu->months, std::vector<int>{Nav()->CalculateLastLevelMonth()});
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Start);
    EXPECT_TRUE(LooksPressed(Bottom(GamePassManager::Button_Start)));
    EXPECT_TRUE(HitActive(Bottom(GamePassManager::Button_Upgrade)));

    TapBottom(GamePassManager::Button_Start);
    StepSeconds(0.5f);
    EXPECT_EQ(menu->hides, 1);
    EXPECT_FALSE(menu->visible);
    EXPECT_EQ(menu->months.size(), 1u) << "the second press only closes";
    EXPECT_TRUE(Nav()->preSelectedName.empty());
    EXPECT_FALSE(LooksPressed(Bottom(GamePassManager::Button_Start)));
    for (const std::string& name : Nav()->buttonName) EXPECT_TRUE(HitActive(Bottom(name))) << name;
}

TEST_F(HubNavigation, AnotherBottomButtonClosesThePreviewAndBecomesTheSelectedOne) {
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(0.5f);
    TapBottom(GamePassManager::Button_Upgrade);
    StepSeconds(0.5f);
    // One press does both jobs: the level menu is hidden, and the upgrade window opens without a
    // second tap.
    EXPECT_EQ(menu->hides, 1);
    EXPECT_EQ(upgrade.shows, 1);
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Upgrade);
    EXPECT_TRUE(LooksPressed(Bottom(GamePassManager::Button_Upgrade)));
    EXPECT_FALSE(LooksPressed(Bottom(GamePassManager::Button_Start)));
}

TEST_F(HubNavigation, WithTheCollectionBookOpenStartOnlyClosesItAndTheLevelMenuOpensWhenItHasHidden) {
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    TapTop(GamePassManager::Collection_Button);
    StepSeconds(0.5f);
    ASSERT_TRUE(Nav()->isCollectionMenuShowed);

    // A bottom button can wait in a top-bar menu's queue as well: its name goes into
    // viewAfterCollectionMenu, and the book's hidden report then opens the level menu.
    TapBottom(GamePassManager::Button_Start);
    EXPECT_FALSE(Nav()->isCollectionMenuShowed);
    EXPECT_TRUE(menu->months.empty()) << "the level menu waits for the book";
    EXPECT_EQ(Nav()->viewAfterCollectionMenu, GamePassManager::Button_Start);
    // 0.2 seconds is shorter than the book's 0.25 second close, so the level menu must still be
    // waiting. The next 0.6 seconds cover the rest of the close and the map's own opening.
    StepSeconds(0.2f);
    EXPECT_TRUE(menu->months.empty());
    StepSeconds(0.6f);
    EXPECT_EQ(menu->months.size(), 1u);
    EXPECT_FALSE(menus[Menu::Collection].visible);
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Start);
    EXPECT_TRUE(Nav()->viewAfterCollectionMenu.empty());
}

TEST_F(HubNavigation, WithTheLevelMenuOpenGoldClosesItAndOpensTheShopOnceItHasHidden) {
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(0.5f);
    TapTop(GamePassManager::Gold_Button);
    EXPECT_EQ(menu->hides, 1);
    // Behind a bottom preview the wait is kept in a flag, not in a queued name as between two
    // top-bar menus. It must be cleared once the shop opens, or a later closing preview would open
    // the shop again.
    EXPECT_TRUE(Nav()->isNeedShowGoldMenu);
    EXPECT_EQ(menus[Menu::Gold].shows, 0) << "the shop waits for the level menu";
    // The selection is dropped at the press, before the map has finished hiding, so the Start
    // button already looks normal while the shop waits.
    EXPECT_TRUE(Nav()->preSelectedName.empty());
    EXPECT_FALSE(LooksPressed(Bottom(GamePassManager::Button_Start)));
    StepSeconds(0.5f);
    EXPECT_EQ(menus[Menu::Gold].shows, 1);
    EXPECT_TRUE(Nav()->isGoldMenuShowed);
    EXPECT_FALSE(Nav()->isNeedShowGoldMenu);
    EXPECT_FALSE(menu->visible);
}

TEST_F(HubNavigation, AnotherMenuPressedWhileTheLevelMenuClosesTakesTheWaitingPlaceSoOnlyOneOpens) {
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(0.5f);
    // Two taps without a wait between them: the first sets the gold menu waiting for the map, the
    // second must replace it, not join it.
    TapTop(GamePassManager::Gold_Button);
    TapTop(GamePassManager::Gift_Button);  // the level menu is still closing
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_LE(OpenMenuCount(), 1) << "frame " << frame;
        ASSERT_LE(VisibleScreenCount(), 1) << "frame " << frame;
        Step();
    }
    EXPECT_TRUE(Nav()->isGiftMenuShowed);
    EXPECT_FALSE(Nav()->isGoldMenuShowed);
    EXPECT_EQ(menus[Menu::Gold].shows, 0);
    EXPECT_FALSE(Nav()->isNeedShowGoldMenu);
    // The shop never opened, so no hidden report comes to restore its button. Giving up the
    // waiting place has to take the pressed look away as well.
    EXPECT_FALSE(LooksPressed(Top(GamePassManager::Gold_Button)));
    EXPECT_TRUE(LooksPressed(Top(GamePassManager::Gift_Button)));
}

TEST_F(HubNavigation, AWaitingMenuPressedAgainNoLongerOpens) {
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(0.5f);
    TapTop(GamePassManager::Gold_Button);
    // The second press finds the shop waiting, not open, so it has to cancel the wait; there is no
    // screen to hide yet.
    TapTop(GamePassManager::Gold_Button);
    StepSeconds(0.6f);
    EXPECT_EQ(menus[Menu::Gold].shows, 0);
    EXPECT_EQ(OpenMenuCount(), 0);
    EXPECT_FALSE(LooksPressed(Top(GamePassManager::Gold_Button)));
    // The map's hidden report must unlock the bottom buttons even when nothing follows it, or the
    // hub would stay locked.
    for (const std::string& name : Nav()->buttonName) EXPECT_TRUE(HitActive(Bottom(name))) << name;
}

TEST_F(HubNavigation, ABottomScreenOpenedWhileAMenuWaitsForThePreviewOpensAlone) {
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(0.5f);
    TapTop(GamePassManager::Gold_Button);
    Nav()->ShowWindow(GamePassManager::Button_Upgrade);  // the ready window's chef slot, meanwhile
    // Long enough for the map to hide and for a waiting shop to open after it, so a count of 0
    // means that the wait was dropped and not merely unfinished.
    StepSeconds(0.6f);
    EXPECT_EQ(upgrade.shows, 1);
    EXPECT_EQ(menus[Menu::Gold].shows, 0) << "the shop and the upgrade window at once";
    EXPECT_EQ(OpenMenuCount(), 0);
}

TEST_F(HubNavigation, APressDraggedOffABottomButtonLeavesEverythingAsItWas) {
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    engine::SceneObject* start = Bottom(GamePassManager::Button_Start);
    const engine::Vec2 from = At(HitOf(start));
    // The press begins on the hit area and is let go 400 units away at the same x, so it ends
    // outside the button and must not count as a click.
    Drag(from, {from.x, from.y - 400});
    StepSeconds(0.5f);
    EXPECT_TRUE(menu->months.empty());
    EXPECT_TRUE(Nav()->preSelectedName.empty());
    EXPECT_TRUE(Nav()->touchedButtonName.empty());
    EXPECT_FALSE(LooksPressed(start)) << "the button gets its normal look back";
    // Has to be false again after the release; the flag belongs to one press, and the plain tap
    // below must find it cleared.
    EXPECT_FALSE(Nav()->isButtonExit);
    EXPECT_EQ(Nav()->GetButtonsInOutState(), bistro::ButtonsInOutState::In);
    for (const std::string& name : Nav()->buttonName) EXPECT_TRUE(HitActive(Bottom(name))) << name;
    // The next plain tap works as usual.
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(0.5f);
    EXPECT_EQ(menu->months.size(), 1u);
}

TEST_F(HubNavigation, FurnitureSlidesBothBarsOutAndOpensTheEditorOnceTheBottomBarIsOut) {
    EnterHub();
    TapBottom(GamePassManager::Button_Furniture);
    // The press only starts the slide. The bar's state passes from InToOut to Out, and the editor
    // may open only at the second change, so shows is still 0 here.
    EXPECT_EQ(Nav()->GetButtonsInOutState(), bistro::ButtonsInOutState::InToOut);
    EXPECT_EQ(furniture.shows, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Nav()->GetButtonsInOutState(), bistro::ButtonsInOutState::Out);
    EXPECT_EQ(furniture.shows, 1);
    EXPECT_FLOAT_EQ(Nav()->buttons->transform().localPosition().y, GamePassManager::Bottom_Out_Y);
    EXPECT_FLOAT_EQ(Nav()->topbar->transform().localPosition().y, GamePassManager::Top_Out_Y);
    // The energy bar leaves with the top bar: the editor's own top panel takes its place.
    ASSERT_NE(Nav()->energyBar.get(), nullptr);
    // The resting height is taken from the navigation, since the bar itself is at Top_Out_Y by
    // now. It is compared again after ShowTopBar.
    const float energyIn = Nav()->energyBarInY;
    EXPECT_FLOAT_EQ(Nav()->energyBar->transform().localPosition().y, GamePassManager::Top_Out_Y);
    // Unlike Start and Upgrade, the furniture button doesn't stay selected: with the bars out
    // there is no button to press again for closing.
    EXPECT_TRUE(Nav()->preSelectedName.empty());
    EXPECT_TRUE(Nav()->touchedButtonName.empty());
    EXPECT_FALSE(LooksPressed(Bottom(GamePassManager::Button_Furniture)));
    // The editor brings both back when it closes.
    Nav()->ShowTopBar();
    // The two bars return by separate calls: ShowTopBar brings the top bar and the energy bar,
    // ShowAllButtons the bottom one.
    Nav()->ShowAllButtons();
    StepSeconds(0.4f);
    EXPECT_EQ(Nav()->GetButtonsInOutState(), bistro::ButtonsInOutState::In);
    EXPECT_FLOAT_EQ(Nav()->topbar->transform().localPosition().y, GamePassManager::Top_In_Y);
    EXPECT_FLOAT_EQ(Nav()->energyBar->transform().localPosition().y, energyIn);
    EXPECT_TRUE(HitActive(Bottom(GamePassManager::Button_Furniture)));
}

TEST_F(HubNavigation, ABottomButtonWhoseScreenIsNotInTheHubChangesNothing) {
    EnterHub();
    Nav()->upgradeWindowScreen = {};
    // Both slots are emptied after EnterHub, which has just filled them with fakes.
    Nav()->furnitureScreen = {};
    for (const char* name : {GamePassManager::Button_Upgrade, GamePassManager::Button_Furniture}) {
        TapBottom(name);
        StepSeconds(0.5f);
        EXPECT_TRUE(Nav()->preSelectedName.empty()) << name;
        EXPECT_FALSE(LooksPressed(Bottom(name))) << name;
        // Matters most for the furniture button, which normally slides the bars out before its
        // screen opens. With no editor to bring them back, the slide must not even begin.
        EXPECT_EQ(Nav()->GetButtonsInOutState(), bistro::ButtonsInOutState::In) << name;
        for (const std::string& button : Nav()->buttonName) EXPECT_TRUE(HitActive(Bottom(button))) << name;
    }
}

TEST_F(HubNavigation, TheReadyWindowsChefSlotOpensTheUpgradeWindowAsAReleaseWould) {
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(0.5f);
    Nav()->isButtonExit = true;  // a stale exit from an earlier press does not swallow it
    // Opens the window with no tap at all, so the navigation can't rely on a press having come
    // before. The map must still be closed and the selection moved, as after a release on the
    // button.
    Nav()->ShowWindow(GamePassManager::Button_Upgrade);
    StepSeconds(0.5f);
    EXPECT_EQ(upgrade.shows, 1);
    EXPECT_EQ(menu->hides, 1);
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Upgrade);
}

// ---- Back from a level ----

struct ReturnCase {
    // Kind, month and level joined by underscores: "activity_2_5" is level 5 of month 2 among the
    // activity levels.
    std::string levelId;
    // The month at which the map has to open, written out by hand so that the test doesn't repeat
    // the parsing it checks.
    int month;
};

// Covers the way back from a level, which the game hands to the hub in nextPlayLevelID; the
// parameter supplies that id.
class HubReturn : public HubFixture, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(HubReturn, ComingBackFromALevelOpensTheLevelMenuAtItsMonthAndAnnouncesTheUnlock) {
    // Both ids are set before the hub loads, because its start reads them. Each must be empty
    // afterwards, so that the next visit to the hub doesn't open the map or show the notice again.
    Core().nextPlayLevelID = GetParam().levelId;
    Core().newFunctionRefId = "chef_2";
    FakeLevelMenu* menu = nullptr;
    FakeNotice* notice = nullptr;
    EnterHub([&](bistro::PassCenter& center) {
        menu = UseFakeLevelMenu(center);
        notice = UseFakeNotice(center);
    });
    // No wait is needed: the 0.5 seconds at the end of EnterHub cover the fake map's 0.25 second
    // opening.
    EXPECT_EQ(menu->months, std::vector<int>{GetParam().month});
    EXPECT_TRUE(Core().nextPlayLevelID.empty());
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Start);
    EXPECT_TRUE(LooksPressed(Bottom(GamePassManager::Button_Start)));
    // The level menu, once shown, announces the unlock.
    ASSERT_FALSE(notice->shown.empty());
    EXPECT_EQ(notice->shown.front().front(), "chef_2");
    EXPECT_TRUE(Core().newFunctionRefId.empty());
    // The player closes the map with the same button.
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(0.5f);
    EXPECT_EQ(menu->hides, 1);
    EXPECT_TRUE(Nav()->preSelectedName.empty());
}

// The cases cover both kinds of level, and "pass_12_15" has a month of two digits: reading only
// the first would give 1 instead of 12.
INSTANTIATE_TEST_SUITE_P(Levels, HubReturn,
                         ::testing::Values(ReturnCase{"pass_3_1", 3}, ReturnCase{"pass_1_2", 1},
                                           ReturnCase{"activity_2_5", 2}, ReturnCase{"pass_12_15", 12}));

TEST_F(HubNavigation, WithoutALevelJustPlayedTheHubOpensNoMenu) {
    FakeLevelMenu* menu = nullptr;
    EnterHub([&](bistro::PassCenter& center) { menu = UseFakeLevelMenu(center); });
    // The counterpart of HubReturn: nextPlayLevelID is left as the started game has it, and the
    // map must stay closed.
    EXPECT_TRUE(menu->months.empty());
    EXPECT_TRUE(Nav()->preSelectedName.empty());
}

TEST_F(HubNavigation, ComingBackOpensTheRealLevelMenuAtTheLevelsMonth) {
    ASSERT_TRUE(engine::Resources::HasTemplate(bistro::LevelMenuController::TemplatePath)) << "the level menu's template is registered";
    // Puts the level into the save first, so that the real map has a second month to open at.
    Pass().AddPassLevelRefId("pass_2_1");
    Core().nextPlayLevelID = "pass_2_1";
    EnterHub();
    bistro::LevelMenuController* menu = Center()->levelMenuController.get();
    ASSERT_NE(menu, nullptr);
    // The real menu runs its own opening, not the fake's 0.25 seconds, so the test allows a full
    // second more.
    StepSeconds(1.0f);
    EXPECT_TRUE(menu->IsShown());
    ASSERT_NE(menu->Output(), nullptr);
    // The month is read from the controller's output data, that is, from what the map was given to
    // show.
    EXPECT_EQ(menu->Output()->curMonth, 2);
    EXPECT_TRUE(Core().nextPlayLevelID.empty());
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Start);
}

TEST_F(HubNavigation, TappingStartOpensTheRealLevelMenuAndTappingItAgainClosesIt) {
    ASSERT_TRUE(engine::Resources::HasTemplate(bistro::LevelMenuController::TemplatePath)) << "the level menu's template is registered";
    EnterHub();
    bistro::LevelMenuController* menu = Center()->levelMenuController.get();
    ASSERT_NE(menu, nullptr);
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(1.0f);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(Nav()->preSelectedName, GamePassManager::Button_Start);
    ASSERT_NE(menu->Output(), nullptr);
    // The fake-menu test checks the month passed in; this one checks that the real controller
    // carries it through to its output.
    EXPECT_EQ(menu->Output()->curMonth, Nav()->CalculateLastLevelMonth());
    for (const std::string& name : Nav()->buttonName) EXPECT_TRUE(HitActive(Bottom(name))) << name;
    TapBottom(GamePassManager::Button_Start);
    StepSeconds(1.0f);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_TRUE(Nav()->preSelectedName.empty());
    for (const std::string& name : Nav()->buttonName) EXPECT_TRUE(HitActive(Bottom(name))) << name;
}

// ---- First game ----

class BeginScript : public engine::Component {
public:
    // Counts how often the tutorial's step was called, so a test can tell one start from none or
    // from a repeated one.
    int calls = 0;

protected:
    void Awake() override {
        // The handler is published under the name that ConditionMethodName builds from tutorial
        // type and step. The count rises only if the tutorial manager calls that very step.
        Publish(bistro::GameTutorialManager::ConditionMethodName(TutorialType::Begin,
                                                                  bistro::TutorialConstant::TUTORIAL_MAIN_SCENE),
                [this] { ++calls; });
    }
};

TEST_F(HubNavigation, ANewGameStartsTheBeginTutorialAtTheMainSceneStep) {
    EnableTutorials();
    ASSERT_EQ(Core().GetplayerTutorialData()->tutorialProgress, bistro::TutorialConstant::PROGRESS_NONE);
    // Set to 1 so that the reset to 0 shows: a new game's tutorial must clear it, and starting
    // from 0 would prove nothing.
    Core().GetPlayerCollectItemData()->SetSatisfaction("customerType_1", 1);
    BeginScript* script = nullptr;
    // The script goes onto the hub's root before the first frame, so its handler is there by the
    // time the tutorial starts.
    EnterHub([&](bistro::PassCenter& center) { script = center.sceneObject()->AddComponent<BeginScript>(); });
    EXPECT_EQ(Center()->gameTutorialManager->tutorialType, TutorialType::Begin);
    EXPECT_EQ(script->calls, 1);
    EXPECT_EQ(Core().GetPlayerCollectItemData()->GetSatisfaction("customerType_1"), 0);
}

TEST_F(HubNavigation, OnceTheFirstLevelHasEndedTheHubStartsNoTutorial) {
    // With the progress already at the end of the first level, the Begin tutorial must not start,
    // and the satisfaction set below must keep its value of 1.
    Core().GetplayerTutorialData()->tutorialProgress = bistro::TutorialConstant::PROGRESS_FIRST_LEVEL_END;
    Core().GetPlayerCollectItemData()->SetSatisfaction("customerType_1", 1);
    BeginScript* script = nullptr;
    EnterHub([&](bistro::PassCenter& center) { script = center.sceneObject()->AddComponent<BeginScript>(); });
    EXPECT_NE(Center()->gameTutorialManager->tutorialType, TutorialType::Begin);
    EXPECT_EQ(script->calls, 0);
    EXPECT_EQ(Core().GetPlayerCollectItemData()->GetSatisfaction("customerType_1"), 1);
}

TEST_F(HubNavigation, UnlockingTheCollectionButtonOpensItsBitOnceAndRunsTheSecondLevelStep) {
    EnterHub();
    ASSERT_FALSE(Pass().IsButtonOpened(bistro::ButtonsIndex::Collection));
    Nav()->UnlockCollectionButton();
    EXPECT_TRUE(Pass().IsButtonOpened(bistro::ButtonsIndex::Collection));
    EXPECT_EQ(Center()->gameTutorialManager->tutorialType, TutorialType::SecondLevel);
    // Put back to Invalid by hand, so that a second run of the tutorial step would show as a
    // change of type.
    Center()->gameTutorialManager->tutorialType = TutorialType::Invalid;
    Nav()->UnlockCollectionButton();
    EXPECT_EQ(Center()->gameTutorialManager->tutorialType, TutorialType::Invalid) << "only the first time";
}

// ---- Entering a level ----

TEST_F(HubNavigation, EnterLevelRecordsTheLevelAndLoadsItThroughTheLoadingScene) {
    EnterHub();
    // The level is added to the save before it is entered.
    Pass().AddPassLevelRefId("activity_1_1");
    std::vector<int> loaded;
    // The listener writes into the local vector by reference, so it has to be removed before the
    // test ends; the token is what identifies it.
    const int token = app().scenes().AddSceneLoadedListener([&](int index) { loaded.push_back(index); });
    Nav()->EnterLevel(LevelType::Activity, 1, 1);
    // Read before any further step: EnterLevel must record the choice at once, since the level's
    // scene loads later. An activity level keeps its month in activityMonth.
    EXPECT_EQ(Pass().levelType, LevelType::Activity);
    EXPECT_EQ(Pass().activityMonth, 1);
    EXPECT_EQ(Pass().passLevel, 1);
    for (int i = 0; i < 1200 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Operation; ++i)
        Step();
    app().scenes().RemoveSceneLoadedListener(token);
    ASSERT_FALSE(loaded.empty());
    // The first scene reported must be the loading scene. Waiting for Scene_Operation alone would
    // also pass if the level were loaded directly.
    EXPECT_EQ(loaded.front(), bistro::SceneConstant::Scene_Loading);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Operation);
    EXPECT_EQ(Center(), nullptr) << "the hub root is gone with its scene";
}

// ---- Gold and sun ----

TEST_F(HubNavigation, TheGoldLabelShowsTheGoldAfterEachChange) {
    EnterHub();
    Core().GetPlayerMoneyData()->AddGoldCount(1234, "test");
    // Called here by the test itself after the change. The expected text comes from the save, so
    // it doesn't depend on how much gold the game started with.
    Nav()->UpdateGoldText();
    EXPECT_EQ(Nav()->goldCountLable->text, std::to_string(Core().GetPlayerMoneyData()->GetGoldCount()));
}

TEST_F(HubNavigation, TheSunLightFadesToSixtyPercentAndBackEveryFourSeconds) {
    EnterHub();
    auto* sun = Nav()->sunLight->GetComponent<engine::Image>();
    ASSERT_NE(sun, nullptr);
    // EnterHub has already run 0.5 seconds of the fade, so 1.5 more bring it to 2.0, its lowest
    // point. The later checks fall at 4.0, back at full, and at 6.0, low again.
    StepSeconds(2.0f - 0.5f);
    // Alpha moves by 0.4 in 2 seconds, on average 0.2 a second, so the tolerance of 0.03 allows
    // for a few frames of difference.
    EXPECT_NEAR(sun->color.a, 0.6f, 0.03f);
    StepSeconds(2.0f);
    EXPECT_NEAR(sun->color.a, 1.0f, 0.03f);
    StepSeconds(2.0f);
    EXPECT_NEAR(sun->color.a, 0.6f, 0.03f) << "the loop goes on";
}

}  // namespace
}  // namespace hub_test
