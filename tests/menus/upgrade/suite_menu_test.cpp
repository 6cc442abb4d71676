// The outfit menu through the top bar's outfit button: it slides in on the first waiter with the
// outfit it wears selected, turns between the two waiters, unlocks outfits for gold (after the
// price is confirmed) or materials and dresses the waiter who wore nothing, wears and takes off an
// owned outfit, shows the selected outfit's bonus and the bonus of every owned outfit, and hands
// the invitation, gift-code and share ways to the gift-code window, which opens once this menu has
// closed.
#include <gtest/gtest.h>

#include "menus/collection/cdk_controller.h"
#include "menus/collection/cdk_data.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_view.h"
#include "menus/upgrade/suite_menu_controller.h"
#include "menus/upgrade/suite_menu_data.h"
#include "menus/upgrade/suite_menu_view.h"
#include "menus/upgrade/upgrade_fixture.h"
#include "shell/save/player_suite_data.h"

namespace {

using upgrade_test::UpgradeFixture;

// The tests seed the suite, item and money data first, open the menu, and then act through real
// taps, so a hidden or covered button fails the test. Outfits are split between the waiters by
// number, odd for waiter 1 and even for waiter 2, and a cell number counts within the waiter's own
// list: cell 4 is outfit 7 for waiter 1 and outfit 8 for waiter 2.
class SuiteMenuTest : public UpgradeFixture {
protected:
    bistro::SuiteMenuView* Menu() { return Center()->suiteMenuController->GetView(); }
    bistro::SuiteMenuOutputData& Data() { return *Menu()->outputData; }
    bistro::PlayerSuiteData& Suites() { return *Core().GetPlayerSuiteData(); }
    engine::SceneObject* Part(const std::string& name) { return Menu()->FindChildInDict(name); }
    void OpenMenu() {
        // The outfit button toggles the menu, so it must be closed here; CloseMenu taps the same
        // button. The 0.4 seconds let the slide finish, as parts are tapped where they lie on the
        // screen.
        TapTop(bistro::GamePassManager::Suite_Button);
        StepSeconds(0.4f);
        ASSERT_TRUE(Menu()->IsShown());
        ASSERT_FALSE(Menu()->IsMoving());
    }
    void CloseMenu() {
        TapTop(bistro::GamePassManager::Suite_Button);
        StepSeconds(0.4f);
    }
    void TapPart(engine::SceneObject* part) {
        ASSERT_NE(part, nullptr);
        // The part must be reachable by a tap at this moment; the assertion names the one that is
        // not. It ends this helper but not the calling test, which goes on to its own checks.
        ASSERT_TRUE(bistro_player::CanTap(app(), part)) << part->name();
        Tap(At(part));
        Step();
    }
    // The left button leads to waiter 1 and the right one to waiter 2.
    void Turn(int character) { TapPart(Part(character == 1 ? "LeftButton" : "RightButton")->Find("Button")); }
    // Cells count from 1 while selectedCell in the data counts from 0. The selected cell hides its
    // button, so selecting it a second time fails in TapPart.
    void Select(int cell) { TapPart(Menu()->Cell(cell)->Find("Button")); }
    bistro::NewFunctionView* Notice() {
        // The controller holds its view by a base type; the cast gives null if the view is of
        // another kind.
        return dynamic_cast<bistro::NewFunctionView*>(Center()->newFunctionController->view.get());
    }
    void ConfirmNotices() {
        for (int i = 0; i < 6; ++i) {
            StepSeconds(0.5f);
            if (!Notice()->IsShown()) return;
            Tap(At(Notice()->sceneObject()->FindDeep("ConfirmButton")));
        }
    }
    std::string SkinShown(const char* figure) {
        // A figure without a skeleton gives a marker text, so a comparison fails readably instead
        // of crashing.
        auto* skeleton = Part(figure)->GetComponent<engine::SkeletonGraphic>();
        return skeleton ? skeleton->skinName() : "<none>";
    }
};

TEST_F(SuiteMenuTest, TheMenuOpensOnTheFirstWaiterWithItsWornOutfitSelected) {
    struct Case {
        std::string worn;
        int cell;
        const char* skin;
    };
    // Waiter 1's outfits are 1, 3, 5 and 7 (skins 1 to 4).
    for (const Case& c : {Case{"", 1, "1"}, Case{"skinSuite_5", 3, "3"}}) {
        SCOPED_TRACE(c.worn);
        // The outfit is owned before it is worn, as it would be in play.
        if (!c.worn.empty()) Suites().UnlockSuite(c.worn);
        Suites().equippedSuite_1 = c.worn;
        OpenMenu();
        EXPECT_EQ(Data().curCharacter, 1);
        EXPECT_EQ(Data().selectedCell, c.cell - 1);
        EXPECT_EQ(SkinShown("Didovaz"), c.skin);
        EXPECT_TRUE(Shown(Part("Didovaz")));
        EXPECT_FALSE(Shown(Part("GlutinousRice")));
        EXPECT_TRUE(Shown(Menu()->Cell(c.cell)->Find("Frame")));
        EXPECT_FALSE(Shown(Menu()->Cell(c.cell)->Find("Button"))) << "the selected cell takes no tap";
        const std::vector<std::string> animations = {"Order", "Sleep", "Idle2", "Walk", "Welcome"};
        // The waiter's animation is picked at random, so the test accepts any of the five names.
        EXPECT_NE(std::find(animations.begin(), animations.end(), Data().randomAnimation), animations.end());
        // The menu is closed between the cases so that the next opening works out the selection
        // again from what is worn.
        CloseMenu();
    }
    // The outfit nothing unlocks is every player's; the others stay locked.
    EXPECT_TRUE(Suites().isUnlockSuite("skinSuite_1"));
    EXPECT_FALSE(Suites().isUnlockSuite("skinSuite_3"));
}

TEST_F(SuiteMenuTest, TheGridShowsTheWaitersOutfitsAndNothingInTheCellsBeyond) {
    OpenMenu();
    ASSERT_EQ(Data().suiteSkinData.size(), 4u);
    for (int cell = 1; cell <= 4; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_TRUE(Shown(Menu()->Cell(cell)->Find("Icon")));
        EXPECT_EQ(SpriteOf(Menu()->Cell(cell)->Find("Icon")), Data().suiteSkinData[static_cast<std::size_t>(cell - 1)]->subSpriteName);
        // Only outfit 1 is owned at the start, so the two marks are opposites in each of the four
        // cells.
        EXPECT_EQ(Shown(Menu()->Cell(cell)->Find("UnLocked")), cell == 1);
        EXPECT_EQ(Shown(Menu()->Cell(cell)->Find("Locked")), cell != 1);
    }
    // The grid has cells to spare for a list of four; all their parts must be off so that no empty
    // frame or tappable button remains.
    for (int cell = 5; cell <= 6; ++cell)
        for (const char* part : {"Button", "Frame", "Locked", "UnLocked", "Icon", "Equip"})
            EXPECT_FALSE(Shown(Menu()->Cell(cell)->Find(part))) << cell << " " << part;
    // The other waiter's list: outfits 2, 4, 6, 8; the preview turns to it.
    Turn(2);
    EXPECT_EQ(Data().curCharacter, 2);
    ASSERT_EQ(Data().suiteSkinData.size(), 4u);
    EXPECT_EQ(Data().suiteSkinData[0]->refId, "skinSuite_2");
    EXPECT_TRUE(Shown(Part("GlutinousRice")));
    EXPECT_FALSE(Shown(Part("Didovaz")));
    EXPECT_EQ(TextOf(Part("CharacterName")), Said("SuiteMenu_Character_2"));
}

TEST_F(SuiteMenuTest, AGoldOutfitIsBoughtAfterTheConfirmationAndDressesAWaiterWhoWoreNothing) {
    SetGold(12000);  // exactly the price of outfit 8
    OpenMenu();
    Turn(2);
    // Outfit 8 is fourth in waiter 2's list 2, 4, 6, 8.
    Select(4);
    ASSERT_EQ(Data().Selected()->refId, "skinSuite_8");
    EXPECT_TRUE(Shown(Part("LockedVisual")));
    EXPECT_TRUE(Shown(Part("BuyButton")));
    EXPECT_EQ(TextOf(Part("BuyButton")->Find("PP/Price")), "12000");
    for (const char* other : {"ExchangeButton", "InviteButton", "RedeemButton", "ShareButton"}) EXPECT_FALSE(Shown(Part(other))) << other;
    // The tap only raises the confirmation with the price filled in; gold, ownership and dress
    // change after it is answered.
    TapPart(Part("BuyButton"));
    ASSERT_EQ(BoxText(), Filled("Buy_Suite", "12000"));
    EXPECT_FALSE(Suites().isUnlockSuite("skinSuite_8")) << "nothing before the confirmation";
    AnswerBox(true);
    EXPECT_EQ(Money().GetGoldCount(), 0);
    EXPECT_EQ(HubGold(), 0);
    EXPECT_TRUE(Suites().isUnlockSuite("skinSuite_8"));
    EXPECT_EQ(Suites().equippedSuite_2, "skinSuite_8") << "the waiter wore nothing";
    EXPECT_TRUE(Shown(Part("UnlockedVisual")));
    EXPECT_TRUE(Shown(Menu()->Cell(4)->Find("Equip")));
    // The notice of the new outfit comes up a little after the purchase, so time has to pass
    // before its id is read.
    StepSeconds(0.5f);
    EXPECT_EQ(Notice()->CurrentId(), "skinSuite_8");
    // Reading the save into a fresh object shows that both the ownership and the dress were
    // written, not just held in memory.
    bistro::PlayerSuiteData stored;
    stored.ToRead();
    EXPECT_TRUE(stored.isUnlockSuite("skinSuite_8"));
    EXPECT_EQ(stored.equippedSuite_2, "skinSuite_8");
}

TEST_F(SuiteMenuTest, AnOutfitGotWhileTheWaiterWearsAnotherLeavesTheWornOne) {
    // Waiter 1 is already dressed, which is the difference from the gold purchase above: a new
    // outfit is put on only when the place is empty.
    Suites().UnlockSuite("skinSuite_1");
    Suites().equippedSuite_1 = "skinSuite_1";
    Items().AddItem("item_104", 15);
    OpenMenu();
    Select(4);  // outfit 7: 15 truffles, or 9000 gold
    ASSERT_EQ(Data().Selected()->refId, "skinSuite_7");
    EXPECT_TRUE(Shown(Part("ExchangeButton")));
    EXPECT_EQ(TextOf(Part("ExchangeButton")->Find("ItemBg/Text")), "15/15");
    // Paying with materials asks for no confirmation: the outfit is owned and the 15 are gone
    // right after the tap.
    TapPart(Part("ExchangeButton"));
    EXPECT_TRUE(Suites().isUnlockSuite("skinSuite_7"));
    EXPECT_EQ(Items().GetItemNum("item_104"), 0);
    EXPECT_EQ(Suites().equippedSuite_1, "skinSuite_1");
}

TEST_F(SuiteMenuTest, WithoutEnoughGoldOrMaterialsNothingChanges) {
    // Both ways are one short: 8999 of 9000 gold and 14 of 15 materials.
    SetGold(8999);
    Items().AddItem("item_104", 14);
    OpenMenu();
    Select(4);
    TapPart(Part("BuyButton"));
    EXPECT_EQ(BoxText(), Said("Gold_Not_Enough"));
    // The gold message is closed before the second way is tried, so the text read next belongs to
    // the materials.
    AnswerBox(true);
    TapPart(Part("ExchangeButton"));
    EXPECT_EQ(BoxText(), Said("Material_Not_Enough"));
    AnswerBox(true);
    EXPECT_FALSE(Suites().isUnlockSuite("skinSuite_7"));
    EXPECT_EQ(Money().GetGoldCount(), 8999);
    EXPECT_EQ(Items().GetItemNum("item_104"), 14);
    auto* count = Part("ExchangeButton")->Find("ItemBg/Text")->GetComponent<engine::Text>();
    // The short count uses the same green value as a short material on the recipe tab.
    EXPECT_NEAR(count->color.g, 84.0f / 255, 1e-4f);
}

TEST_F(SuiteMenuTest, WearingTheWornOutfitAgainTakesItOffAndEachChangeIsSaved) {
    Suites().UnlockSuite("skinSuite_3");
    OpenMenu();
    // Outfit 3 sits in cell 2 of waiter 1's list.
    Select(2);
    TapPart(Part("EquipButton"));
    EXPECT_EQ(Suites().equippedSuite_1, "skinSuite_3");
    // The word on the button follows the state: the second picture while the selected outfit is
    // worn, the first while it is not.
    EXPECT_EQ(SpriteOf(Part("EquipButton")->Find("TxtImg")), "SuiteMenu_Wear_Word_2");
    bistro::PlayerSuiteData stored;
    stored.ToRead();
    EXPECT_EQ(stored.equippedSuite_1, "skinSuite_3");
    TapPart(Part("EquipButton"));
    EXPECT_EQ(Suites().equippedSuite_1, "");
    // The same object reads the save again, so the outfit read a moment ago must be replaced by
    // the empty value, not kept.
    stored.ToRead();
    EXPECT_EQ(stored.equippedSuite_1, "");
    EXPECT_EQ(SpriteOf(Part("EquipButton")->Find("TxtImg")), "SuiteMenu_Wear_Word_1");
}

TEST_F(SuiteMenuTest, TheBonusesOfEveryOwnedOutfitAddUpWornOrNot) {
    // Gold +10 (outfit 3) and +5 (outfit 6), patience +10 (outfit 4); none worn.
    for (const char* suite : {"skinSuite_3", "skinSuite_6", "skinSuite_4"}) Suites().UnlockSuite(suite);
    OpenMenu();
    std::string all = Said("ALL_SUIT_EFFECT");
    // Filled fills a single place, and this text has two, so they are replaced here; 3 is the
    // length of "{0}". A text without a placeholder would throw instead of passing unnoticed.
    all.replace(all.find("{0}"), 3, "15");
    all.replace(all.find("{1}"), 3, "10");
    EXPECT_EQ(TextOf(Menu()->sceneObject()->Find("Content/Background/EffectBottom/Text")), all);
    Select(2);  // outfit 3: its own bonus
    EXPECT_TRUE(Shown(Part("SuiteTip")));
    EXPECT_EQ(TextOf(Part("SuiteTip")->Find("Text")), Filled("SUIT_EFFECT_TIP_1", "10"));
    Select(1);  // outfit 1 has none
    EXPECT_FALSE(Shown(Part("SuiteTip")));
}

TEST_F(SuiteMenuTest, TheEighthOutfitReachesTheAllOutfitsAchievement) {
    // Unlocking seven directly does not yet create the achievement's record; the purchase of the
    // eighth through the menu does.
    for (int n = 1; n <= 7; ++n) Suites().UnlockSuite("skinSuite_" + std::to_string(n));
    EXPECT_EQ(Items().GetAchievementRecord("achievement_31"), nullptr);
    SetGold(20000);
    OpenMenu();
    Turn(2);
    Select(4);
    TapPart(Part("BuyButton"));
    AnswerBox(true);
    // The record is null until the achievement is reached, so this must stop the test before the
    // count is read.
    ASSERT_NE(Items().GetAchievementRecord("achievement_31"), nullptr);
    EXPECT_EQ(Items().GetAchievementRecord("achievement_31")->count, 1);
    // Its notice follows the outfit's once that is confirmed.
    StepSeconds(0.5f);
    EXPECT_EQ(Notice()->CurrentId(), "skinSuite_8");
    Tap(At(Notice()->sceneObject()->FindDeep("ConfirmButton")));
    // Notices show one at a time, and the next needs a moment after the confirming tap.
    StepSeconds(0.6f);
    EXPECT_EQ(Notice()->CurrentId(), "achievement_31");
}

TEST_F(SuiteMenuTest, AShareOnlyOutfitShowsNoGoldButton) {
    OpenMenu();
    // An outfit of the share way (none of ours uses it).
    auto shared = std::make_shared<bistro::SuiteSkinData>(*Data().suiteSkinData[1]);
    shared->way = 4;
    Data().suiteSkinData[1] = shared;
    Select(2);
    EXPECT_TRUE(Shown(Part("ShareButton")));
    EXPECT_FALSE(Shown(Part("BuyButton")));
}

TEST_F(SuiteMenuTest, TheInviteAndRedeemWaysOpenTheGiftWindowOnceThisMenuHasClosed) {
    bistro::CDKController* gift = Center()->cdkController.get();
    ASSERT_NE(gift, nullptr);
    OpenMenu();
    Select(2);  // outfit 3: by inviting a friend
    ASSERT_TRUE(Shown(Part("InviteButton")));
    TapPart(Part("InviteButton"));
    // A few frames are enough for the menu to count as hidden while its closing still runs, which
    // is the gap in which the gift window must not be open yet.
    Step(3);
    EXPECT_FALSE(Menu()->IsShown()) << "the menu closes";
    EXPECT_FALSE(gift->IsShown()) << "the gift window waits for the menu to have closed";
    StepSeconds(0.8f);
    ASSERT_TRUE(gift->IsShown());
    EXPECT_EQ(gift->Output()->page, bistro::CDKOutputData::Share_Page);
    EXPECT_TRUE(Nav()->isGiftMenuShowed);

    // The gift window closes; the menu again, and the gift-code way opens it on its code page.
    TapTop(bistro::GamePassManager::Gift_Button);
    StepSeconds(0.8f);
    ASSERT_FALSE(gift->IsShown());
    OpenMenu();
    Select(3);  // outfit 5: by a gift code
    ASSERT_TRUE(Shown(Part("RedeemButton")));
    TapPart(Part("RedeemButton"));
    // This wait covers both movements, the menu closing and then the gift window opening.
    StepSeconds(0.9f);
    ASSERT_TRUE(gift->IsShown());
    EXPECT_EQ(gift->Output()->page, bistro::CDKOutputData::Exchange_Page);
}

}  // namespace
