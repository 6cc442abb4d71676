// The recipe tab: every visible dish in id order with its level, the two materials and the price
// of its next level (a silhouette with the locked mark for a dish not had), an upgrade checked for
// materials, network and gold in that order, confirmed, paid with the dish and its level as the
// reason, and then the dish one level up with its materials taken, all saved. An upgrade the tables
// cannot make (no row for the next level, a material that is no item) is refused before any gold
// is taken.
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/skeleton_graphic.h"
#include "engine/resources/resources.h"
#include "menus/upgrade/upgrade_fixture.h"
#include "shell/config/food_menu_loader.h"
#include "shell/config/game_data_manager.h"

namespace {

using upgrade_test::Json;
using upgrade_test::UpgradeFixture;

// Seeding comes before OpenRecipes in these tests, since materials, gold and tables are read from
// the player's data and the table manager when the tab is filled. Cells are addressed by number
// from 1, in the order the tab lists them, which equals the dish's own number only while no dish
// is hidden.
class RecipeTabTest : public UpgradeFixture {
protected:
    // The table manager is a singleton, so an edited dish table would leak into the tests that
    // follow. The optional is empty when the test did not replace the table, and then nothing is
    // registered again. The tables go back before the base class tears the hub down.
    void TearDown() override {
        if (savedLoaders_) bistro::GameDataManager::GetInstance().RegisterLoader(*savedLoaders_);
        UpgradeFixture::TearDown();
    }
    bistro::MenuPanelOutputData& Data() { return *Recipes()->outputData; }
    engine::SceneObject* Cell(int number) { return Recipes()->Cell(number); }
    // This is the container of the price, level number, dish picture and marks; the part that
    // takes the tap is its child named Button. Cell gives null for a number past the last dish, so
    // the number must belong to a listed cell.
    engine::SceneObject* Button(int number) { return Cell(number)->Find("Content/UpgradeButton"); }
    void Hold(const std::string& item, int count) {
        // The count is assigned outright after the empty add, so a second call replaces the first
        // instead of adding to it: Hold of 10 and then of 3 leaves 3. The case loop below depends
        // on that.
        Items().AddItem(item, 0);
        Items().itemNum[item] = count;
    }
    void OpenRecipes() {
        // The Upgrade button toggles the window, so it has to be closed when this is called.
        OpenWindow();
        SwitchTab(2);
    }
    void PressUpgrade(int number) { TapInList(Button(number)->Find("Button")); }
    // The label reads held/needed, so 5 held against 4 needed gives "5/4".
    std::string Count(int number, int item) {
        return TextOf(Cell(number)->Find("Content/Background/Visual/Item_" + std::to_string(item) + "/NumVisual/Text"));
    }
    std::string MaterialIcon(int number, int item) {
        return SpriteOf(Cell(number)->Find("Content/Background/Visual/Item_" + std::to_string(item) + "/Image"));
    }
    // The dish table replaced by a smaller one made from ours (restored after the test).
    void UseDishTable(const std::function<void(Json&)>& edit) {
        auto& tables = bistro::GameDataManager::GetInstance();
        // The whole set is kept before anything changes, for TearDown to put back. A second call
        // in one test would keep whatever is registered by then, so call this once per test.
        savedLoaders_.emplace(tables.GetAllTableLoaders());
        // The table is parsed afresh from the resource, so the edit works on its own copy; it
        // receives the map from dish id to dish record by reference and may replace it whole.
        Json root = Json::parse(engine::Resources::Current().LoadText("json/chef/foodMenu"));
        edit(root["data"]["foodMenu"]["configData"]);
        auto loader = std::make_shared<bistro::FoodMenuLoader>();
        loader->ChangeGameRecordData(root["data"]);
        // The new map is a copy with one entry swapped: the other tables keep their loaders, and
        // savedLoaders_ still points to the dish loader it had.
        bistro::LoaderMap loaders = *savedLoaders_;
        loaders[bistro::FoodMenuLoader::File_Name] = loader;
        tables.RegisterLoader(loaders);
    }

private:
    std::optional<bistro::LoaderMap> savedLoaders_;
};

TEST_F(RecipeTabTest, EveryDishShowsItsLevelItsNextMaterialsAndItsPrice) {
    // Dish 1 needs 4 and 2 at level 1, so 5 is enough of the first material and 1 is one short of
    // the second, which shows both looks in a single cell.
    Hold("item_101", 5);
    Hold("item_102", 1);
    OpenRecipes();
    ASSERT_EQ(Data().Count(), 20);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(Data().Dish(i)->refId, "foodMenu_" + std::to_string(i));
    // Dish 1, had at level 1: the first pair and the first price.
    engine::SceneObject* had = Button(1);
    EXPECT_EQ(MaterialIcon(1, 1), "item_101");
    EXPECT_EQ(MaterialIcon(1, 2), "item_102");
    EXPECT_EQ(Count(1, 1), "5/4");
    EXPECT_EQ(Count(1, 2), "1/2");
    // Image_1 marks a material that is enough, Image_2 one that is short.
    EXPECT_TRUE(Shown(Cell(1)->Find("Content/Background/Visual/Item_1/NumVisual/Image_1")));
    EXPECT_TRUE(Shown(Cell(1)->Find("Content/Background/Visual/Item_2/NumVisual/Image_2")));
    auto* shortCount = Cell(1)->Find("Content/Background/Visual/Item_2/NumVisual/Text")->GetComponent<engine::Text>();
    // Colour channels are floats from 0 to 1, so the byte value 212 is divided by 255 and compared
    // with a tolerance.
    EXPECT_NEAR(shortCount->color.r, 212.0f / 255, 1e-4f);
    EXPECT_TRUE(Shown(had->Find("PriceVisual")));
    EXPECT_EQ(TextOf(had->Find("PriceVisual/Price")), "300");
    // The button stays up although the second material is short; a shortage is answered by a
    // message when it is pressed, not by hiding the button.
    EXPECT_TRUE(Shown(had->Find("Button")));
    EXPECT_TRUE(Shown(had->Find("ButtonEnabled")));
    EXPECT_FALSE(Shown(had->Find("Questionmark")));
    EXPECT_EQ(SpriteOf(had->Find("LevelNum")), "SceneMenu_Num_1");
    auto* food = had->Find("Food")->GetComponent<engine::SkeletonGraphic>();
    EXPECT_EQ(food->skinName(), "1_1");
    // No material on the picture means it is drawn in its own colours; the dish not had carries
    // the silhouette material instead.
    EXPECT_EQ(food->material, nullptr);
    // Dish 4, not had: its level-1 picture as a silhouette, the locked mark, no button.
    engine::SceneObject* locked = Button(4);
    EXPECT_EQ(locked->Find("Food")->GetComponent<engine::SkeletonGraphic>()->skinName(), "4_1");
    ASSERT_NE(locked->Find("Food")->GetComponent<engine::SkeletonGraphic>()->material, nullptr);
    EXPECT_EQ(locked->Find("Food")->GetComponent<engine::SkeletonGraphic>()->material->look, engine::MaterialLook::Silhouette);
    EXPECT_TRUE(Shown(locked->Find("Questionmark")));
    EXPECT_TRUE(Shown(locked->Find("NotUnlockVisual")));
    EXPECT_FALSE(Shown(locked->Find("Button")));
    EXPECT_FALSE(Shown(locked->Find("PriceVisual")));
    EXPECT_TRUE(Shown(locked->Find("ButtonDisabled")));
    EXPECT_EQ(SpriteOf(locked->Find("LevelNum")), "SceneMenu_Num_1");
}

TEST_F(RecipeTabTest, ADishGoesUpLevelByLevelWithItsPairsAndPricesUntilTheBestLevel) {
    // With this channel the payments go through GoldServer, which records the reason of each
    // spending and answers with the new total: 10000, then 9700, 8800 and 6400.
    upgrade_test::GoldServer& server = UseGoldServer(10000);
    // Ten of each covers all three steps although they overlap: item_102 gives 2 as the second
    // material and then 4 as the first, leaving 4.
    for (const char* item : {"item_101", "item_102", "item_103", "item_104"}) Hold(item, 10);
    OpenRecipes();
    struct Step {
        int level;
        const char* first;
        const char* second;
        int price;
    };
    int gold = 10000;
    for (Step s : {Step{1, "item_101", "item_102", 300}, Step{2, "item_102", "item_103", 900},
                   Step{3, "item_103", "item_104", 2400}}) {
        SCOPED_TRACE(s.level);
        EXPECT_EQ(MaterialIcon(1, 1), s.first);
        EXPECT_EQ(MaterialIcon(1, 2), s.second);
        EXPECT_EQ(TextOf(Button(1)->Find("PriceVisual/Price")), std::to_string(s.price));
        // The counts are taken before the press in each round because the second material of one
        // step is the first of the next; item_102 starts step two at 8, not 10.
        const int first = Items().GetItemNum(s.first), second = Items().GetItemNum(s.second);
        PressUpgrade(1);
        ASSERT_EQ(BoxText(), Filled("Upgrade_Recipe", std::to_string(s.price)));
        EXPECT_EQ(ChefData().GetFoodMenuInfo("foodMenu_1")->crtLevel, s.level) << "nothing before the confirmation";
        AnswerBox(true);
        gold -= s.price;
        // The wallet and the label on the hub are checked apart, since the label has to be
        // refreshed after the payment to agree.
        EXPECT_EQ(Money().GetGoldCount(), gold);
        EXPECT_EQ(HubGold(), gold);
        EXPECT_EQ(ChefData().GetFoodMenuInfo("foodMenu_1")->crtLevel, s.level + 1);
        EXPECT_EQ(Items().GetItemNum(s.first), first - 4);
        EXPECT_EQ(Items().GetItemNum(s.second), second - 2);
        EXPECT_TRUE(Shown(Button(1)->Find("UpEffect")));
        // A skin name joins the dish number and its level, so dish 1 at level 2 shows "1_2".
        EXPECT_EQ(Button(1)->Find("Food")->GetComponent<engine::SkeletonGraphic>()->skinName(), "1_" + std::to_string(s.level + 1));
    }
    // The best level: the last pair stays, the best mark, no button.
    EXPECT_EQ(MaterialIcon(1, 1), "item_103");
    EXPECT_TRUE(Shown(Button(1)->Find("MaxLevelVisual")));
    EXPECT_FALSE(Shown(Button(1)->Find("Button")));
    EXPECT_FALSE(Shown(Button(1)->Find("PriceVisual")));
    EXPECT_TRUE(Shown(Button(1)->Find("ButtonDisabled")));
    EXPECT_EQ(SpriteOf(Button(1)->Find("LevelNum")), "SceneMenu_Num_4");
    // The payment's reason carries the level paid from, while the report carries the level
    // reached, so the two lists are one level apart for the same three upgrades.
    EXPECT_EQ(server.Reasons(), (std::vector<std::string>{"foodMenu_1_1", "foodMenu_1_2", "foodMenu_1_3"}));
    EXPECT_EQ(server.ReportParams("upGradeFoodMenu"), (std::vector<std::string>{"foodMenu_1_2", "foodMenu_1_3", "foodMenu_1_4"}));
    // The levels and the materials are saved.
    bistro::PlayerChefData stored;
    // A fresh object reads the save, so these checks cannot pass on the live data in memory alone.
    stored.ToRead();
    EXPECT_EQ(stored.GetFoodMenuInfo("foodMenu_1")->crtLevel, 4);
    bistro::PlayerCollectItemData items;
    items.ToRead();
    // Item_101 was used once, 10 - 4 = 6; item_103 was used twice, 10 - 2 - 4 = 4.
    EXPECT_EQ(items.GetItemNum("item_101"), 6);
    EXPECT_EQ(items.GetItemNum("item_103"), 4);
}

TEST_F(RecipeTabTest, ExactlyTheMaterialsNeededAreEnoughAndLeaveNoneShown) {
    // These are the exact amounts of a first upgrade, 4 and 2 materials and 300 gold, so a
    // comparison that asked for more than the need would refuse it.
    Hold("item_101", 4);
    Hold("item_102", 2);
    SetGold(300);
    OpenRecipes();
    // Dish 2 is upgraded while the checks below read dish 1's cell: both ask for the same pair at
    // level 1, so the other cell has to be redrawn when the shared stock falls.
    PressUpgrade(2);
    AnswerBox(true);
    EXPECT_EQ(ChefData().GetFoodMenuInfo("foodMenu_2")->crtLevel, 2);
    EXPECT_EQ(Money().GetGoldCount(), 0);
    // Dish 1 still asks for the first pair: now 0/4 and 0/2, in the short colour.
    EXPECT_EQ(Count(1, 1), "0/4");
    EXPECT_EQ(Count(1, 2), "0/2");
    auto* count = Cell(1)->Find("Content/Background/Visual/Item_1/NumVisual/Text")->GetComponent<engine::Text>();
    EXPECT_NEAR(count->color.g, 84.0f / 255, 1e-4f);
}

TEST_F(RecipeTabTest, ChecksRunMaterialsFirstThenNetworkThenGoldAndNothingChanges) {
    struct Case {
        int first, second, gold;
        bool online;
        const char* message;  // the box that shows; a confirmation when empty
    };
    UseGoldServer(0);
    // Each case leaves a chosen check to answer. The third is both short of item_101 and offline,
    // and the material message shows, so materials come before the network. 299 gold is one below
    // the price of 300, and the last case passes all the checks and reaches the confirmation.
    for (Case c : {Case{3, 10, 5000, true, "Material_Not_Enough"}, Case{4, 1, 5000, true, "Material_Not_Enough"},
                   Case{3, 10, 5000, false, "Material_Not_Enough"}, Case{4, 2, 5000, false, "Network_No_Connet"},
                   Case{4, 2, 299, true, "Gold_Not_Enough"}, Case{4, 2, 300, true, ""}}) {
        SCOPED_TRACE(std::string(c.message) + " " + std::to_string(c.first) + "/" + std::to_string(c.second));
        Hold("item_101", c.first);
        Hold("item_102", c.second);
        Money().SetGoldCount(c.gold);
        app().device().SetOnline(c.online);
        OpenRecipes();
        PressUpgrade(1);
        ASSERT_TRUE(BoxShown());
        EXPECT_EQ(BoxText(), *c.message ? Said(c.message) : Filled("Upgrade_Recipe", "300"));
        // A message is acknowledged, while the confirmation of the last case is cancelled, so the
        // same unchanged values hold after all six cases.
        AnswerBox(*c.message != '\0');
        EXPECT_EQ(ChefData().GetFoodMenuInfo("foodMenu_1")->crtLevel, 1);
        EXPECT_EQ(Money().GetGoldCount(), c.gold);
        EXPECT_EQ(Items().GetItemNum("item_101"), c.first);
        // The device goes back online and the window is closed by the toggling button, so that the
        // next round's OpenRecipes opens it instead of closing it.
        app().device().SetOnline(true);
        TapUpgrade();
    }
}

TEST_F(RecipeTabTest, OnlyVisibleDishesAreListedAndAMissingNextLevelIsRefusedBeforeAnyGoldIsTaken) {
    // Three dishes stay: dish 2 is hidden, and dish 3 loses its rows for levels 3 and 4. The table
    // is replaced before the tab opens so that the list is built from it.
    UseDishTable([](Json& dishes) {
        Json kept;
        for (int n : {1, 2, 3}) kept["foodMenu_" + std::to_string(n)] = dishes["foodMenu_" + std::to_string(n)];
        kept["foodMenu_2"]["visible"] = 0;
        kept["foodMenu_3"]["levelData"].erase("3");
        kept["foodMenu_3"]["levelData"].erase("4");
        dishes = kept;
    });
    // At level 2 the next row would be level 3, which was erased, so the upgrade has nowhere to
    // go.
    ChefData().GetFoodMenuInfo("foodMenu_3")->crtLevel = 2;
    // Materials and gold are plentiful, so a shortage cannot be what refuses the upgrade.
    for (const char* item : {"item_101", "item_102", "item_103"}) Hold(item, 10);
    SetGold(5000);
    OpenRecipes();
    ASSERT_EQ(Data().Count(), 2);
    EXPECT_EQ(Data().Dish(1)->refId, "foodMenu_1");
    EXPECT_EQ(Data().Dish(2)->refId, "foodMenu_3") << "the cells are numbered without gaps";
    EXPECT_EQ(Cell(3), nullptr);
    // Cell 2 holds dish 3, because the hidden dish takes no number.
    PressUpgrade(2);
    EXPECT_EQ(BoxText(), Said("Upgrade_Unavailable"));
    AnswerBox(true);
    EXPECT_EQ(Money().GetGoldCount(), 5000);
    EXPECT_EQ(ChefData().GetFoodMenuInfo("foodMenu_3")->crtLevel, 2);
    EXPECT_EQ(Items().GetItemNum("item_102"), 10);
}

TEST_F(RecipeTabTest, AMaterialThatIsNoItemIsRefusedBeforeAnyGoldIsTaken) {
    Hold("item_101", 10);
    SetGold(5000);
    OpenRecipes();
    // The tuning record names a material the item table does not have.
    Data().material[0] = {"item_101", "item_999"};
    PressUpgrade(1);
    EXPECT_EQ(BoxText(), Said("Upgrade_Unavailable"));
    AnswerBox(true);
    EXPECT_EQ(Money().GetGoldCount(), 5000);
    EXPECT_EQ(ChefData().GetFoodMenuInfo("foodMenu_1")->crtLevel, 1);
    EXPECT_EQ(Items().GetItemNum("item_101"), 10);
}

TEST_F(RecipeTabTest, MaterialsAreCountedByTheirIdWhateverTheirPlaceInThePair) {
    // A pair naming the materials the other way round takes each by its own id.
    Hold("item_101", 2);
    Hold("item_102", 4);
    SetGold(300);
    OpenRecipes();
    Data().material[0] = {"item_102", "item_101"};
    PressUpgrade(1);
    AnswerBox(true);
    EXPECT_EQ(ChefData().GetFoodMenuInfo("foodMenu_1")->crtLevel, 2);
    // Both end at exactly 0: 4 - 4 and 2 - 2.
    EXPECT_EQ(Items().GetItemNum("item_102"), 0);
    EXPECT_EQ(Items().GetItemNum("item_101"), 0);
}

}  // namespace
