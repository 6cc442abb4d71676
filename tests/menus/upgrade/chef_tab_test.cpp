// The chef tab: the grid of the chefs not at work (three a row, the last row short), the working
// slots with their chefs and the team's totals capped at what the kitchen takes, the ways to get a
// chef, a chef bought for gold after the price is confirmed (and nothing taken or unlocked when the
// gold falls short, the box is cancelled or the wallet refuses), and a working chef exchanged for
// an owned idle one.
#include <gtest/gtest.h>

#include <set>

#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_view.h"
#include "menus/upgrade/upgrade_fixture.h"
#include "menus/upgrade/upgrade_utils.h"
#include "shell/config/chef_loader.h"
#include "shell/config/game_data_manager.h"

namespace {

using upgrade_test::UpgradeFixture;

// Sets up owned chefs, a team and gold, opens the upgrade window and works its chef tab by taps.
// What the tab lists is read from its output data, what it draws from the scene objects, and what
// really changed from the player's chef and money data. Ownership and team are set before the
// window opens, so that it is filled from them. Where saving matters, a second PlayerChefData is
// read from storage and compared, since the live object would show the change even if it had not
// been written.
class ChefTabTest : public UpgradeFixture {
protected:
    bistro::ChefPanelOutputData& Data() { return *Chefs()->outputData; }
    // Gives the place in the list as displayed now, or -1 for a chef who is not listed. The list
    // changes when a slot is chosen or a chef is exchanged, so an index must be looked up again
    // after each press.
    int IndexOf(const std::string& refId) {
        for (int i = 0; i < static_cast<int>(Data().displayedChefDataList.size()); ++i)
            if (Data().displayedChefDataList[static_cast<std::size_t>(i)]->refId == refId) return i;
        return -1;
    }
    engine::SceneObject* CellOf(const std::string& refId) { return Chefs()->Cell(IndexOf(refId)); }
    void Own(const std::string& refId) { ChefData().UnlockChef(refId, 0); }
    // The team: these chefs at slots 1, 2, 3 (owned ones first put back idle).
    void Team(const std::vector<std::string>& refIds) {
        // Everyone is taken off first. A chef left over from an earlier team would otherwise keep
        // a slot and add to the totals when a test sets several teams in turn.
        for (const auto& [id, info] : ChefData().GetAllPlayerChefInfo()) {
            info->posIndex = 0;
            info->SetupChefState(bistro::ChefState::Idle);
        }
        int slot = 1;
        for (const std::string& id : refIds) {
            Own(id);
            // Player infos are looked up by number, so the id is turned into one: chef_5 is found
            // under 5.
            bistro::PlayerChefInfoPtr info = ChefData().GetPlayerChefInfo(bistro::UpgradeUtils::CellNumber(id));
            // Slots follow the order of the list: {"chef_7", "chef_11"} puts them at 1 and 2 and
            // leaves 3 empty. Position and state are set together, because a chef at work needs a
            // slot and an idle one has position 0.
            info->posIndex = slot++;
            info->SetupChefState(bistro::ChefState::Work);
        }
    }
    std::string Total(int k) { return TextOf(Chefs()->FindChildInDict("AbilityText_" + std::to_string(k))); }
    int Rows() {
        engine::SceneObject* content = Chefs()->FindChildInDict("ScrollView")->Find("Viewport/Content");
        return content->childCount();
    }
    // The result is null when there is no view yet or when it is of another type, so callers that
    // cannot be sure of a notice test it first.
    bistro::NewFunctionView* Notice() {
        return dynamic_cast<bistro::NewFunctionView*>(Center()->newFunctionController->view.get());
    }
    void ConfirmNotice() {
        // The notice is given half a second to appear before it is pressed. It must be gone
        // afterwards, or it would still lie over the window for the next tap.
        StepSeconds(0.5f);
        ASSERT_TRUE(Notice()->IsShown());
        Tap(At(Notice()->sceneObject()->FindDeep("ConfirmButton")));
        StepSeconds(0.2f);
        ASSERT_FALSE(Notice()->IsShown());
    }
};

TEST_F(ChefTabTest, TheGridShowsEveryChefNotAtWorkThreeARowInRankOrder) {
    OpenWindow();
    // A new player: chef 1 works; the twelve others are listed, sorted by rank then skin.
    EXPECT_EQ(Data().displayedChefDataList.size(), 12u);
    EXPECT_EQ(IndexOf("chef_1"), -1);
    // Twelve chefs at three a row fill exactly four rows, so no cell is left empty here.
    EXPECT_EQ(Rows(), 4);
    // Each chef is compared with the one before. The comparison is strict, so two chefs of equal
    // rank and equal skin would fail as well.
    for (std::size_t i = 1; i < Data().displayedChefDataList.size(); ++i) {
        const bistro::ChefData& a = *Data().displayedChefDataList[i - 1];
        const bistro::ChefData& b = *Data().displayedChefDataList[i];
        EXPECT_TRUE(a.level < b.level || (a.level == b.level && a.skin < b.skin)) << a.refId << " before " << b.refId;
    }
    // Cell i of row j is displayed chef 3(j - 1) + (i - 1).
    for (int index : {0, 2, 3, 7, 11}) {
        engine::SceneObject* cell = Chefs()->Cell(index);
        ASSERT_NE(cell, nullptr) << index;
        EXPECT_EQ(bistro::ChefPanelView::GridIndex(cell), index);
        EXPECT_EQ(TextOf(cell->Find("Name")), Said(Data().displayedChefDataList[static_cast<std::size_t>(index)]->name));
    }
}

TEST_F(ChefTabTest, AShortLastRowHidesItsEmptyCells) {
    // Chefs 1 to 3 work: ten listed, the fourth row holds one.
    Team({"chef_1", "chef_2", "chef_3"});
    OpenWindow();
    ASSERT_EQ(Data().displayedChefDataList.size(), 10u);
    EXPECT_EQ(Rows(), 4);
    engine::SceneObject* content = Chefs()->FindChildInDict("ScrollView")->Find("Viewport/Content");
    engine::SceneObject* last = content->Find("ChefRow_4/Content");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->Find("Chef_1")->activeSelf());
    EXPECT_FALSE(last->Find("Chef_2")->activeSelf());
    EXPECT_FALSE(last->Find("Chef_3")->activeSelf());
    // The row keeps its regular numbering although it is short: 3 * (4 - 1) + 0 = 9, the tenth and
    // last chef.
    EXPECT_EQ(bistro::ChefPanelView::GridIndex(last->Find("Chef_1")), 9);
}

TEST_F(ChefTabTest, TheTeamTotalsAddOneAbilityAChefAndStopAtTheKitchensCaps) {
    struct Case {
        std::vector<std::string> team;
        std::string cook, ingredient, wheel;
    };
    // chef_7 cook 15, chef_11 cook 20, chef_13 cook 25; chef_3 ingredients 10, chef_6 15,
    // chef_10 20; chef_2 wheel 5, chef_5 10, chef_8 15.
    const std::vector<Case> cases = {
        {{"chef_1"}, "+ 5 / 30", "+ 0 / 30", "+ 0 / 15"},
        {{"chef_7", "chef_11"}, "+ 30 / 30", "+ 0 / 30", "+ 0 / 15"},
        {{"chef_11", "chef_13", "chef_7"}, "+ 30 / 30", "+ 0 / 30", "+ 0 / 15"},
        {{"chef_3", "chef_6", "chef_10"}, "+ 0 / 30", "+ 30 / 30", "+ 0 / 15"},
        {{"chef_2", "chef_5", "chef_8"}, "+ 0 / 30", "+ 0 / 30", "+ 15 / 15"},
        {{"chef_2", "chef_5"}, "+ 0 / 30", "+ 0 / 30", "+ 15 / 15"},
        {{"chef_1", "chef_3", "chef_2"}, "+ 5 / 30", "+ 10 / 30", "+ 5 / 15"},
    };
    // The sums go past the cap, far past it and exactly onto it. chef_7 and chef_11 give 15 + 20 =
    // 35, shown as 30; chef_11, chef_13 and chef_7 give 60, also shown as 30; chef_2 and chef_5
    // give 5 + 10 = 15, just the wheel's cap. The last team has one chef of each ability, so a
    // value added to the wrong total would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team.front() + "...");
        Team(c.team);
        OpenWindow();
        EXPECT_EQ(Total(1), c.cook);
        EXPECT_EQ(Total(2), c.ingredient);
        EXPECT_EQ(Total(3), c.wheel);
        // Ends the round with a press on the upgrade button, so that the next team is set before
        // the window is opened and filled again.
        TapUpgrade();
    }
}

TEST_F(ChefTabTest, SlotsShowTheWorkingChefsAndEmptySlotsShowNothing) {
    OpenWindow();
    engine::SceneObject* first = Chefs()->Slot(1);
    EXPECT_TRUE(Shown(first->Find("ChiChef")));
    EXPECT_TRUE(Shown(first->Find("Grass")));
    EXPECT_EQ(SpriteOf(first->Find("Rank")), "ChooseDishes_Mark_C");
    EXPECT_EQ(SpriteOf(first->Find("Ability/Icon")), "ChefMenu_Icon_1");
    // The slot shows the chef's own ability as a percentage, while the team total above it shows
    // the same 5 against the cap, as "+ 5 / 30".
    EXPECT_EQ(TextOf(first->Find("Ability/Text")), "+5%");
    // A new player has one chef at work, in slot 1, so slots 2 and 3 are the empty ones.
    for (int k : {2, 3}) {
        engine::SceneObject* slot = Chefs()->Slot(k);
        EXPECT_FALSE(Shown(slot->Find("ChiChef"))) << k;
        EXPECT_FALSE(Shown(slot->Find("Rank"))) << k;
        EXPECT_FALSE(Shown(slot->Find("Ability"))) << k;
        // A press on an empty slot chooses nothing.
        Tap(At(slot->Find("Button")));
        Step();
        EXPECT_EQ(Data().selectedEquippedChef, bistro::ChefPanelOutputData::No_Slot) << k;
    }
}

TEST_F(ChefTabTest, EachChefShowsItsWayToBeGot) {
    // Owned but not put to work, so chef_6 stays in the grid and can show the mark of an owned
    // chef.
    Own("chef_6");
    OpenWindow();
    struct Case {
        const char* chef;
        bool way, buy, got;
        std::string text;
    };
    // Exactly one of the three flags is set in each case, so a cell that shows two ways at once,
    // or none, fails.
    for (Case c : {Case{"chef_4", true, false, false, "Chef_Panel_Level_Unlock"},
                   Case{"chef_5", false, true, false, "2500"}, Case{"chef_12", true, false, false, Said("UNLOCK_WITH_INVITE_FRIEND")},
                   Case{"chef_6", false, false, true, Said("Chef_Panel_Has_Got")}}) {
        SCOPED_TRACE(c.chef);
        engine::SceneObject* cell = CellOf(c.chef);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("AcessWay")->activeSelf(), c.way);
        EXPECT_EQ(cell->Find("BuyButton")->activeSelf(), c.buy);
        EXPECT_EQ(cell->Find("HasGot")->activeSelf(), c.got);
        if (c.way) {
            const std::string shown = TextOf(cell->Find("AcessWay/Bg/Text"));
            if (c.text == "Chef_Panel_Level_Unlock") {
                // chef_4 comes with day 113: month 1, day 13.
                std::string expected = Said(c.text);
                // The placeholders are three characters long and are filled by hand, so the order
                // of month and day is checked too. If the text had no placeholder, find would give
                // npos and replace would throw.
                expected.replace(expected.find("{0}"), 3, "1");
                expected.replace(expected.find("{1}"), 3, "13");
                EXPECT_EQ(shown, expected);
            } else {
                EXPECT_EQ(shown, c.text);
            }
        }
        if (c.buy) {
            EXPECT_EQ(TextOf(cell->Find("BuyButton/Price")), c.text);
        }
        if (c.got) {
            EXPECT_EQ(TextOf(cell->Find("HasGot/Text")), c.text);
        }
        auto* figure = cell->Find("ChiChef")->GetComponent<engine::SkeletonGraphic>();
        ASSERT_NE(figure, nullptr);
        // The figure's skin is named by the chef's skin number, which ties the drawn figure to the
        // same entry as the rest of the cell.
        EXPECT_EQ(figure->skinName(), std::to_string(Data().displayedChefDataList[static_cast<std::size_t>(IndexOf(c.chef))]->skin));
        EXPECT_NEAR(figure->color.r, c.got ? 1.0f : bistro::ChefPanelView::Not_Got_Grey, 1e-4f) << "chefs not owned are grey";
    }
}

TEST_F(ChefTabTest, BuyingAChefTakesItsPriceAfterTheConfirmationAndAnnouncesIt) {
    SetGold(2500);  // exactly the price is enough
    OpenWindow();
    TapInList(CellOf("chef_5")->Find("BuyButton/Button"));
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), Filled("Buy_Chef", "2500"));
    EXPECT_EQ(Money().GetGoldCount(), 2500) << "nothing is taken before the confirmation";
    EXPECT_FALSE(ChefData().IsUnlockChef("chef_5"));
    // Only this answer carries out the purchase. Price and chef change together: 2500 - 2500
    // leaves 0, and the chef arrives idle, not in a slot.
    AnswerBox(true);
    EXPECT_EQ(Money().GetGoldCount(), 0);
    EXPECT_EQ(HubGold(), 0) << "the hub's gold label follows";
    ASSERT_TRUE(ChefData().IsUnlockChef("chef_5"));
    EXPECT_TRUE(ChefData().GetPlayerChefInfo(5)->IsChefState(bistro::ChefState::Idle));
    // Saved, and shown as owned without a buy button.
    bistro::PlayerChefData stored;
    // A fresh object read from storage shows that the purchase was written and does not live only
    // in memory.
    stored.ToRead();
    EXPECT_TRUE(stored.IsUnlockChef("chef_5"));
    EXPECT_TRUE(CellOf("chef_5")->Find("HasGot")->activeSelf());
    EXPECT_FALSE(CellOf("chef_5")->Find("BuyButton")->activeSelf());
    // The notice comes some frames after the purchase, so a few are stepped before it is looked
    // for.
    Step(5);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_TRUE(Notice()->IsShown());
    EXPECT_EQ(Notice()->CurrentId(), "chef_5");
}

TEST_F(ChefTabTest, NothingIsTakenOrUnlockedWhenTheGoldIsShortOrTheBoxIsCancelled) {
    // One gold below the price of 2500. Agreeing to the box that appears must not buy anything,
    // since it only reports the shortage.
    SetGold(2499);
    OpenWindow();
    TapInList(CellOf("chef_5")->Find("BuyButton/Button"));
    EXPECT_EQ(BoxText(), Said("Gold_Not_Enough"));
    AnswerBox(true);
    EXPECT_EQ(Money().GetGoldCount(), 2499);
    EXPECT_FALSE(ChefData().IsUnlockChef("chef_5"));

    // Now the gold is more than enough, so the cancelled box is the one thing that can keep the
    // chef locked.
    SetGold(3000);
    TapInList(CellOf("chef_5")->Find("BuyButton/Button"));
    AnswerBox(false);
    EXPECT_EQ(Money().GetGoldCount(), 3000);
    EXPECT_FALSE(ChefData().IsUnlockChef("chef_5"));
    EXPECT_FALSE(BoxShown());
}

TEST_F(ChefTabTest, TheServerTakesThePriceWithTheChefAsItsReasonAndARefusalChangesNothing) {
    upgrade_test::GoldServer& server = UseGoldServer(6000);
    OpenWindow();
    // The wallet holds enough, so the box is confirmed as usual and the refusal comes only from
    // the server. The unlock has to wait for its answer.
    server.refuse = true;
    TapInList(CellOf("chef_5")->Find("BuyButton/Button"));
    AnswerBox(true);
    EXPECT_FALSE(ChefData().IsUnlockChef("chef_5")) << "a refused spending unlocks nothing";
    EXPECT_EQ(Money().GetGoldCount(), 6000);
    // There may be no notice view at all at this point, so the pointer is tested before it is
    // asked whether it is shown.
    EXPECT_FALSE(Notice() && Notice()->IsShown());

    server.refuse = false;
    TapInList(CellOf("chef_5")->Find("BuyButton/Button"));
    AnswerBox(true);
    EXPECT_TRUE(ChefData().IsUnlockChef("chef_5"));
    // One price is gone, 6000 - 2500 = 3500, although two purchases were tried.
    EXPECT_EQ(Money().GetGoldCount(), 3500);
    // The refused attempt also reached the server, so the reason is there twice.
    ASSERT_EQ(server.Reasons(), (std::vector<std::string>{"chef_5", "chef_5"}));
    // The notice of the new chef is closed first, because the next tap has to reach the list
    // beneath it.
    ConfirmNotice();

    // Offline, the press stops at the network box before any confirmation.
    app().device().SetOnline(false);
    TapInList(CellOf("chef_6")->Find("BuyButton/Button"));
    EXPECT_EQ(BoxText(), Said("Network_No_Connet"));
    AnswerBox(true);
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(ChefData().IsUnlockChef("chef_6"));
}

TEST_F(ChefTabTest, AWorkingChefGivesItsSlotToAnOwnedIdleChef) {
    Team({"chef_1", "chef_2", "chef_3"});
    Own("chef_5");
    OpenWindow();
    // Slot 2 chosen: only owned idle chefs are listed, and the slot is framed.
    Tap(At(Chefs()->Slot(2)->Find("Button")));
    Step();
    EXPECT_EQ(Data().selectedEquippedChef, 2);
    EXPECT_EQ(SpriteOf(Chefs()->Slot(2)), "ChefMenu_CharFrame2");
    EXPECT_EQ(SpriteOf(Chefs()->Slot(1)), "ChefMenu_CharFrame1");
    // Of the ten chefs not at work only chef_5 is owned, so the filtered list has a single entry.
    ASSERT_EQ(Data().displayedChefDataList.size(), 1u);
    EXPECT_EQ(Data().displayedChefDataList[0]->refId, "chef_5");
    EXPECT_FALSE(CellOf("chef_5")->Find("BuyButton")->activeSelf());
    // Slot 2 again: back to the whole list; slot 2 then slot 3 keeps choosing.
    Tap(At(Chefs()->Slot(2)->Find("Button")));
    Step();
    EXPECT_EQ(Data().selectedEquippedChef, bistro::ChefPanelOutputData::No_Slot);
    // Thirteen chefs less the three at work make ten again, with the owned chef_5 among them.
    EXPECT_EQ(Data().displayedChefDataList.size(), 10u);
    Tap(At(Chefs()->Slot(2)->Find("Button")));
    Step();
    // Choosing another slot moves the choice instead of ending it. Only a second press on the same
    // slot clears it.
    Tap(At(Chefs()->Slot(3)->Find("Button")));
    Step();
    EXPECT_EQ(Data().selectedEquippedChef, 3);
    EXPECT_EQ(SpriteOf(Chefs()->Slot(3)), "ChefMenu_CharFrame2");

    // This presses the cell itself, not a buy button. With slot 3 chosen, chef_5 takes the place
    // of the chef there and the choice is cleared.
    TapInList(CellOf("chef_5")->Find("Button"));
    EXPECT_EQ(Data().selectedEquippedChef, bistro::ChefPanelOutputData::No_Slot);
    bistro::PlayerChefInfoPtr coming = ChefData().GetPlayerChefInfo(5);
    bistro::PlayerChefInfoPtr leaving = ChefData().GetPlayerChefInfo(3);
    EXPECT_TRUE(coming->IsChefState(bistro::ChefState::Work));
    // The newcomer takes over the slot number of the chef who leaves, and the other goes back to
    // 0. If both kept 3, two chefs would claim one slot.
    EXPECT_EQ(coming->posIndex, 3);
    EXPECT_TRUE(leaving->IsChefState(bistro::ChefState::Idle));
    EXPECT_EQ(leaving->posIndex, 0);
    EXPECT_EQ(Data().SlotChef(3)->chefData->refId, "chef_5");
    EXPECT_EQ(Chefs()->Slot(3)->Find("ChiChef")->GetComponent<engine::SkeletonGraphic>()->skinName(), "5");
    ASSERT_NE(CellOf("chef_3"), nullptr) << "the chef who left is listed again";
    EXPECT_TRUE(CellOf("chef_3")->Find("HasGot")->activeSelf());
    // Saved: the next launch reads the new team.
    bistro::PlayerChefData stored;
    stored.ToRead();
    EXPECT_EQ(stored.GetPlayerChefInfo(5)->posIndex, 3);
    EXPECT_TRUE(stored.GetPlayerChefInfo(3)->IsChefState(bistro::ChefState::Idle));
}

TEST_F(ChefTabTest, ACellPressWithoutAChosenSlotExchangesNothing) {
    Team({"chef_1", "chef_2", "chef_3"});
    Own("chef_5");
    OpenWindow();
    // The same press exchanges chefs once a slot is chosen. Without one there is nobody to
    // replace, so it must change neither the idle chef nor the one in slot 3.
    TapInList(CellOf("chef_5")->Find("Button"));
    EXPECT_TRUE(ChefData().GetPlayerChefInfo(5)->IsChefState(bistro::ChefState::Idle));
    EXPECT_EQ(ChefData().GetPlayerChefInfo(3)->posIndex, 3);
}

}  // namespace
