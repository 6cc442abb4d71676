// The furniture editor in the real hub, driven by taps: previews one per slot, a previewed cell
// tapped again, the worn piece chosen, the total and its colour, the purchase (gold must exceed the
// total; charged once, owned, worn, saved), a cancelled edit costing nothing, the decor tab's
// "remove" cell, the figure's spots, and the buttons held during the zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/store/pref_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/json.h"
#include "menus/collection/furniture_controller.h"
#include "menus/collection/furniture_model.h"
#include "menus/collection/furniture_output_data.h"
#include "menus/collection/furniture_view.h"
#include "menus/hub/hub_fixture.h"
#include "player/screen.h"
#include "shell/save/player_furniture_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_prefs_keys.h"

namespace {

using bistro::FurnitureView;
using engine::SceneObject;

// Plays the furniture editor inside the hub and compares three sides of each action: the view
// (slot sprites, price text, box), the controller's output (tab, previews) and the saved player
// data. A test first unlocks or equips what it needs, then calls Enter with the gold, and
// OpenAndEdit brings it to edit mode. From there ShowTab and TapPiece choose pieces, while the
// confirm or cancel button ends the edit. TapPiece searches the list of the tab shown, so the tab
// has to be right before a piece is tapped.
class Editor : public hub_test::HubFixture {
protected:
    // The hub is not entered here, which leaves each test room to seed furniture first. The flag
    // is cleared after the base setup and before any Enter, so it is already false when EnterHub
    // runs.
    void SetUp() override {
        HubFixture::SetUp();
        installFakes = false;
    }
    // Gold is stored before the hub is entered, so the hub starts with that amount. Furniture that
    // should be worn from the start must likewise be unlocked and equipped before this call.
    void Enter(int gold) {
        Core().GetPlayerMoneyData()->SetGoldCount(gold);
        EnterHub();
    }
    FurnitureView* View() { return Center()->furnitureController->GetView(); }
    bistro::FurnitureOutputData* State() { return Center()->furnitureController->Output(); }
    bistro::PlayerFurnitureData& Owned() { return *Core().GetPlayerFurnitureData(); }
    int Gold() { return Core().GetPlayerMoneyData()->GetGoldCount(); }
    SceneObject* Part(const std::string& name) { return View()->FindChildInDict(name); }

    // The hub's Decorate button, then the editor's: edit mode with its cells.
    void OpenAndEdit() {
        TapBottom(bistro::GamePassManager::Button_Furniture);
        StepSeconds(0.8f);
        // A failed ASSERT in a helper leaves that helper, not the test that called it, so later
        // failures in the same test may just follow from this one.
        ASSERT_TRUE(View()->IsOpen()) << "the editor opened once the bars slid out";
        Tap(At(Part("EditButton")));
        // The edit button starts a zoom during which cancel is ignored, as
        // TheButtonsWaitForTheZoom shows. This wait outlasts it, so the taps that follow in a test
        // are acted on.
        StepSeconds(0.4f);
        ASSERT_TRUE(View()->IsEditing());
        ASSERT_FALSE(View()->isScaling);
    }
    void ShowTab(int tab) {
        Tap(At(Part("TabButtons")->Find("TabButton_" + std::to_string(tab))));
        Step();
        // Checked at once because TapPiece looks pieces up in the list of whichever tab the
        // controller holds.
        ASSERT_EQ(State()->tabButtonIndex, tab);
    }
    // The cell of that furniture on the tab shown, tapped.
    void TapPiece(const std::string& refId) {
        const auto& list = State()->TabList();
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& f) { return f->refId == refId; });
        ASSERT_NE(it, list.end()) << refId << " is not on tab " << State()->tabButtonIndex;
        // Cells are named by their place in the tab, counted from 1, not by the furniture id. On
        // tab 1 furniture_123 has index 5, so its cell is Furniture_6.
        SceneObject* cell = Reveal("Furniture_" + std::to_string(it - list.begin() + 1));
        ASSERT_NE(cell, nullptr) << refId << " never came into view";
        Tap(At(cell->Find("Button")));
        Step();
    }
    // A cell outside the panel is dragged into view first, as a player does; null when it never
    // comes.
    SceneObject* Reveal(const std::string& name) {
        SceneObject* view = Part("ScrollView");
        SceneObject* cell = view->Find("Viewport/Content/" + name);
        // An unknown name skips the loop and gives null. At most eight drags are made, so a cell
        // that cannot be reached ends in a null result instead of an endless loop.
        for (int drag = 0; cell && drag < 8 && !bistro_player::Reachable(app(), view, name); ++drag) {
            const engine::Vec2 at = At(view);
            // A cell to the right of the view's centre gives -300, so the finger goes from 300
            // right of the centre to 300 left of it and pulls the content left. A cell on the
            // other side mirrors this.
            const float towards = At(cell).x > at.x ? -300.0f : 300.0f;
            Drag(at - engine::Vec2{towards, 0}, at + engine::Vec2{towards, 0}, 10);
            // The list gets time to move and settle before reachability is judged again.
            StepSeconds(0.6f);
        }
        return cell && bistro_player::Reachable(app(), view, name) ? cell : nullptr;
    }
    // Empty for a missing image, a disabled one or one without a sprite, so an empty string means
    // that the slot's own image draws nothing.
    std::string SlotSprite(int subType) {
        auto* image = View()->SlotObject(subType)->GetComponent<engine::Image>();
        return image && image->enabled() && image->sprite ? image->sprite->name : "";
    }
    std::string TotalText() { return Part("TotalPrice")->GetComponent<engine::Text>()->text; }
    bool BoxShown() {
        bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
        return box && box->IsShowing();
    }
    // A hidden box gives an empty string, so text left from an earlier message cannot satisfy a
    // check.
    std::string BoxText() { return BoxShown() ? bistro::PopUpWindow::instance->text->text : ""; }
    // Needs the box to exist, since the instance is used without a check. The half second after
    // the tap covers the box closing and, after a purchase, the zoom out of edit mode.
    void AnswerBox(bool confirm) {
        SceneObject* layout = bistro::PopUpWindow::instance->confirmOrCancelView.get();
        Tap(At(layout->Find(confirm ? "ConfirmButton" : "CancelButton")));
        StepSeconds(0.5f);
    }
    // Looks the expected message up by key, so the checks do not depend on the wording.
    static std::string Text(const std::string& key) { return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(key)); }
};

TEST_F(Editor, TheRoomShowsWhatIsWornFromTheHubsStart) {
    Owned().UnlockFurniture("furniture_382");
    Owned().EquipFurniture("furniture_382");
    Owned().UnlockFurniture("furniture_113");
    Owned().EquipFurniture("furniture_113");
    Enter(0);
    // In the ids whose slot is checked in these tests, the first digit matches the tab and the
    // second the slot: furniture_382 is on tab 3 and fills slot 8.
    EXPECT_EQ(SlotSprite(8), "Furniture_382");
    // Slot 1 names its sprite by floor number instead of by id: furniture_113 shows Floor_3, and
    // furniture_112 shows Floor_2 in the purchase test.
    EXPECT_EQ(SlotSprite(1), "Floor_3");
    EXPECT_EQ(SlotSprite(2), "Furniture_121") << "the pieces every room starts with";
    EXPECT_EQ(SlotSprite(6), "") << "no music piece worn: the slot is empty";
    auto* top = View()->SlotObject(1)->Find("Top")->GetComponent<engine::Image>();
    EXPECT_EQ(top->sprite->name, "F3_1") << "the floor pack's ceiling band";
}

TEST_F(Editor, APreviewPerSlotTheLatestCountsAndTappingItAgainTakesItBack) {
    Enter(10000);
    OpenAndEdit();
    TapPiece("furniture_122");
    EXPECT_EQ(SlotSprite(2), "Furniture_122");
    EXPECT_EQ(TotalText(), "600");
    TapPiece("furniture_123");  // the same slot: it replaces the first
    EXPECT_EQ(State()->previewList, (std::vector<std::string>{"furniture_123"}));
    // 1800 is the price of furniture_123 alone. Had the first preview stayed in the total, it
    // would read 2400.
    EXPECT_EQ(TotalText(), "1800");
    EXPECT_EQ(SlotSprite(2), "Furniture_123");
    EXPECT_TRUE(Part("ScrollView")->Find("Viewport/Content/Furniture_6/Frame")->activeSelf());
    EXPECT_FALSE(Part("ScrollView")->Find("Viewport/Content/Furniture_5/Frame")->activeSelf());
    // Switching tabs keeps the previews and the total.
    ShowTab(2);
    TapPiece("furniture_232");
    // The slots add up: 1800 for slot 2 and 400 for slot 3.
    EXPECT_EQ(TotalText(), "2200");
    ShowTab(1);
    EXPECT_EQ(State()->previewList, (std::vector<std::string>{"furniture_123", "furniture_232"}));
    // The previewed cell again: back to the worn piece.
    TapPiece("furniture_123");
    EXPECT_EQ(SlotSprite(2), "Furniture_121");
    // Taking back the 1800 piece leaves the 400 of the other slot, so one slot's preview is
    // dropped without touching the rest.
    EXPECT_EQ(TotalText(), "400");
    // The worn piece chosen: the slot's preview goes and nothing is added.
    ShowTab(2);
    // furniture_231 is what slot 3 already wears. Tapping it clears the 400 preview of
    // furniture_232 and adds no entry of its own, which empties the list.
    TapPiece("furniture_231");
    EXPECT_EQ(State()->previewList, std::vector<std::string>{});
    EXPECT_EQ(SlotSprite(3), "Furniture_231");
    EXPECT_EQ(View()->middleState, "hide") << "nothing to pay: the price panel goes";
}

TEST_F(Editor, APurchaseIsChargedOnceOwnedWornAndSaved) {
    Enter(3000);
    OpenAndEdit();
    TapPiece("furniture_112");  // 800
    ShowTab(3);
    TapPiece("furniture_371");  // 300
    // One piece from each of two tabs, 800 and 300. The 3000 gold exceeds this sum, hence the
    // normal price colour below.
    EXPECT_EQ(TotalText(), "1100");
    EXPECT_EQ(Part("TotalPrice")->GetComponent<engine::Text>()->color, FurnitureView::Price_Colour);
    Tap(At(Part("ConfirmButton")));
    Step();
    ASSERT_TRUE(BoxShown());
    EXPECT_NE(BoxText().find("1100"), std::string::npos) << BoxText();
    AnswerBox(true);
    // 3000 less 1100. The label is checked as well, because the hub has to follow the stored
    // amount.
    EXPECT_EQ(Gold(), 1900);
    EXPECT_EQ(Nav()->goldCountLable->text, "1900");
    for (const char* id : {"furniture_112", "furniture_371"}) {
        EXPECT_TRUE(Owned().IsUnlockFurniture(id)) << id;
        EXPECT_TRUE(Owned().IsEquipFurniture(id)) << id;
    }
    EXPECT_FALSE(Owned().IsEquipFurniture("furniture_111")) << "the floor it replaced is no longer worn";
    EXPECT_FALSE(View()->IsEditing());
    // Leaving edit mode also resets the tab, which was 3 at the time of the purchase.
    EXPECT_EQ(State()->tabButtonIndex, 1);
    EXPECT_TRUE(State()->previewList.empty());
    EXPECT_EQ(SlotSprite(1), "Floor_2");
    EXPECT_EQ(SlotSprite(7), "Furniture_371");
    EXPECT_FALSE(app().prefs().hasUnflushedWrites()) << "the purchase is committed at once";
    // Reads the stored text back instead of asking the object in memory, so a change that was
    // never written would be noticed.
    const bistro::Json stored = bistro::Json::parse(
        bistro::CommonUtils::GetPlayerData(bistro::PlayerPrefsKeys::Player_Prefs_Key_Furniture));
    EXPECT_NE(stored.dump().find("furniture_371"), std::string::npos);
    // Nothing is charged a second time: a confirm now wears for free.
    Tap(At(Part("EditButton")));
    StepSeconds(0.4f);
    // Both pieces are owned by now and the preview list is empty, so this confirm has nothing to
    // charge and must not raise the box.
    Tap(At(Part("ConfirmButton")));
    StepSeconds(0.4f);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Gold(), 1900);
}

TEST_F(Editor, GoldEqualToTheTotalIsNotEnough) {
    // Exactly the price of furniture_112. The comparison is strict, so 800 gold against a total of
    // 800 is refused, with the short colour shown before any confirm.
    Enter(800);
    OpenAndEdit();
    TapPiece("furniture_112");
    EXPECT_EQ(Part("TotalPrice")->GetComponent<engine::Text>()->color, FurnitureView::Price_Short_Colour);
    Tap(At(Part("ConfirmButton")));
    Step();
    EXPECT_EQ(BoxText(), Text("Gold_Not_Enough"));
    EXPECT_EQ(Gold(), 800);
    EXPECT_FALSE(Owned().IsUnlockFurniture("furniture_112"));
    EXPECT_TRUE(View()->IsEditing()) << "the player may choose again";
}

TEST_F(Editor, AWalletThatRefusesTheConfirmedPriceBuysNothing) {
    // 1000 is above the price of 800, so the first check passes and the box appears. The refusal
    // under test comes later, at the charge itself.
    Enter(1000);
    OpenAndEdit();
    TapPiece("furniture_112");  // 800
    Tap(At(Part("ConfirmButton")));
    Step();
    ASSERT_TRUE(BoxShown());
    // The gold drops below the price while the box is up: the wallet refuses the expense.
    Core().GetPlayerMoneyData()->SetGoldCount(700);
    AnswerBox(true);
    EXPECT_EQ(Gold(), 700);
    EXPECT_FALSE(Owned().IsUnlockFurniture("furniture_112"));
    EXPECT_TRUE(View()->IsEditing()) << "the editor stays in edit mode";
    // The preview survives the refused charge, so the choice need not be made again.
    EXPECT_EQ(State()->previewList, std::vector<std::string>{"furniture_112"});
}

TEST_F(Editor, ACancelledPurchaseOrEditCostsNothing) {
    Enter(5000);
    OpenAndEdit();
    ShowTab(3);
    TapPiece("furniture_382");
    // The two previews sit in slots 8 and 6, so both are held at once and both have to vanish on
    // cancel.
    TapPiece("furniture_362");
    Tap(At(Part("ConfirmButton")));
    Step();
    AnswerBox(false);
    EXPECT_TRUE(View()->IsEditing()) << "the box's cancel stays in edit mode";
    EXPECT_EQ(Gold(), 5000);
    // This is the editor's own cancel, unlike the box's cancel above: it drops the previews and
    // leaves edit mode.
    Tap(At(Part("CancelButton")));
    StepSeconds(0.4f);
    EXPECT_FALSE(View()->IsEditing());
    EXPECT_EQ(Gold(), 5000);
    EXPECT_FALSE(Owned().IsUnlockFurniture("furniture_382"));
    EXPECT_EQ(SlotSprite(8), "") << "the room is back to what is worn";
    EXPECT_EQ(SlotSprite(6), "");
    EXPECT_TRUE(State()->previewList.empty());
}

TEST_F(Editor, OwnedPiecesAreWornWithoutABox) {
    Owned().UnlockFurniture("furniture_242");
    // With no gold, the rule that gold must exceed the total would refuse even a total of 0. The
    // confirm below succeeds only if a free change skips that check.
    Enter(0);
    OpenAndEdit();
    ShowTab(2);
    TapPiece("furniture_242");
    EXPECT_EQ(View()->middleState, "hide") << "owned: nothing to pay";
    Tap(At(Part("ConfirmButton")));
    StepSeconds(0.4f);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(Owned().IsEquipFurniture("furniture_242"));
    EXPECT_FALSE(Owned().IsEquipFurniture("furniture_241"));
}

TEST_F(Editor, TheRemoveCellTakesTheDecorOutAtOnceAndItsPreviewsLeaveTheTotal) {
    Owned().UnlockFurniture("furniture_372");
    Owned().EquipFurniture("furniture_372");
    Enter(5000);
    OpenAndEdit();
    ShowTab(3);
    // A preview in slot 8 beside the worn piece in slot 7, to show that removal clears both kinds.
    TapPiece("furniture_381");
    EXPECT_EQ(TotalText(), "1000");
    // This is a cell inside the scrolling list, not the editor's CancelButton.
    SceneObject* remove = Reveal("Cancel");
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->Find("CancelVisual")->activeSelf());
    // No confirm follows: the removal takes effect and is saved from this tap alone, while edit
    // mode is still on.
    Tap(At(remove->Find("Button")));
    Step();
    EXPECT_FALSE(Owned().IsEquipFurniture("furniture_372"));
    EXPECT_EQ(SlotSprite(7), "");
    EXPECT_TRUE(State()->previewList.empty());
    EXPECT_EQ(View()->middleState, "hide");
    const bistro::Json stored = bistro::Json::parse(
        bistro::CommonUtils::GetPlayerData(bistro::PlayerPrefsKeys::Player_Prefs_Key_Furniture));
    const auto& worn = stored.at("equippedlist");
    EXPECT_EQ(std::find(worn.begin(), worn.end(), "furniture_372"), worn.end()) << "written at once: " << stored.dump();
    EXPECT_TRUE(Owned().IsUnlockFurniture("furniture_372")) << "still owned";
}

TEST_F(Editor, TheButtonsWaitForTheZoom) {
    Enter(5000);
    TapBottom(bistro::GamePassManager::Button_Furniture);
    StepSeconds(0.8f);
    Tap(At(Part("EditButton")));
    // There is deliberately no wait after the edit tap, so the zoom is still running here.
    ASSERT_TRUE(View()->isScaling);
    Tap(At(Part("CancelButton")));
    EXPECT_TRUE(View()->IsEditing()) << "cancel during the zoom does nothing";
    StepSeconds(0.3f);
    Tap(At(Part("CancelButton")));
    ASSERT_TRUE(View()->isScaling);
    // The handlers are called directly while the zoom out runs, so their own check is what holds
    // them back. Edit mode staying off and the editor staying open show that neither call had an
    // effect.
    View()->OnEditButtonClicked();
    View()->OnQuitButtonClicked();
    EXPECT_FALSE(View()->IsEditing());
    EXPECT_TRUE(View()->IsOpen());
}

TEST_F(Editor, TheFigureGoesToAPieceItLikesOrItsOwnSpotEquallyOften) {
    Owned().UnlockFurniture("furniture_361");
    Owned().EquipFurniture("furniture_361");
    Owned().UnlockFurniture("furniture_381");
    Owned().EquipFurniture("furniture_381");
    Enter(0);
    std::map<int, int> spots;
    // Three equally likely spots give about 100 visits each in 300 draws. The standard deviation
    // is about 8, so the limits of 70 and 130 leave more than three deviations on either side.
    for (int i = 0; i < 300; ++i) {
        View()->UpdatePuddingPosition();
        ++spots[View()->PuddingSpot()];
    }
    // A spot that was never drawn has no entry in the map and the loop below would pass over it,
    // so the number of spots is checked first.
    ASSERT_EQ(spots.size(), 3u);
    for (auto [spot, count] : spots) {
        EXPECT_GT(count, 70) << "spot " << spot;
        EXPECT_LT(count, 130) << "spot " << spot;
    }
    // The spot number alone does not show that the figure moved, so its position is compared with
    // the table entry of the last spot drawn.
    const engine::Vec3 at = View()->FindChildInDict("Didovaz")->transform().localPosition();
    EXPECT_EQ(at, bistro::FurnitureOutputData::pudingPosition().at(View()->PuddingSpot()));
}

TEST_F(Editor, WithoutMusicOrBedTheFigureStaysWhereItIs) {
    Enter(0);
    const engine::Vec3 before = View()->FindChildInDict("Didovaz")->transform().localPosition();
    // With nothing equipped by the test, the update has no liked piece to choose and must leave
    // the position exactly as it was.
    View()->UpdatePuddingPosition();
    EXPECT_EQ(View()->FindChildInDict("Didovaz")->transform().localPosition(), before);
}

TEST_F(Editor, TheBarsComeBackWhenTheEditorCloses) {
    Enter(0);
    TapBottom(bistro::GamePassManager::Button_Furniture);
    StepSeconds(0.8f);
    ASSERT_EQ(Nav()->buttonsInOutState, bistro::ButtonsInOutState::Out);
    // Quit is tapped outside edit mode and after the opening has finished, so it closes the
    // editor. The wait that follows covers the bars sliding back in.
    Tap(At(Part("QuitButton")));
    StepSeconds(0.8f);
    EXPECT_FALSE(View()->IsOpen());
    EXPECT_EQ(Nav()->buttonsInOutState, bistro::ButtonsInOutState::In);
}

}  // namespace
