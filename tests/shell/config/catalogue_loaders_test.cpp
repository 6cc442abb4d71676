/*
 * Loads small hand-written tables through the catalogue loaders and checks the records that come
 * out. Most tests follow one path: WriteTable puts JSON where the loader looks, Load runs the
 * loaders and returns an error or nothing, and the lookups are then read from the loader. The
 * tests fix how texts become numbers, how records are linked to each other, and which gaps are
 * tolerated and which stop the load. The parameterised test at the end repeats the missing-field
 * check for many tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "loader_fixture.h"
#include "shell/config/achievement_loader.h"
#include "shell/config/chef_loader.h"
#include "shell/config/customer_loader.h"
#include "shell/config/event_chef_loader.h"
#include "shell/config/event_cola_loader.h"
#include "shell/config/food_menu_loader.h"
#include "shell/config/furniture_loader.h"
#include "shell/config/game_constant_loader.h"
#include "shell/config/item_loader.h"
#include "shell/config/suite_loader.h"

namespace {

using namespace bistro;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class CatalogueLoaderTest : public config_test::LoaderFixture {};

TEST_F(CatalogueLoaderTest, ItemsAreFoundByRefIdInTableOrderAndAnUnknownItemIsNullWithAWarning) {
    // The key is spelled "descrition" in the tables although the loaded field is called
    // description; test data must use the table's spelling.
    WriteTable(TableLoader::Table_Items, R"({"data": {
        "item_101": {"refId": "item_101", "descrition": "Herbs", "smallIcon": "S101", "bigIcon": "B101"},
        "item_3": {"refId": "item_3", "descrition": "Bell", "smallIcon": "S3", "bigIcon": "B3"}}})");
    auto items = std::make_shared<ItemLoader>();
    // Load returns an optional error, so an empty result means success.
    ASSERT_FALSE(Load({items}).has_value());

    ASSERT_NE(items->GetItemData("item_101"), nullptr);
    // The number is taken from the end of the refId: "item_101" gives 101.
    EXPECT_EQ(items->GetItemData("item_101")->itemType, 101);
    EXPECT_EQ(items->GetItemData("item_3")->description, "Bell");
    EXPECT_EQ(items->GetItemData("item_3")->bigIcon, "B3");
    EXPECT_EQ(items->GetAllItemDataCount(), 2);
    EXPECT_EQ(items->GetAllItemData().begin()->first, "item_101");
    EXPECT_TRUE(items->IsExistItemData("item_3"));

    EXPECT_EQ(items->GetItemData("item_9"), nullptr);
    // The lookup just above writes this warning, so it has to run first. The text must match the
    // logged one exactly, including the refId.
    EXPECT_TRUE(engine::Log::Contains("道具 refId = item_9,不存在"));
    EXPECT_FALSE(items->IsExistItemData("item_9"));
}

TEST_F(CatalogueLoaderTest, AchievementsAreFoundByRefId) {
    WriteTable(TableLoader::Table_Achievement, R"({"data": {
        "achievement_1": {"refId": "achievement_1", "name": "A_N", "descrition": "A_D", "icon": "AchiIcon_1", "count": 3, "gold": "500"}}})");
    auto achievements = std::make_shared<AchievementLoader>();
    ASSERT_FALSE(Load({achievements}).has_value());
    AchievementDataPtr a = achievements->GetAchievementData("achievement_1");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "A_N");
    EXPECT_EQ(a->description, "A_D");
    EXPECT_EQ(a->count, 3);
    // The table holds gold as the text "500" and count as a plain number; both arrive as integers.
    EXPECT_EQ(a->gold, 500);
    EXPECT_EQ(achievements->GetLength(), 1);
    EXPECT_EQ(achievements->GetAchievementData("achievement_2"), nullptr);
}

// Two links are broken on purpose: customer_999 names type 7, which has no record, and
// customerType_1 names kind 2, which has none either. customerType_3 stands before customerType_1
// so that sorting by number would show in the order check.
const char* const kCustomers = R"({"data": {
    "customerKind": {"configData": {
        "customerKind_1": {"refId": "customerKind_1", "name": "K1", "descrition": "K1D"}}},
    "customerType": {"configData": {
        "customerType_3": {"refId": "customerType_3", "kind": 1, "clothes": "C3", "gender": 2, "name": "T3",
            "descrition": "T3D", "maxSatisfaction": 1, "foodMenuRefId": "foodMenu_3", "rare": 0},
        "customerType_1": {"refId": "customerType_1", "kind": 2, "clothes": "R1", "gender": 1, "name": "T1",
            "descrition": "T1D", "maxSatisfaction": 1, "foodMenuRefId": "foodMenu_1", "rare": 1}}},
    "customer": {"configData": {
        "customer_301": {"refId": "customer_301", "customerTypeRefId": 3, "speed": 150, "outSpeed": "20",
            "waitTime": 8, "impatientTime": 18, "extremeImpatientTime": 9, "animationEvent": 2},
        "customer_999": {"refId": "customer_999", "customerTypeRefId": 7, "speed": 10, "outSpeed": 10,
            "waitTime": 8, "impatientTime": 18, "extremeImpatientTime": 9, "animationEvent": 0}}}}})";

TEST_F(CatalogueLoaderTest, CustomersLinkToTheirTypeAndTypesToTheirKind) {
    WriteTable(TableLoader::Table_Customer, kCustomers);
    auto customers = std::make_shared<CustomerLoader>();
    ASSERT_FALSE(Load({customers}).has_value());

    // Customers are looked up by the number in their refId, so "customer_301" is found as 301.
    CustomerDataPtr c = customers->GetCustomerData(301);
    ASSERT_NE(c, nullptr);
    // Speeds are stored in hundredths: 150 becomes 1.5, and the text "20" becomes 0.2. The times
    // below are taken over unchanged.
    EXPECT_FLOAT_EQ(c->speed, 1.5f);
    EXPECT_FLOAT_EQ(c->outSpeed, 0.2f);
    EXPECT_EQ(c->waitTime, 8);
    EXPECT_EQ(c->impatientTime, 18);
    EXPECT_EQ(c->extremeImpatientTime, 9);
    EXPECT_EQ(c->animationEvent, 2);
    ASSERT_NE(c->customerTypeData, nullptr);
    EXPECT_EQ(c->customerTypeData->type, 3);
    EXPECT_EQ(c->GetClothes(), "C3");
    // The linked record's type number is 3, yet GetCustomerType answers 1, so the two must not be
    // exchanged for each other.
    EXPECT_EQ(c->GetCustomerType(), 1);
    ASSERT_NE(c->customerTypeData->customerKindData, nullptr);
    EXPECT_EQ(c->customerTypeData->customerKindData->name, "K1");

    // A customer whose type has no record keeps a null type; a type whose kind has none, a null kind.
    CustomerDataPtr orphan = customers->GetCustomerData(999);
    // A broken link does not drop the record or fail the load, so code that follows
    // customerTypeData has to allow for null. GetClothes does so itself and returns an empty text.
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->customerTypeData, nullptr);
    EXPECT_EQ(orphan->GetClothes(), "");
    ASSERT_NE(customers->GetCustomerTypeDataDict(1), nullptr);
    EXPECT_EQ(customers->GetCustomerTypeDataDict(1)->customerKindData, nullptr);
    EXPECT_TRUE(customers->GetCustomerTypeDataDict(1)->rare);

    EXPECT_EQ(customers->GetCustomerData(302), nullptr);
    EXPECT_EQ(customers->GetCustomerTypeDataDict(2), nullptr);
    // Kind 2 is named by a type but has no record of its own; the lookup gives null and no
    // placeholder is made for it.
    EXPECT_NE(customers->GetCustomerKindData(1), nullptr);
    EXPECT_EQ(customers->GetCustomerKindData(2), nullptr);

    // The list of all types keeps the table order.
    std::vector<std::string> order;
    // The types are collected by refId so that the comparison shows the sequence and not just the
    // number of records.
    for (const CustomerTypeDataPtr& type : customers->GetAllCustomerTypeDataList()) order.push_back(type->refId);
    EXPECT_EQ(order, (std::vector<std::string>{"customerType_3", "customerType_1"}));
}

// "customer_7" and "customer_07" are different texts but both give the number 7, which is the
// lookup key; keeping both would make one of them unreachable.
TEST_F(CatalogueLoaderTest, TwoCustomersOfOneNumberAreAConfigurationError) {
    WriteTable(TableLoader::Table_Customer, R"({"data": {
        "customerKind": {"configData": {}}, "customerType": {"configData": {}},
        "customer": {"configData": {
            "a": {"refId": "customer_7", "customerTypeRefId": 1, "speed": 1, "outSpeed": 1, "waitTime": 1,
                  "impatientTime": 1, "extremeImpatientTime": 1, "animationEvent": 0},
            "b": {"refId": "customer_07", "customerTypeRefId": 1, "speed": 1, "outSpeed": 1, "waitTime": 1,
                  "impatientTime": 1, "extremeImpatientTime": 1, "animationEvent": 0}}}}})");
    auto error = Load({std::make_shared<CustomerLoader>()});
    ASSERT_TRUE(error.has_value());
    // The second of the two is blamed, and it is named by its key in the table and not by its
    // refId.
    EXPECT_EQ(error->record(), "b");
    EXPECT_EQ(error->field(), "refId");
    EXPECT_NE(error->reason().find("twice"), std::string::npos) << error->Message();
}

// Builds one chef record with its key, ready to be joined to others by commas. Level and skin come
// first because they decide the sort order; the other values are fixed apart from the way of
// gaining and the unlock level, whose defaults suit chefs for which they do not matter.
std::string Chef(const std::string& id, int level, int skin, int gainWay = 2, int unlock = 0) {
    return "\"" + id + "\": {\"refId\": \"" + id + "\", \"name\": \"N_" + id + "\", \"level\": " + std::to_string(level) +
           ", \"skin\": " + std::to_string(skin) + ", \"skeleton\": \"Chef\", \"gold\": 2500, \"reduceCD\": 5, " +
           "\"reduceFoodMaterialCD\": 0, \"wheelProbability\": 0, \"gainWay\": " + std::to_string(gainWay) +
           ", \"unLockLevel\": " + std::to_string(unlock) + "}";
}

TEST_F(CatalogueLoaderTest, ChefsSortByLevelThenSkinKeepingTableOrderForEqualChefs) {
    // chef_3 has the lowest level and comes first. The rest share level 2, where skin 1 goes
    // before skin 3. chef_2 and chef_4 are equal in both, so their order in the table decides,
    // which needs a stable sort.
    WriteTable(TableLoader::Table_Chef,
               Sections(Section("chef", Chef("chef_1", 2, 3) + "," + Chef("chef_2", 2, 1) + "," + Chef("chef_3", 1, 5) + "," +
                                            Chef("chef_4", 2, 1, 1, 114))));
    auto chefs = std::make_shared<ChefLoader>();
    ASSERT_FALSE(Load({chefs}).has_value());

    std::vector<std::string> sorted;
    for (const ChefDataPtr& chef : chefs->GetSortChefDataList()) sorted.push_back(chef->refId);
    EXPECT_EQ(sorted, (std::vector<std::string>{"chef_3", "chef_2", "chef_4", "chef_1"}));
    // The table itself keeps its order.
    EXPECT_EQ(chefs->GetAllChefDataDict().begin()->first, "chef_1");

    ChefDataPtr four = chefs->GetChefData("chef_4");
    ASSERT_NE(four, nullptr);
    // Comparing a chef with itself gives 1 and not 0. Only a negative result says that a chef
    // comes first, and the result cannot be used as a test for equality.
    EXPECT_EQ(four->CompareTo(*four), 1);
    EXPECT_EQ(four->gainWay, ChefGainWay::LevelUnlock);
    // One number carries two parts, split by 100: 114 gives 1 and 14. The loader keeps it whole,
    // and the reader does the splitting.
    EXPECT_EQ(four->unLockLevel / 100, 1);
    EXPECT_EQ(four->unLockLevel % 100, 14);
    // Both chefs are of level 2, so skin 3 against skin 1 decides. Swapping the two sides changes
    // the sign.
    EXPECT_EQ(chefs->GetChefData("chef_1")->CompareTo(*chefs->GetChefData("chef_2")), 1);
    EXPECT_EQ(chefs->GetChefData("chef_2")->CompareTo(*chefs->GetChefData("chef_1")), -1);
    EXPECT_EQ(chefs->GetChefData("chef_9"), nullptr);
}

// The dishes cover each form of the optional parts: a food field that is empty, one that exists
// (2) and one that does not (9), and levels given as records, as an empty text and as an empty
// object. The level keys "a" and "b" differ from the ranks, so a lookup by key instead of rank
// would fail.
const char* const kDishes = R"({"data": {
    "cookWay": {"configData": {
        "cookWay_1": {"refId": "1", "CD": "", "cookKind": 0},
        "cookWay_3": {"refId": "3", "CD": "3.5", "cookKind": 2}}},
    "foodField": {"configData": {"foodField_2": {"refId": "2", "CD": "7"}}},
    "foodMenu": {"configData": {
        "foodMenu_12": {"refId": "foodMenu_12", "cookWay": 1, "foodMeterial": "", "visible": 1, "levelData": {
            "a": {"rank": 1, "name": "Soup", "gold": 5, "upBigSuccessProbability": 0, "wheelProbability": 0},
            "b": {"rank": 2, "name": "Fine Soup", "gold": 10, "upBigSuccessProbability": 3, "wheelProbability": 0}}},
        "foodMenu_4": {"refId": "foodMenu_4", "cookWay": 3, "foodMeterial": "2", "visible": 0, "levelData": ""},
        "foodMenu_5": {"refId": "foodMenu_5", "cookWay": 1, "foodMeterial": "9", "visible": 1, "levelData": {}}}}}})";

TEST_F(CatalogueLoaderTest, DishesLinkTheirCookWayFieldAndLevels) {
    WriteTable(TableLoader::Table_Food_Menu, kDishes);
    auto dishes = std::make_shared<FoodMenuLoader>();
    ASSERT_FALSE(Load({dishes}).has_value());

    FoodMenuDataPtr soup = dishes->GetFoodMenuData(12);
    ASSERT_NE(soup, nullptr);
    // The number and the refId lead to the same shared object, not to two copies.
    EXPECT_EQ(soup, dishes->GetFoodMenuData("foodMenu_12"));
    EXPECT_EQ(soup->foodMenuId, 12);
    ASSERT_NE(soup->cookWayData, nullptr);
    EXPECT_FLOAT_EQ(soup->cookWayData->CD, 0.0f);  // an empty cook time cooks at once
    EXPECT_TRUE(soup->cookWayData->IsCookKind(CookKind::Common));
    EXPECT_EQ(soup->foodFieldData, nullptr);
    EXPECT_EQ(soup->GetMaxLevel(), 2);

    // The key is made of the dish number and the rank, so "12_2" is rank 2 of foodMenu_12.
    FoodMenuLevelDataPtr fine = dishes->GetFoodMenuLevelData("12_2");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine, soup->GetLevelData(2));
    EXPECT_EQ(fine->name, "Fine Soup");
    EXPECT_EQ(fine->upBigSuccessProbability, 3);
    // The level leads back to its own dish, so code that holds only a level can still reach the
    // dish.
    EXPECT_EQ(fine->GetFoodMenuData(), soup);
    // Ranks run from 1 to GetMaxLevel; a rank beyond that gives null, which callers must check
    // for.
    EXPECT_EQ(soup->GetLevelData(3), nullptr);

    FoodMenuDataPtr eggplant = dishes->GetFoodMenuData("foodMenu_4");
    ASSERT_NE(eggplant->foodFieldData, nullptr);
    EXPECT_EQ(eggplant->foodFieldData->refId, 2);
    EXPECT_FLOAT_EQ(eggplant->foodFieldData->CD, 7.0f);
    // The table gives the levels as an empty text here, which counts as no levels and not as an
    // error.
    EXPECT_TRUE(eggplant->allFoodMenuRankData.empty());
    // A field that is not in the table leaves the dish without one.
    EXPECT_EQ(dishes->GetFoodMenuData(5)->foodFieldData, nullptr);
    // The number 9 is kept although nothing answers to it, so a value in foodMeterial does not
    // mean that foodFieldData is set.
    EXPECT_EQ(dishes->GetFoodMenuData(5)->foodMeterial, 9);

    ASSERT_NE(dishes->GetCookWay2FoodMenu(1), nullptr);
    // foodMenu_12 and foodMenu_5 use cook way 1, and they are listed in the table's order.
    // foodMenu_4 uses cook way 3 and is left out.
    ASSERT_EQ(dishes->GetCookWay2FoodMenu(1)->size(), 2u);
    EXPECT_EQ(dishes->GetCookWay2FoodMenu(1)->at(1)->refId, "foodMenu_5");
    // A cook way without dishes gives null and not an empty list, so the result must be checked
    // before it is walked through.
    EXPECT_EQ(dishes->GetCookWay2FoodMenu(2), nullptr);
    EXPECT_NE(dishes->GetCookWayData(3), nullptr);
    EXPECT_EQ(dishes->GetCookWayData(2), nullptr);
    EXPECT_EQ(dishes->GetFoodFieldData(9), nullptr);
    EXPECT_EQ(dishes->GetFoodMenuData(7), nullptr);
}

// Stricter than the food field: a dish may lack its field, but without its cook way the whole load
// fails.
TEST_F(CatalogueLoaderTest, ADishOfAMissingCookWayIsAConfigurationError) {
    WriteTable(TableLoader::Table_Food_Menu, R"({"data": {"cookWay": {"configData": {}}, "foodField": {"configData": {}},
        "foodMenu": {"configData": {"foodMenu_1": {"refId": "foodMenu_1", "cookWay": 4, "foodMeterial": "",
        "visible": 1, "levelData": ""}}}}})");
    auto error = Load({std::make_shared<FoodMenuLoader>()});
    ASSERT_TRUE(error.has_value());
    // Table and section bear the same name here, but they are separate parts of the error.
    EXPECT_EQ(error->table(), "foodMenu");
    EXPECT_EQ(error->section(), "foodMenu");
    EXPECT_EQ(error->record(), "foodMenu_1");
    EXPECT_EQ(error->field(), "cookWay");
}

TEST(FoodMenuLevelDataTest, GoldWithTheOutfitBonusRoundsUp) {
    struct Case {
        int gold;
        float buff;
        int expected;
    };
    // The result is gold x (1 + bonus), rounded up: 5 x 1.1 = 5.5 gives 6, while 4 x 1.25 is
    // exactly 5 and stays 5. The row with 10 and 0.1 guards the edge: 0.1f lies slightly above
    // 0.1, so rounding up a more precise product would turn 11 into 12.
    for (const Case& c : {Case{5, 0.0f, 5}, Case{5, 0.1f, 6}, Case{10, 0.1f, 11}, Case{4, 0.25f, 5}, Case{4, 0.5f, 6}}) {
        FoodMenuLevelData row;
        row.gold = c.gold;
        EXPECT_EQ(row.GetGoldByRate(c.buff), c.expected) << c.gold << " x " << c.buff;
    }
}

// The lists are comma-separated texts in the table, split when they are loaded.
TEST_F(CatalogueLoaderTest, TheGameConstantsReadTheirListsAndPrices) {
    WriteTable(TableLoader::Table_GameConstant, R"({"data": {"gameConstant": {"configData": {"gameConstant": {
        "refId": "gameConstant_1", "initBigSuccessProbability": 10, "upgradeMenuPrice": "300,900,2400",
        "upgradeMenuMaterial_1": "item_101,item_102", "upgradeMenuMaterial_2": "item_102,item_103",
        "upgradeMenuMaterial_3": "item_103,item_104"}}}}})");
    auto constants = std::make_shared<GameConstantLoader>();
    ASSERT_FALSE(Load({constants}).has_value());
    GameConstantDataPtr c = constants->GetGameConstantData();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->initBigSuccessProbability, 10);
    // The split prices stay texts; GetUpgradeMenuPrice is what turns one into a number.
    EXPECT_EQ(c->upgradeMenuPrice, (std::vector<std::string>{"300", "900", "2400"}));
    // The argument counts from 1, so 1 gives "300" and 3 gives "2400". Beyond the list the answer
    // is 0 and not an error, so a caller must not take 0 for a real price.
    EXPECT_EQ(c->GetUpgradeMenuPrice(1), 300);
    EXPECT_EQ(c->GetUpgradeMenuPrice(3), 2400);
    EXPECT_EQ(c->GetUpgradeMenuPrice(4), 0);
    EXPECT_EQ(c->GetUpgradeMenuMaterial(2), (std::vector<std::string>{"item_102", "item_103"}));
    // Only three material lists exist; asking for a fourth gives an empty list.
    EXPECT_TRUE(c->GetUpgradeMenuMaterial(4).empty());
}

// The prices are checked while the table is read, so a bad one is found at start-up and not when a
// player first asks for that upgrade.
TEST_F(CatalogueLoaderTest, AnUpgradePriceThatIsNoNumberFailsAtLoading) {
    WriteTable(TableLoader::Table_GameConstant, R"({"data": {"gameConstant": {"configData": {"gameConstant": {
        "refId": "g", "initBigSuccessProbability": 10, "upgradeMenuPrice": "300,lots",
        "upgradeMenuMaterial_1": "", "upgradeMenuMaterial_2": "", "upgradeMenuMaterial_3": ""}}}}})");
    auto error = Load({std::make_shared<GameConstantLoader>()});
    ASSERT_TRUE(error.has_value());
    // The record is named by its key in the table; its refId is "g".
    EXPECT_EQ(error->record(), "gameConstant");
    EXPECT_EQ(error->field(), "upgradeMenuPrice");
    // The reason quotes the part that is wrong, which helps to find it in a longer list.
    EXPECT_NE(error->reason().find("lots"), std::string::npos);
}

// goldCost is a whole piece of JSON, with its key and a trailing comma, so that an empty text
// leaves the field out altogether. It stands before buff so that the commas still fit in both
// cases.
std::string Suite(const std::string& id, const std::string& buff, const std::string& goldCost) {
    return "\"" + id + "\": {\"refId\": \"" + id + "\", \"onestoreRefId\": \"o\", \"owner\": 1, \"subSpriteName\": \"S\", " +
           "\"skin\": 2, \"materialIcon\": \"M\", \"materialId\": \"item_101\", \"way\": 1, \"materialNum\": 5, " +
           "\"name\": \"N\", \"description\": \"D\", \"price\": 6, " + goldCost + "\"buff\": \"" + buff + "\"}";
}

TEST_F(CatalogueLoaderTest, OutfitsReadTheirBonusAndAMissingGoldCostIsZero) {
    WriteTable(TableLoader::Table_Suite,
               Sections(Section("skinSuite", Suite("skinSuite_1", "1,20", "\"goldCost\": 4000, ") + "," + Suite("skinSuite_2", "", "")) +
                        "," +
                        Section("consumeItem", R"("consumeItem_12": {"refId": "consumeItem_12", "name": "Gold",
                            "onestoreRefId": "o12", "price": 30, "param": "12000"})")));
    auto suites = std::make_shared<SuiteLoader>();
    ASSERT_FALSE(Load({suites}).has_value());

    SuiteSkinDataPtr one = suites->GetSuiteSkinData("skinSuite_1");
    ASSERT_NE(one, nullptr);
    // "1,20" is read as kind 1 and 20 percent, stored as the rate 0.2. An empty text, as in
    // skinSuite_2, means no bonus and leaves the optional empty.
    ASSERT_TRUE(one->buffData.has_value());
    EXPECT_EQ(one->buffData->kind, 1);
    EXPECT_FLOAT_EQ(one->buffData->addRate, 0.2f);
    EXPECT_EQ(one->goldCost, 4000);
    EXPECT_EQ(one->materialNum, 5);
    SuiteSkinDataPtr two = suites->GetSuiteSkinData("skinSuite_2");
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(two->buffData.has_value());
    // Unlike the fields in the parameterised test below, goldCost may be missing from the record
    // and then counts as 0.
    EXPECT_EQ(two->goldCost, 0);
    EXPECT_EQ(suites->GetSuiteSkinLength(), 2);
    // The refIds are joined by commas in the table's order. The consume items of the same table
    // are not part of this text, nor of the count above.
    EXPECT_EQ(suites->GetAllItemStr(), "skinSuite_1,skinSuite_2");
    EXPECT_EQ(suites->GetSuiteSkinData("skinSuite_3"), nullptr);

    ConsumeDataPtr gold = suites->GetConsumeData("consumeItem_12");
    ASSERT_NE(gold, nullptr);
    // param stays a text even though it looks like a number, so whoever uses it has to convert it.
    EXPECT_EQ(gold->param, "12000");
    EXPECT_EQ(gold->price, 30);
    EXPECT_EQ(suites->GetConsumeData("consumeItem_99"), nullptr);
}

TEST_F(CatalogueLoaderTest, ABonusWithoutItsPercentIsAConfigurationError) {
    // The bonus "1" has a kind but no percent. An empty text would have been accepted as no bonus,
    // so only the half-written form is an error. The consumeItem section is present but empty.
    WriteTable(TableLoader::Table_Suite, Sections(Section("skinSuite", Suite("skinSuite_4", "1", "")) + "," + Section("consumeItem", "")));
    auto error = Load({std::make_shared<SuiteLoader>()});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->record(), "skinSuite_4");
    EXPECT_EQ(error->field(), "buff");
}

TEST_F(CatalogueLoaderTest, FurnitureKeepsTheTableOrder) {
    WriteTable(TableLoader::Table_Furniture, R"({"data": {"furniture": {"configData": {
        "furniture_20": {"refId": "furniture_20", "type": 2, "subType": 6, "icon": "I20", "subSpriteName": "F20", "price": 300},
        "furniture_3": {"refId": "furniture_3", "type": 1, "subType": 1, "icon": "I3", "subSpriteName": "Floor_1", "price": 0}}}}})");
    auto furniture = std::make_shared<FurnitureLoader>();
    ASSERT_FALSE(Load({furniture}).has_value());
    std::vector<std::string> order;
    // The pieces are walked through as pairs of refId and record. By number, 3 would come before
    // 20; the table has them the other way round, and so must the list.
    for (const auto& [id, piece] : furniture->GetFurnitureDataList()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"furniture_20", "furniture_3"}));
    EXPECT_EQ(furniture->GetFurnitureLength(), 2);
    ASSERT_NE(furniture->GetFurnitureData("furniture_3"), nullptr);
    EXPECT_EQ(furniture->GetFurnitureData("furniture_3")->subSpriteName, "Floor_1");
    // type and subType are separate fields; this one has 2 and 6, so mixing them up would show.
    EXPECT_EQ(furniture->GetFurnitureData("furniture_20")->subType, 6);
    EXPECT_EQ(furniture->GetFurnitureData("furniture_1"), nullptr);
}

// A field the reader names and the record lacks fails the load, naming table, record and field.
struct MissingField {
    const char* name;
    // A factory and not a finished loader: the rows are built when the tests are registered, while
    // the loader is made in the test body, new for each row.
    std::function<std::shared_ptr<CommonLoader>()> make;
    // path says where the table is written and text is its whole JSON.
    std::string path, text;
    // The table's name as the error reports it, which is kept apart from the path above.
    const char* table;
    const char* record;
    // For a value inside a nested object this is the full path with dots, not just the last name.
    const char* field;
};

// GoogleTest uses this to print a row when a test fails, and it must stay in the same namespace as
// the struct to be found.
std::ostream& operator<<(std::ostream& os, const MissingField& c) { return os << c.name; }

// Joins the table-writing fixture with GetParam, which TEST_P needs.
class MissingFieldTest : public config_test::LoaderFixture, public ::testing::WithParamInterface<MissingField> {};

TEST_P(MissingFieldTest, NamesTableRecordAndField) {
    const MissingField& c = GetParam();
    WriteTable(c.path, c.text);
    auto error = Load({c.make()});
    // An ASSERT, because the checks below read the error through the optional.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), c.table);
    EXPECT_EQ(error->record(), c.record);
    EXPECT_EQ(error->field(), c.field);
    // The field is searched for together with its quotation marks, so a longer name that merely
    // contains it does not pass.
    EXPECT_NE(error->Message().find(std::string("\"") + c.field + "\""), std::string::npos) << error->Message();
}

// The field named in a row must be the one reported, so a loader that gains a required field may
// need that field added to its row here. The dish level shows a nested gap: the record is
// foodMenu_1 and the field is "levelData.1.wheelProbability", where "1" is the key of the level.
// The product row fails in the second section of the suite table, after an empty first one. Row
// names become test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    EachTable, MissingFieldTest,
    ::testing::Values(
        MissingField{"Item", [] { return std::make_shared<ItemLoader>(); }, TableLoader::Table_Items,
                     R"({"data": {"item_1": {"refId": "item_1", "descrition": "D", "smallIcon": "S"}}})", "item", "item_1",
                     "bigIcon"},
        MissingField{"Achievement", [] { return std::make_shared<AchievementLoader>(); }, TableLoader::Table_Achievement,
                     R"({"data": {"achievement_1": {"refId": "achievement_1", "name": "N", "descrition": "D", "icon": "I", "gold": 1}}})",
                     "achievement", "achievement_1", "count"},
        MissingField{"CustomerType", [] { return std::make_shared<CustomerLoader>(); }, TableLoader::Table_Customer,
                     R"({"data": {"customerKind": {"configData": {}}, "customerType": {"configData": {"customerType_1": {
                         "refId": "customerType_1", "kind": 1, "clothes": "C1", "name": "N", "descrition": "D",
                         "maxSatisfaction": 1, "foodMenuRefId": "foodMenu_1", "rare": 0}}}, "customer": {"configData": {}}}})",
                     "customer", "customerType_1", "gender"},
        MissingField{"Chef", [] { return std::make_shared<ChefLoader>(); }, TableLoader::Table_Chef,
                     R"({"data": {"chef": {"configData": {"chef_1": {"refId": "chef_1", "name": "N", "level": 1, "skin": 1,
                         "skeleton": "Chef", "gold": 0, "reduceCD": 0, "reduceFoodMaterialCD": 0, "wheelProbability": 0,
                         "gainWay": 0}}}}})",
                     "chef", "chef_1", "unLockLevel"},
        MissingField{"DishLevel", [] { return std::make_shared<FoodMenuLoader>(); }, TableLoader::Table_Food_Menu,
                     R"({"data": {"cookWay": {"configData": {"c": {"refId": "1", "CD": "1", "cookKind": 0}}},
                         "foodField": {"configData": {}}, "foodMenu": {"configData": {"foodMenu_1": {"refId": "foodMenu_1",
                         "cookWay": 1, "foodMeterial": "", "visible": 1, "levelData": {"1": {"rank": 1, "name": "N",
                         "gold": 5, "upBigSuccessProbability": 0}}}}}}})",
                     "foodMenu", "foodMenu_1", "levelData.1.wheelProbability"},
        MissingField{"GameConstant", [] { return std::make_shared<GameConstantLoader>(); }, TableLoader::Table_GameConstant,
                     R"({"data": {"gameConstant": {"configData": {"gameConstant": {"refId": "g",
                         "initBigSuccessProbability": 10, "upgradeMenuPrice": "1,2,3", "upgradeMenuMaterial_1": "",
                         "upgradeMenuMaterial_2": ""}}}}})",
                     "gameConstant", "gameConstant", "upgradeMenuMaterial_3"},
        MissingField{"Product", [] { return std::make_shared<SuiteLoader>(); }, TableLoader::Table_Suite,
                     R"({"data": {"skinSuite": {"configData": {}}, "consumeItem": {"configData": {"consumeItem_11": {
                         "refId": "consumeItem_11", "name": "N", "onestoreRefId": "o", "param": "2000"}}}}})",
                     "suite", "consumeItem_11", "price"},
        MissingField{"Thief", [] { return std::make_shared<EventChefLoader>(); }, TableLoader::Table_EventChef,
                     R"({"data": {"eventChef_1": {"refId": "eventChef_1", "times": 1, "speed": 14}}})", "eventChef",
                     "eventChef_1", "outSpeed"},
        MissingField{"Cola", [] { return std::make_shared<EventColaLoader>(); }, TableLoader::Table_EventCola,
                     R"({"data": {"eventCola_1": {"refId": "eventCola_1"}}})", "eventCola", "eventCola_1", "moveTime"},
        MissingField{"Furniture", [] { return std::make_shared<FurnitureLoader>(); }, TableLoader::Table_Furniture,
                     R"({"data": {"furniture": {"configData": {"furniture_1": {"refId": "furniture_1", "type": 1,
                         "icon": "I", "subSpriteName": "S", "price": 0}}}}})",
                     "furniture", "furniture_1", "subType"}),
    [](const ::testing::TestParamInfo<MissingField>& info) { return std::string(info.param.name); });

}  // namespace
