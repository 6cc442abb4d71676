// The collection book in the real hub: filled from the player data each time it opens (owned
// items, met customers, reached achievements and their gold), the detail of the selected cell, the
// achievement map and the rewarded-video cell, an achievement reached while the book is open, the
// badges of new things, and the book's way in and out of the navigation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/json.h"
#include "menus/collection/collect_item_constant.h"
#include "menus/collection/collect_item_window.h"
#include "menus/collection/game_collect_item_manager.h"
#include "menus/hub/hub_fixture.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/item_loader.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_red_point_data.h"

namespace {

using bistro::CollectItemWindow;
using engine::SceneObject;

// Runs the book inside the hub and works it through taps on its buttons. Player data can be
// written before Enter(), to be there from the start, or later, to see when the book takes notice.
class Book : public hub_test::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        installFakes = false;
    }
    // Not part of SetUp, because many tests must first write owned items, met customers or
    // achievements that the hub should find when it is built. Manager(), Window() and the badges
    // can be used only after it.
    void Enter() {
        EnterHub([this](bistro::PassCenter& center) { notice = UseFakeNotice(center); });
    }
    bistro::GameCollectItemManager* Manager() { return Center()->gameCollectItemManager.get(); }
    CollectItemWindow* Window() { return Manager()->GetCollectItemWindow(); }
    bistro::PlayerCollectItemData& Collection() { return *Core().GetPlayerCollectItemData(); }

    // The wait covers the slide in. isShowing must be false at the end because the book ignores a
    // close while it is set. A failed ASSERT leaves just this helper, and the test itself goes on.
    void Open() {
        TapTop(bistro::GamePassManager::Collection_Button);
        StepSeconds(0.4f);
        ASSERT_TRUE(Window()->sceneObject()->activeInHierarchy());
        ASSERT_FALSE(Manager()->isShowing);
    }
    // The button that opens the book also closes it, so this is right only while the book is open.
    void Close() {
        TapTop(bistro::GamePassManager::Collection_Button);
        StepSeconds(0.4f);
        ASSERT_FALSE(Window()->sceneObject()->activeSelf());
    }
    // Tabs count from 1: secret items, customers, achievements. The tap goes to the real button,
    // for tab 2 "SwitchButton_2/Button", so leaving the old tab runs as it does for a player.
    void ShowTab(int tab) {
        SceneObject* button = Window()->topbar->Find("SwitchButton_" + std::to_string(tab) + "/Button");
        Tap(At(button));
        Step();
        ASSERT_EQ(Window()->selectedSwitchButton, tab);
    }
    // A missing cell or path counts as not shown, so a false result does not tell a hidden part
    // from an absent one.
    static bool Shows(SceneObject* cell, const std::string& path) {
        SceneObject* obj = cell ? cell->Find(path) : nullptr;
        return obj && obj->activeInHierarchy();
    }
    // Gives "?" when the cell, the path or its text component is missing, so that a comparison
    // fails with a readable value and not with a crash.
    static std::string TextOf(SceneObject* cell, const std::string& path) {
        SceneObject* obj = cell ? cell->Find(path) : nullptr;
        engine::Text* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "?";
    }
    // Expected words are looked up by key like those in the book, so the tests do not depend on
    // the wording of the texts.
    static std::string Text(const std::string& key) { return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(key)); }
    // For tabs 2 and 3, whose cells hang directly in the list. Secret items sit three to a row and
    // are reached through SecretSubCell.
    SceneObject* Cell(int tab, int n) {
        const char* prefix = tab == 2 ? "CustomerCell_" : "AchievementCell_";
        return Window()->ListOf(tab)->Find(prefix + std::to_string(n));
    }
    // Reads the badge's own switch, so it also works for badges inside a closed book. A badge that
    // is not registered counts as dark.
    bool DotLit(const std::string& badge) {
        bistro::RedPoint* point = Center()->redPointManager->FindRedPoint(badge);
        return point && point->sceneObject()->activeSelf();
    }

    hub_test::FakeNotice* notice = nullptr;
};

TEST_F(Book, OpensOnTheSecretItemsWithTheOwnedOnesShownAndTheRestAsSilhouettes) {
    Collection().AddItem("item_3", 1);
    Collection().AddItem("item_7", 1);
    Collection().reduceItem("item_7", 1);  // used up: still owned once
    Enter();
    Open();
    EXPECT_EQ(Window()->selectedSwitchButton, 1);
    const int items = static_cast<int>(Window()->SecretItems().size());
    ASSERT_EQ(items, 30);
    EXPECT_EQ(Window()->ListOf(1)->childCount(), 1 + 10) << "the spacer and ten rows of three";
    for (int n = 1; n <= items; ++n) {
        // Cells count from 1 and the list from 0, so cell 3 is entry 2. The id is read from the
        // list because a cell's number need not be its item's number.
        const std::string id = Window()->SecretItems()[static_cast<std::size_t>(n - 1)]->refId;
        const bool owned = id == "item_3" || id == "item_7";
        // Picture and silhouette are checked as opposites in all 30 cells, so a cell showing both
        // or neither fails too.
        EXPECT_EQ(Shows(Window()->SecretSubCell(n), "ItemImage"), owned) << id;
        EXPECT_EQ(Shows(Window()->SecretSubCell(n), "Silhouette"), !owned) << id;
    }
    EXPECT_EQ(Window()->DetailText(1), Text("Upgrade_Question_1")) << "cell 1 is selected and not owned";
    Tap(At(Window()->SecretSubCell(3)->Find("Button")));
    Step();
    EXPECT_EQ(Window()->selectedSecretCell, 3);
    EXPECT_EQ(Window()->DetailText(1), Text("SecretItem_Description_3"));
    EXPECT_TRUE(Shows(Window()->SecretSubCell(3), "BackgroundSelected"));
    // The selection has to move: the frame must leave cell 1, which was selected on opening.
    EXPECT_FALSE(Shows(Window()->SecretSubCell(1), "BackgroundSelected"));
}

TEST_F(Book, EachOpeningReadsThePlayerDataAgain) {
    Enter();
    Open();
    EXPECT_FALSE(Shows(Window()->SecretSubCell(1), "ItemImage"));
    EXPECT_EQ(Window()->DetailText(1), Text("Upgrade_Question_1"));
    Close();
    // Written while the book is closed and has already been filled once, so a book that kept its
    // first contents would still show cell 1 as not owned.
    Collection().AddItem("item_1", 1);
    Collection().SetSatisfaction("customerType_4", 1);
    Open();
    EXPECT_TRUE(Shows(Window()->SecretSubCell(1), "ItemImage"));
    EXPECT_EQ(Window()->DetailText(1), Text("SecretItem_Description_1")) << "the selected cell's detail follows";
    ShowTab(2);
    EXPECT_EQ(TextOf(Cell(2, 4), "Name"), Text("CustomerType_Name_4"));
}

TEST_F(Book, ASecretCellKeepsItsOwnItemWhenTheNumbersHaveGaps) {
    // The item table without item_2: cell 2 is item_3.
    auto items = bistro::GameDataManager::GetInstance().GetLoader<bistro::ItemLoader>(bistro::ItemLoader::File_Name);
    std::ifstream in(std::string(BISTRO_SOURCE_DIR) + "/resources/json/item/item.json");
    std::stringstream text;
    text << in.rdbuf();
    bistro::Json table = bistro::Json::parse(text.str());
    // Everything after the gap moves up by one, which makes cell number and item number differ
    // from cell 2 on. The table is changed before Enter() so that the book is built from it.
    table["data"].erase("item_2");
    items->ChangeGameRecordData(table["data"]);
    Collection().AddItem("item_3", 1);
    Enter();
    Open();
    ASSERT_EQ(Window()->SecretItems()[1]->refId, "item_3");
    EXPECT_TRUE(Shows(Window()->SecretSubCell(2), "ItemImage"));
    Tap(At(Window()->SecretSubCell(2)->Find("Button")));
    Step();
    // The detail must follow the item's own id as well; a text built from the cell number would be
    // that of the missing item_2.
    EXPECT_EQ(Window()->DetailText(1), Text("SecretItem_Description_3"));
}

TEST_F(Book, CustomersShowTheirFigureNameAndBarOnceMet) {
    // One customer met and its neighbour not, so the two cells can be compared on the same page.
    Collection().SetSatisfaction("customerType_2", 1);
    Enter();
    Open();
    ShowTab(2);
    SceneObject* met = Cell(2, 2);
    SceneObject* unmet = Cell(2, 3);
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(TextOf(met, "Name"), Text("CustomerType_Name_2"));
    EXPECT_EQ(TextOf(unmet, "Name"), Text("Upgrade_Question_1"));
    auto* metFigure = met->Find("character")->GetComponent<engine::SkeletonGraphic>();
    auto* unmetFigure = unmet->Find("character")->GetComponent<engine::SkeletonGraphic>();
    // No material of its own means the figure is drawn normally. The unmet one gets the window's
    // fill material instead, and its heart icon the fade material.
    EXPECT_EQ(metFigure->material, nullptr);
    EXPECT_EQ(unmetFigure->material, Window()->fillMaterial);
    EXPECT_EQ(metFigure->initialSkinName, "C2") << "the type's clothes";
    EXPECT_FLOAT_EQ(met->Find("ProgressBar/Bar")->GetComponent<engine::Image>()->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(unmet->Find("ProgressBar/Bar")->GetComponent<engine::Image>()->fillAmount, 0.0f);
    EXPECT_EQ(met->Find("ProgressBar/HeartIcon")->GetComponent<engine::Image>()->material, nullptr);
    EXPECT_EQ(unmet->Find("ProgressBar/HeartIcon")->GetComponent<engine::Image>()->material, Window()->fadeMaterial);
    // Customer 9 has not been met here, so the rarity tag does not wait for a meeting as the name
    // and the figure do.
    EXPECT_TRUE(Shows(Cell(2, 9), "TagRare")) << "type 9 is rare";
    EXPECT_FALSE(Shows(Cell(2, 9), "TagNormal"));
    EXPECT_TRUE(Shows(met, "TagNormal"));
    Tap(At(met->Find("Button")));
    Step();
    EXPECT_EQ(Window()->DetailText(2), Text("CustomerType_Desc_2"));
    Tap(At(unmet->Find("Button")));
    Step();
    EXPECT_EQ(Window()->selectedCustomerCell, 3) << At(unmet->Find("Button")).x << "," << At(unmet->Find("Button")).y;
    // An unmet customer has a question text of its own, Upgrade_Question_2, while a secret item
    // not owned shows Upgrade_Question_1.
    EXPECT_EQ(Window()->DetailText(2), Text("Upgrade_Question_2"));
}

TEST_F(Book, AchievementsShowTheirGoldWhileDueAndGotOnceTaken) {
    // Sets up the three states an achievement can be in: number 1 reached with its gold still due,
    // number 11 reached and its gold taken, number 2 never reached.
    Collection().ReachOnceAchievement("achievement_1");
    Collection().ReachOnceAchievement("achievement_11");
    Collection().ChangeRewardState("achievement_11");
    Enter();
    Open();
    ShowTab(3);
    SceneObject* due = Cell(3, 1);
    SceneObject* taken = Cell(3, 9);  // cell 9 is achievement_11
    SceneObject* never = Cell(3, 2);
    EXPECT_EQ(due->Find("Icon")->GetComponent<engine::Image>()->sprite->name, "AchiIcon_1");
    // Icon 0 stands in for each achievement not yet reached, and the description is hidden behind
    // the question text in the same way.
    EXPECT_EQ(never->Find("Icon")->GetComponent<engine::Image>()->sprite->name, "AchiIcon_0");
    EXPECT_EQ(TextOf(never, "Description"), Text("Question"));
    EXPECT_EQ(TextOf(due, "Description"), Text("Achievement_Desc_1"));
    EXPECT_EQ(TextOf(due, "RewardState/ShowReward/Text"), "500");
    EXPECT_FALSE(Shows(due, "RewardState/GetReward"));
    EXPECT_EQ(TextOf(taken, "RewardState/GetReward/Text"), Text("Got"));
    EXPECT_FALSE(Shows(taken, "RewardState/ShowReward"));
    EXPECT_TRUE(Shows(never, "RewardState/ShowReward")) << "never reached: its gold is still to win";
}

// The first eight cells match their numbers, then cells 9, 10 and 11 stand for 11, 21 and 31. Cell
// 12 is past the end and gives an empty id. No hub is needed, as the mapping is static.
TEST_F(Book, TheCellsMapToTheirAchievements) {
    EXPECT_EQ(bistro::CollectItemConstant::AchievementOfCell(1), "achievement_1");
    EXPECT_EQ(bistro::CollectItemConstant::AchievementOfCell(8), "achievement_8");
    EXPECT_EQ(bistro::CollectItemConstant::AchievementOfCell(9), "achievement_11");
    EXPECT_EQ(bistro::CollectItemConstant::AchievementOfCell(10), "achievement_21");
    EXPECT_EQ(bistro::CollectItemConstant::AchievementOfCell(11), "achievement_31");
    EXPECT_EQ(bistro::CollectItemConstant::AchievementOfCell(12), "");
    // There and back: 21 gives cell 10, and cell 10 gives achievement_21 again. This keeps the two
    // directions in step when a cell is added.
    for (int number : {1, 8, 11, 21, 31})
        EXPECT_EQ(bistro::CollectItemConstant::AchievementOfCell(bistro::CollectItemConstant::CellOfAchievementNumber(number)),
                  "achievement_" + std::to_string(number));
}

TEST_F(Book, WithoutAdsTheRewardedVideoCellIsHiddenAndTheListOneShorter) {
    Enter();
    Open();
    ShowTab(3);
    // Measured rather than written down, so the test needs to know just the difference of one row.
    const float withAds = Window()->ListOf(3)->GetComponent<engine::RectTransform>()->sizeDelta.y;
    Close();
    // Changed while the book is closed, because the cell's visibility is settled when the book is
    // filled on opening.
    bistro::ZappzSDKManager::instance->isCanAds = false;
    Open();
    ShowTab(3);
    // The cell is switched off but keeps its place and name, so the numbers of the other cells do
    // not shift.
    EXPECT_FALSE(Cell(3, 10)->activeSelf());
    EXPECT_FLOAT_EQ(Window()->ListOf(3)->GetComponent<engine::RectTransform>()->sizeDelta.y,
                    withAds - CollectItemWindow::Achievement_Row_Height);
}

TEST_F(Book, AnAchievementReachedWhileTheBookIsOpenRefillsItsCell) {
    Enter();
    Open();
    ShowTab(3);
    // The same pointer is used before and after, so the cell must be refilled in place and not
    // replaced by a new one.
    SceneObject* cell = Cell(3, 10);
    EXPECT_EQ(cell->Find("Icon")->GetComponent<engine::Image>()->sprite->name, "AchiIcon_0");
    // No frame is run before the next check: the open book has to react within this call.
    Collection().ReachOnceAchievement("achievement_21");
    EXPECT_EQ(cell->Find("Icon")->GetComponent<engine::Image>()->sprite->name, "AchiIcon_21");
    EXPECT_EQ(TextOf(cell, "Description"), Text("Achievement_Desc_21"));
}

TEST_F(Book, ANewItemLightsItsBadgesUntilItsTabIsLeft) {
    // Adding the item also marks it as new in the saved data, under its own name and under its
    // tab's. The hub then lights its badges from these marks when it is built.
    Collection().AddItem("item_5", 1);
    ASSERT_TRUE(bistro::PlayerRedPointData::IsRedPointActive("Secret"));
    ASSERT_TRUE(bistro::PlayerRedPointData::IsRedPointActive("item_5"));
    Enter();
    EXPECT_TRUE(DotLit("Collection")) << "the collection button shows something new from the start";
    Open();
    EXPECT_TRUE(DotLit("Secret"));
    EXPECT_TRUE(DotLit("item_5"));
    // A neighbour that is not new stays dark, so the tab's mark does not spread to all its cells.
    EXPECT_FALSE(DotLit("item_4"));
    // Leaving the tab is what counts as having seen it. The item's badge, the tab's and the one on
    // the collection button go out together, and the saved marks go too, so nothing lights up
    // again next time.
    ShowTab(2);
    EXPECT_FALSE(DotLit("item_5"));
    EXPECT_FALSE(DotLit("Secret"));
    EXPECT_FALSE(DotLit("Collection")) << "nothing new is left under the button";
    EXPECT_FALSE(bistro::PlayerRedPointData::IsRedPointActive("Secret"));
    EXPECT_FALSE(bistro::PlayerRedPointData::IsRedPointActive("item_5"));
}

TEST_F(Book, ClosingTheBookOnATabMarksItsNewThingsSeen) {
    Collection().ReachOnceAchievement("achievement_3");
    Enter();
    Open();
    ShowTab(3);
    EXPECT_TRUE(DotLit("achievement_3"));
    // Closing has to do the same as switching to another tab, or things seen on the last tab would
    // stay marked as new.
    Close();
    EXPECT_FALSE(bistro::PlayerRedPointData::IsRedPointActive("achievement_3"));
    EXPECT_FALSE(bistro::PlayerRedPointData::IsRedPointActive("Achievement"));
    EXPECT_TRUE(Window()->achievementRedPoint->children.empty()) << "the achievement cells are made anew next time";
}

TEST_F(Book, ThePressedTabAgainChangesNothing) {
    Enter();
    Open();
    Tap(At(Window()->SecretSubCell(5)->Find("Button")));
    Step();
    // Taps the tab that is already selected. A second filling would put the selection back to the
    // first cell, which is why cell 5 was chosen before.
    ShowTab(1);
    EXPECT_EQ(Window()->selectedSecretCell, 5) << "the tab was not filled again";
}

TEST_F(Book, AClosePressedWhileTheBookSlidesInClosesItOnceOpen) {
    Enter();
    TapTop(bistro::GamePassManager::Collection_Button);
    // Three frames leave the slide in unfinished, which the next line makes sure of; the rest of
    // the test means nothing otherwise.
    Step(3);
    ASSERT_TRUE(Manager()->isShowing);
    Manager()->HideCollectItemWindow();
    EXPECT_FALSE(Manager()->isHiding) << "the book itself ignores a close while it opens";
    // The same wish through the hub's button is not lost: the navigation counts the menu as closed
    // at once, and the book follows when it is able to.
    TapTop(bistro::GamePassManager::Collection_Button);
    EXPECT_FALSE(Nav()->isCollectionMenuShowed);
    // Twice the usual wait, since the slide in has to finish before the slide out can begin.
    StepSeconds(0.8f);
    EXPECT_FALSE(Window()->sceneObject()->activeSelf()) << "the hub's close came through once the book had opened";
    // And it opens again as usual.
    Open();
}

TEST_F(Book, TheCloseButtonClosesTheBookThroughTheNavigation) {
    Enter();
    Open();
    // The button inside the book must take the way through the navigation. If it hid the window
    // alone, isCollectionMenuShowed would stay set and the bottom buttons would stay locked.
    Tap(At(Manager()->closeButton.get()));
    StepSeconds(0.4f);
    EXPECT_FALSE(Window()->sceneObject()->activeSelf());
    EXPECT_FALSE(Nav()->isCollectionMenuShowed);
    EXPECT_TRUE(HitActive(Bottom(bistro::GamePassManager::Button_Start))) << "the bottom buttons are unlocked";
}

}  // namespace
