/*
 * Runs the data checker over a copy of a small data set, over that copy with one thing broken at a
 * time, and over the shipped tables. A seeded case edits a JSON file in the copy, calls RunChecks
 * and looks for a fault with the expected table, record, field and piece of message. The edit has
 * to come before RunChecks, as the checker sees only what is on disk when it first reads a table.
 * The lucky-draw rule is also tried directly, by its weights and without an engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "checker/checks.h"
#include "checker/data_checker.h"
#include "framework/utils/json.h"
#include "support/headless_fixture.h"

namespace {

using bistro::Json;
using bistro::datacheck::Fault;
using bistro::datacheck::Faults;

// BISTRO_SOURCE_DIR comes from the build, so the fixture is found whatever folder the test is
// started from.
const std::string kFixture = std::string(BISTRO_SOURCE_DIR) + "/tests/tools/datacheck/data";

// Puts every fault on its own line for a failure message, so an unexpected fault shows in the
// test's output.
std::string Lines(const Faults& faults) {
    std::string out;
    for (const Fault& f : faults) out += f.Line() + "\n";
    return out;
}

// A copy of the small fixture data set in a resources folder of its own, which a test may change
// before the checker first reads it.
class DataCheckTest : public bistro_test::HeadlessFixture {
protected:
    // The copy comes before the base SetUp, which builds the engine on the folder that MakeConfig
    // names. The target folder already exists, made by resources_, so the contents of the data set
    // land directly in it.
    void SetUp() override {
        std::filesystem::copy(kFixture, resources_.path(), std::filesystem::copy_options::recursive);
        HeadlessFixture::SetUp();
    }

    // The base SetUp calls this override, and its resourceDir replaces one taken from
    // BISTRO_RESOURCE_DIR. The fixed seed and the data folder of the base are kept.
    engine::AppConfig MakeConfig() override {
        engine::AppConfig cfg = HeadlessFixture::MakeConfig();
        cfg.resourceDir = resources_.path();
        return cfg;
    }

    // A table is named by its path below json/ without the ending, so "event/event" is
    // json/event/event.json.
    std::string File(const std::string& table) const { return resources_.path() + "/json/" + table + ".json"; }

    // Changes the "data" of a table of the copy.
    void Change(const std::string& table, const std::function<void(Json&)>& change) {
        // Reads the whole file, lets change edit what stands under "data" in place, and writes
        // everything back. Since change gets a reference to that value, it can also replace it
        // whole, as TableWithoutData does with nullptr.
        Json root;
        {
            // The inner block closes the file before it is opened again for writing.
            std::ifstream in(File(table));
            root = Json::parse(in);
        }
        change(root["data"]);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the checker runs.
        std::ofstream(File(table)) << root.dump(1);
    }

    // Made with the fixture object, so its path is ready when SetUp runs, and removed after
    // TearDown has dropped the engine. GoogleTest makes a new fixture object for each test, so no
    // change reaches the next one.
    bistro_test::TempDir resources_;
};

// The ground the seeded cases stand on: with no fault in the untouched copy, a fault found after a
// change comes from that change.
TEST_F(DataCheckTest, TheFixtureKeepsEveryRule) {
    const Faults faults = bistro::datacheck::RunChecks();
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The shipped data set.
using ShippedDataCheckTest = bistro_test::HeadlessFixture;

// Uses the plain fixture, so the tables come from BISTRO_RESOURCE_DIR, or from the engine's
// default folder when that is not set.
TEST_F(ShippedDataCheckTest, TheShippedTablesKeepEveryRule) {
    const Faults faults = bistro::datacheck::RunChecks();
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The records of the fixture that the cases change.
Json& Record(Json& data, const char* section, const char* id) { return data[section]["configData"][id]; }
// Finds a level by its id: one that starts with "pass" is looked up in pass_1 under passLevelData,
// another in activity_1 under activityLevelData. The month is fixed, so "pass_1_3" and
// "activity_1_2" are reached, but an id of a second month would still be sought in the first.
Json& Level(Json& data, const std::string& id) {
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    const bool basic = id.rfind("pass", 0) == 0;
    return data["pass"]["configData"][basic ? "pass_1" : "activity_1"][basic ? "passLevelData" : "activityLevelData"][id];
}

// One broken rule and the fault it must give. The file changed and the table blamed can differ:
// MoreTakeOutsThanVisits edits event/aimTip, but the fault is expected in table "event" at
// pass_1_7, the level that uses the aim.
struct SeededFault {
    const char* name;
    const char* table;  // the file changed, below json/
    std::function<void(Json&)> change;
    // What the fault line must say.
    const char* faultTable;
    // Compared whole; "" stands for a fault tied to no single record, as in TableWithoutData.
    const char* record;
    // Compared whole, with list positions written out, as in "[2].itemRefId"; "" means the fault
    // concerns the record as a whole.
    const char* field;
    const char* message;  // a part of the message
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const SeededFault& c) { return os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one DataCheckTest already has.
class SeededFaultTest : public DataCheckTest, public ::testing::WithParamInterface<SeededFault> {};

// Passes when at least one fault matches in all four parts; further faults are allowed, since one
// change may break several rules. Table, record and field must be equal, while the message need
// only contain the given piece, so its wording may change around it.
TEST_P(SeededFaultTest, IsReportedOnOneLineNamingTableRecordAndField) {
    const SeededFault& c = GetParam();
    Change(c.table, c.change);
    const Faults faults = bistro::datacheck::RunChecks();
    bool found = false;
    for (const Fault& f : faults)
        found = found || (f.table == c.faultTable && f.record == c.record && f.field == c.field &&
                          f.message.find(c.message) != std::string::npos);
    // Lists what the checker did report, so a wrong record or field can be told from a missing
    // fault.
    EXPECT_TRUE(found) << "expected table \"" << c.faultTable << "\", record \"" << c.record << "\", field \"" << c.field
                       << "\": ..." << c.message << "...\ngot:\n"
                       << Lines(faults);
}

// Each row gives the test's name, the file to change, the change, and then the table, record,
// field and piece of message expected. Some rows edit the same field and differ only in the
// message: a rare customer of 404 is missing, while 101 exists but is not of a rare type. A new
// row should leave the other values consistent, or the checker may stop at an earlier problem and
// the expected fault never appear.
const std::vector<SeededFault> kSeededFaults = {
    // A table that cannot be read, and one that is missing.
    {"MissingField", "chef/chef", [](Json& d) { Record(d, "chef", "chef_2").erase("name"); },
     "chef", "chef_2", "name", "not found"},

    // Ids one table names in another.
    {"LevelNamesAMissingAimTable", "event/event", [](Json& d) { Level(d, "pass_1_3")["aimTipRefId"] = "aimTip_99"; },
     "event", "pass_1_3", "aimTipRefId", "aimTip_99"},
    {"LevelNamesAMissingLayout", "event/event", [](Json& d) { Level(d, "pass_1_4")["layoutRefId"] = "layout_9"; },
     "event", "pass_1_4", "layoutRefId", "layout_9"},
    {"LevelNamesAMissingBoxRule", "event/event", [](Json& d) { Level(d, "activity_1_2")["boxRuleRefId"] = "boxRule_9"; },
     "event", "activity_1_2", "boxRuleRefId", "boxRule_9"},
    {"LevelItemIsNotAnItem", "event/event", [](Json& d) { Level(d, "pass_1_4")["itemData"]["itemRefId"] = "item_77"; },
     "event", "pass_1_4", "itemData.itemRefId", "item_77"},
    {"LevelItemIsNoSecretItem", "event/event", [](Json& d) { Level(d, "pass_1_4")["itemData"]["itemRefId"] = "item_101"; },
     "event", "pass_1_4", "itemData.itemRefId", "no secret item"},
    {"PrizeIsNotAnItem", "event/boxReward", [](Json& d) { Record(d, "boxRule", "boxRule_1")[2]["itemRefId"] = "item_55"; },
     "boxReward", "boxRule_1", "[2].itemRefId", "item_55"},
    {"TypeUnlocksAMissingDish", "role/customer",
     [](Json& d) { Record(d, "customerType", "customerType_2")["foodMenuRefId"] = "foodMenu_40"; },
     "customer", "customerType_2", "foodMenuRefId", "foodMenu_40"},
    {"CustomerOfAMissingType", "role/customer",
     [](Json& d) { Record(d, "customer", "customer_203")["customerTypeRefId"] = 9; },
     "customer", "customer_203", "customerTypeRefId", "type 9"},
    {"SpecialWaveOfAMissingCustomer", "event/event",
     [](Json& d) { Record(d, "specialEvent", "specialEvent_1")["customerGroup"] = "101,999"; },
     "event", "specialEvent_1", "customerGroup", "customer 999"},
    {"RareCustomerIsMissing", "event/event",
     [](Json& d) { Record(d, "rule", "rule_2")["rareData"]["customer"] = 404; },
     "event", "rule_2", "rareData.customer", "customer 404"},
    {"RareCustomerIsNotRare", "event/event",
     [](Json& d) { Record(d, "rule", "rule_2")["rareData"]["customer"] = 101; },
     "event", "rule_2", "rareData.customer", "not of a rare type"},
    {"ExchangeOfAMissingMaterial", "suite/suite",
     [](Json& d) { Record(d, "skinSuite", "skinSuite_3")["materialId"] = "item_300"; },
     "suite", "skinSuite_3", "materialId", "item_300"},
    {"UpgradeMaterialIsNoMaterial", "gameConstant/gameConstant",
     [](Json& d) { Record(d, "gameConstant", "gameConstant")["upgradeMenuMaterial_2"] = "item_102,item_1"; },
     "gameConstant", "gameConstant", "upgradeMenuMaterial_2", "item_1"},
    {"DishOfAMissingField", "chef/foodMenu", [](Json& d) { Record(d, "foodMenu", "foodMenu_4")["foodMeterial"] = "7"; },
     "foodMenu", "foodMenu_4", "foodMeterial", "field 7"},
    {"TheCodesChefIsMissing", "chef/chef", [](Json& d) { d["chef"]["configData"].erase("chef_13"); },
     "chef", "chef_13", "", "the game's code names"},
    {"TheCodesProductIsMissing", "suite/suite", [](Json& d) { d["consumeItem"]["configData"].erase("consumeItem_31"); },
     "suite", "consumeItem_31", "", "the game's code names"},

    // Waves of at most four customers, with an order for each.
    {"WaveOfFiveCustomers", "event/event",
     [](Json& d) {
         // Semicolons separate the customers' orders and commas the items of one order. Five
         // customers get five orders here, so the counts agree and the limit of four customers is
         // the rule that breaks.
         Json& wave = Record(d, "commonEvent", "commonEvent_3");
         wave["customerGroup"] = "101,102,101,102,101";
         wave["orderFoodMuneData"] = "1;1;2;2;3";
     },
     "event", "commonEvent_3", "customerGroup", "5 customers"},
    {"WaveWithAnOrderTooMany", "event/event",
     [](Json& d) { Record(d, "commonEvent", "commonEvent_2")["orderFoodMuneData"] = "1,2;3"; },
     "event", "commonEvent_2", "orderFoodMuneData", "2 orders for 1 customers"},
    {"OrderOfFiveItems", "event/event",
     [](Json& d) { Record(d, "commonEvent", "commonEvent_2")["orderFoodMuneData"] = "1,2,3,1,2"; },
     "event", "commonEvent_2", "orderFoodMuneData", "orders 5 items"},

    // Orders only for cook positions the level has and machines the player owns by then.
    {"OrderForACellTheLevelLacks", "event/event", [](Json& d) { Level(d, "pass_1_3")["foodMenuData"] = "1,2"; },
     "event", "pass_1_3", "foodMenuData", "2 dishes"},
    {"OrderForAPositionBeyondTheDishes", "event/event",
     [](Json& d) { Record(d, "commonEvent", "commonEvent_2")["orderFoodMuneData"] = "1,4"; },
     "event", "pass_1_2", "ruleRefId", "cook position 4, but the level has 3 dishes"},
    {"OrderForADeviceNotOwnedYet", "event/event",
     [](Json& d) { Record(d, "commonEvent", "commonEvent_4")["orderFoodMuneData"] = "12;1"; },
     "event", "pass_1_8", "ruleRefId", "device 2 (cook position 12)"},
    {"OrderForADeviceNotInTheTable", "event/event",
     [](Json& d) { Record(d, "commonEvent", "commonEvent_4")["orderFoodMuneData"] = "19;1"; },
     "event", "commonEvent_4", "orderFoodMuneData", "device 9"},
    {"ThreeMachinesInOneLevel", "event/event",
     [](Json& d) {
         // Positions above 10 stand for machines: 12 is device 2, so "11;12;13" orders from
         // devices 1, 2 and 3. The group grows to three customers to keep one order for each.
         Record(d, "commonEvent", "commonEvent_4")["customerGroup"] = "101,102,101";
         Record(d, "commonEvent", "commonEvent_4")["orderFoodMuneData"] = "11;12;13";
         Level(d, "pass_1_8")["levelRefId"] = "pass_1_8";
     },
     "event", "pass_1_8", "ruleRefId", "3 machines"},

    // Box sets whose lucky draw can always finish.
    {"BoxSetOfThreeRows", "event/boxReward", [](Json& d) { Record(d, "boxRule", "boxRule_1").erase(3); },
     "boxReward", "boxRule_1", "", "four boxes need four"},
    {"BoxesThatCannotBeFilled", "event/boxReward",
     [](Json& d) {
         // The set still has four rows, so the row count is right, but only two have a weight to
         // be selected by. With those two in boxes, the remaining weights add up to 0 and the
         // other boxes stay empty.
         Json& set = Record(d, "boxRule", "boxRule_1");
         set[2]["selectWeight"] = 0;
         set[3]["selectWeight"] = 0;
     },
     "boxReward", "boxRule_1", "", "can never be filled"},
    {"PrizeThatCannotBeDrawn", "event/boxReward",
     [](Json& d) {
         // The selection weights stay as they are, so the boxes can be filled and the fault lies
         // in the draw alone.
         for (Json& row : Record(d, "boxRule", "boxRule_1")) row["drawWeight"] = 0;
     },
     "boxReward", "boxRule_1", "", "can never be drawn"},

    // Months of 15 days, levels named and chained by their place.
    {"MonthWithoutDay14", "event/event",
     [](Json& d) {
         // Erased through the list that holds it, because Level gives the record itself and can
         // change only what is inside.
         d["pass"]["configData"]["pass_1"]["passLevelData"].erase("pass_1_14");
         Level(d, "pass_1_13")["nextLevelRefId"] = "pass_1_15";  // a next level that is there: the table reads
     },
     "event", "pass_1", "passLevelData", "day 14 is missing"},
    {"LevelOpensTheWrongNextLevel", "event/event", [](Json& d) { Level(d, "pass_1_5")["nextLevelRefId"] = "pass_1_7"; },
     "event", "pass_1_5", "nextLevelRefId", "pass_1_6"},
    {"LevelOpensAMissingLevel", "event/event", [](Json& d) { Level(d, "pass_1_15")["nextLevelRefId"] = "pass_2_1"; },
     "event", "pass_1_15", "nextLevelRefId", "does not exist"},
    {"StarGateOutOfReach", "event/event", [](Json& d) { Level(d, "pass_1_15")["unlockStar"] = 60; },
     "event", "pass_1_15", "unlockStar", "60 stars"},
    {"SceneWithoutANumber", "event/event", [](Json& d) { Level(d, "pass_1_2")["scenePrefabName"] = "Garden"; },
     "event", "pass_1_2", "scenePrefabName", "scene number"},

    // Rules.
    {"IntervalsThatDoNotFitTheWaves", "event/event", [](Json& d) { Record(d, "rule", "rule_3")["intervalTime"] = "6"; },
     "event", "rule_3", "intervalTime", "1 intervals for 3 waves"},
    {"WavesWrittenAsARange", "event/event", [](Json& d) { Record(d, "rule", "rule_1")["commonEvents"] = "1_3"; },
     "event", "rule_1", "commonEvents", "1 pieces for 2 intervals"},
    {"RuleOfAnUnknownType", "event/event", [](Json& d) { Record(d, "rule", "rule_1")["type"] = 3; },
     "event", "rule_1", "type", "no waves"},
    {"SpecialPositionBeyondTheWaves", "event/event", [](Json& d) { Record(d, "rule", "rule_2")["specialWave"] = 4; },
     "event", "rule_2", "specialWave", "position 4"},

    // Aims that match the level's events.
    {"MiceAimWithoutMice", "event/event",
     [](Json& d) { Level(d, "pass_1_6")["smallEventData"] = Json::parse(R"({"eventId": 1, "num": 3, "intervalTime": 20})"); },
     "event", "pass_1_6", "aimTipRefId", "the mouse event"},
    {"MoreTakeOutsThanVisits", "event/aimTip",
     [](Json& d) { Record(d, "aimTip", "aimTip_4")["startAimConfig"][0]["number"] = 3; },
     "event", "pass_1_7", "aimTipRefId", "3 take-out visits"},
    {"MoreLadiesThanComeForSure", "event/aimTip",
     [](Json& d) { Record(d, "aimTip", "aimTip_3")["startAimConfig"][1]["number"] = 3; },
     "event", "pass_1_6", "aimTipRefId", "of gender 2"},
    {"ChallengeWithAnotherAim", "event/aimTip",
     [](Json& d) { Record(d, "aimTip", "aimTip_2")["endAimConfig"] = Json::parse(R"([{"aimType": 22}])"); },
     "aimTip", "aimTip_2", "challengeConfig", "only aim"},
    {"NormalLevelWithOneAim", "event/aimTip",
     [](Json& d) {
         // Dropping one start aim and emptying the end aims leaves a single aim over both lists,
         // the "1 aims" of the message.
         Record(d, "aimTip", "aimTip_1")["startAimConfig"].erase(1);
         Record(d, "aimTip", "aimTip_1")["endAimConfig"] = Json::array();
     },
     "aimTip", "aimTip_1", "", "1 aims"},
    {"StartAimOfAnEndType", "event/aimTip",
     [](Json& d) { Record(d, "aimTip", "aimTip_4")["startAimConfig"][1]["aimType"] = 22; },
     "aimTip", "aimTip_4", "startAimConfig", "no start aim"},

    // Dishes the player owns when the level can first be played.
    {"DishNotOwnedYet", "event/event", [](Json& d) { Level(d, "pass_1_2")["foodMenuData"] = "1,2,5"; },
     "event", "pass_1_2", "foodMenuData", "dish 5 is not owned yet"},
    {"ActivityDishNotOwnedYet", "event/event", [](Json& d) { Level(d, "activity_1_5")["foodMenuData"] = "10,11,6"; },
     "event", "activity_1_5", "foodMenuData", "dish 6 is not owned yet"},
    {"DishTwiceInALevel", "event/event", [](Json& d) { Level(d, "pass_1_2")["foodMenuData"] = "1,2,2"; },
     "event", "pass_1_2", "foodMenuData", "dish 2 stands twice"},
    {"RabbitFieldWithoutTheRabbit", "event/event", [](Json& d) { Level(d, "activity_1_3")["smallEventData"] = ""; },
     "event", "activity_1_3", "foodMenuData", "no rabbit event"},

    // The tutorials' levels.
    {"GuidedLevelWithTwoSeats", "event/event", [](Json& d) { Level(d, "pass_1_1")["layoutRefId"] = "layout_2"; },
     "event", "pass_1_1", "layoutRefId", "seat 3"},
    {"GuidedLevelWithItsDishesSwapped", "event/event", [](Json& d) { Level(d, "pass_1_1")["foodMenuData"] = "2,1,3"; },
     "event", "pass_1_1", "foodMenuData", "dish 1 in cell 1"},
    {"WheelTutorialWithoutAWheelDish", "event/event", [](Json& d) { Level(d, "pass_1_5")["foodMenuData"] = "1,2,4,3"; },
     "event", "pass_1_5", "foodMenuData", "timing wheel"},
    {"EggplantTutorialWithoutAField", "event/event", [](Json& d) { Level(d, "pass_1_15")["foodMenuData"] = "1,2,3"; },
     "event", "pass_1_15", "foodMenuData", "planted field"},

    // Big and small events.
    {"ThiefComesMoreOftenThanItsRows", "event/event", [](Json& d) { Level(d, "pass_1_13")["bigEventData"]["boNumber"] = "1,2"; },
     "event", "pass_1_13", "bigEventData.boNumber", "appearance 2"},
    {"BigEventOnAWaveTheLevelLacks", "event/event", [](Json& d) { Level(d, "pass_1_3")["bigEventData"]["boNumber"] = "7"; },
     "event", "pass_1_3", "bigEventData.boNumber", "wave 7"},
    {"TakeOutOrderTooBig", "event/event", [](Json& d) { Level(d, "pass_1_7")["bigEventData"]["maxFoodNum"] = 9; },
     "event", "pass_1_7", "bigEventData.maxFoodNum", "9 items"},
    {"UnknownSmallEvent", "event/event", [](Json& d) { Level(d, "pass_1_10")["smallEventData"]["eventId"] = 7; },
     "event", "pass_1_10", "smallEventData.eventId", "no small event 7"},
    {"SeasonThatDoesNotExist", "event/event", [](Json& d) { Level(d, "pass_1_6")["sceneEffectData"]["season"] = 5; },
     "event", "pass_1_6", "sceneEffectData.season", "season 5"},
    {"ColaAttemptWithoutARow", "event/eventCola", [](Json& d) { d.erase("eventCola_1"); },
     "eventCola", "eventCola_1", "refId", "without gaps"},

    // The other catalogue rules.
    {"TypesWithAGap", "role/customer",
     [](Json& d) {
         // Taken by value, so type 3 keeps its own id while the copy becomes type 5. The refId is
         // changed to agree with the new key, which leaves the gap as the thing wrong; the fault
         // names the absent customerType_4.
         Json type = Record(d, "customerType", "customerType_3");
         type["refId"] = "customerType_5";
         d["customerType"]["configData"]["customerType_5"] = type;
     },
     "customer", "customerType_4", "refId", "without gaps"},
    {"SatisfactionThatCannotFill", "role/customer",
     [](Json& d) { Record(d, "customerType", "customerType_1")["maxSatisfaction"] = 3; },
     "customer", "customerType_1", "maxSatisfaction", "is 3"},
    {"ListedDishWithoutItsFourthLevel", "chef/foodMenu",
     [](Json& d) { Record(d, "foodMenu", "foodMenu_7")["levelData"].erase("4"); },
     "foodMenu", "foodMenu_7", "levelData", "ranks 1 to 4"},
    {"ChefWithTwoAbilities", "chef/chef", [](Json& d) { Record(d, "chef", "chef_4")["wheelProbability"] = 5; },
     "chef", "chef_4", "reduceCD", "one ability"},
    {"LevelUnlockChefNoLevelGives", "chef/chef", [](Json& d) { Record(d, "chef", "chef_13")["gainWay"] = 1; },
     "chef", "chef_13", "gainWay", "no level gives"},
    {"SeatFarOffTheFloor", "event/scene",
     [](Json& d) { Record(d, "layout", "layout_2")["seatConfig"][1]["position"][0] = {{"x", 100000}, {"y", -100000}}; },
     "scene", "layout_2", "seatConfig[1].position[0]", "off the floor"},
    {"SeatAtTheFloorsEdge", "event/scene",
     [](Json& d) { Record(d, "layout", "layout_2")["seatConfig"][0]["position"][0] = {{"x", 33}, {"y", 10}}; },
     "scene", "layout_2", "seatConfig[0].position[0]", "off the floor"},
    {"SeatsThatAreNoList", "event/scene", [](Json& d) { Record(d, "layout", "layout_2")["seatConfig"] = ""; },
     "scene", "layout_2", "seatConfig", "a list of tables"},
    {"LevelCooksAMissingDish", "event/event", [](Json& d) { Level(d, "pass_1_3")["foodMenuData"] = "1,2,77"; },
     "event", "pass_1_3", "foodMenuData", "dish 77 is not in the dish table"},
    {"TableWithoutData", "item/item", [](Json& d) { d = nullptr; }, "item", "", "data", "not an object"},
    {"LayoutPlacingAMachine", "event/scene",
     [](Json& d) { Record(d, "layout", "layout_2")["seatConfig"][1]["objectType"] = 7; },
     "scene", "layout_2", "seatConfig[1].objectType", "placed by the level itself"},
    {"DeviceListShorterThanItsLevels", "event/scene", [](Json& d) { Record(d, "device", "device_3")["maxLevel"] = 3; },
     "scene", "device_3", "abilityValue", "1 numbers, but maxLevel 3 needs 2"},
    {"AchievementWithoutACell", "achievement/achievement",
     [](Json& d) {
         // Achievements stand directly under "data", with no section or configData between. The
         // copy gets a refId that agrees with its key, so it is a well-formed ninth entry and only
         // lacks a cell to be shown in.
         d["achievement_9"] = d["achievement_8"];
         d["achievement_9"]["refId"] = "achievement_9";
     },
     "achievement", "achievement_9", "refId", "no cell"},
    {"OutfitOnlyThroughTheServer", "suite/suite",
     [](Json& d) {
         // A reference, so both edits reach the record that Change writes back.
         Json& suite = Record(d, "skinSuite", "skinSuite_5");
         suite["way"] = 2;
         suite.erase("goldCost");
     },
     "suite", "skinSuite_5", "way", "web server"},
    {"TwoFreePiecesInOneSlot", "furniture/furniture",
     [](Json& d) { Record(d, "furniture", "furniture_112")["price"] = 0; },
     "furniture", "furniture_112", "price", "second free piece of slot 1"},

    // Texts in English and Simplified Chinese.
    {"TextWithoutChinese", "common/language", [](Json& d) { d["Chef_Name_2"].erase("Zh-CN"); },
     "chef", "chef_2", "name", "no Simplified Chinese"},
    {"AimTextMissing", "common/language", [](Json& d) { d.erase("AimTip_3"); },
     "aimTip", "aimTip_3", "aimType", "AimTip_3"},
    {"DeviceTextMissing", "common/language", [](Json& d) { d.erase("Restaurant_Panel_Device_4_Level_2"); },
     "scene", "device_4", "maxLevel", "Restaurant_Panel_Device_4_Level_2"},
    {"PlaceholderOnlyInEnglish", "common/language", [](Json& d) { d["AimType_53"]["Zh-CN"] = "服务客人"; },
     "language", "AimType_53", "Zh-CN", "placeholders"},
};

// Each row becomes a test of its own, named after the row, so one kind of fault can be run by a
// filter. GoogleTest needs these names to be unique and made of letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(EachKind, SeededFaultTest, ::testing::ValuesIn(kSeededFaults),
                         [](const ::testing::TestParamInfo<SeededFault>& info) { return std::string(info.param.name); });

// The lucky-draw rule on its own, by its weights.
struct DrawCase {
    // Entry i of both lists belongs to the same row, so the lists have equal length.
    std::vector<int> select, draw;
    // True when CheckLuckyDraw must find nothing to object to.
    bool finishes;
};

TEST(LuckyDrawCheckTest, AnswersWhetherTheDrawsCanAlwaysFinish) {
    // What counts is a row's share of the weight still in play, which grows as other rows leave.
    // In the second case 5 of 1015 is about 0.5 %, but once the row of 1000 is gone it is 5 of 15,
    // a third. In the case with draw weights 10, 10, 0, 0, opening the first two leaves a sum of 0
    // to draw from.
    const std::vector<DrawCase> cases = {
        {{25, 25, 25, 25}, {25, 25, 25, 25}, true},
        // A tiny row is chosen once the big ones have shrunk the sum.
        {{1000, 5, 5, 5}, {1, 1, 1, 1}, true},
        {{10, 10, 10}, {1, 1, 1}, false},
        // Two rows of no weight are left once the others are in the boxes: 0 / 0 is no share.
        {{5, 5, 0, 0}, {1, 1, 1, 1}, false},
        // 200 rows of 0.5 % each: none can be chosen at all.
        {std::vector<int>(200, 1), std::vector<int>(200, 1), false},
        // The third draw may find only boxes of no draw weight left.
        {{25, 25, 25, 25}, {10, 10, 0, 0}, false},
        // One row below 1 % of the draw weight while all four are closed, but above once one opens.
        {{25, 25, 25, 25}, {1000, 1000, 1000, 5}, true},
    };
    for (const DrawCase& c : cases) {
        const std::string why = bistro::datacheck::CheckLuckyDraw(c.select, c.draw);
        // An empty answer means the draws can finish. The weights are printed because the cases
        // have no names, and EXPECT lets the remaining ones run after a failure.
        EXPECT_EQ(why.empty(), c.finishes) << "select " << ::testing::PrintToString(c.select) << " draw "
                                           << ::testing::PrintToString(c.draw) << ": " << why;
    }
}

// Two unrelated problems in different tables show that a missing file does not end the run.
TEST_F(DataCheckTest, AMissingTableIsReportedWithItsFileAndTheOthersAreStillChecked) {
    std::filesystem::remove(File("furniture/furniture"));
    Change("chef/chef", [](Json& d) { Record(d, "chef", "chef_4")["level"] = 9; });
    const Faults faults = bistro::datacheck::RunChecks();
    bool missing = false, checked = false;
    for (const Fault& f : faults) {
        missing = missing || (f.table == "furniture" && f.message.find("furniture/furniture.json is missing") != std::string::npos);
        // Only the place is compared here, as this test asks whether the chef table was checked at
        // all, not how the fault is worded.
        checked = checked || (f.table == "chef" && f.record == "chef_4" && f.field == "level");
    }
    EXPECT_TRUE(missing) << Lines(faults);
    EXPECT_TRUE(checked) << Lines(faults);
}

// Text where the speed should be a number makes the table unreadable. Exactly one fault must come
// of it, so the tables that refer to customers may not add faults of their own.
TEST_F(DataCheckTest, ATableThatCannotBeReadIsReportedAloneWithItsRecordAndField) {
    Change("role/customer", [](Json& d) { Record(d, "customer", "customer_101")["speed"] = "fast"; });
    const Faults faults = bistro::datacheck::RunChecks();
    // An ASSERT, because the lines below index the first fault and must not run on an empty list.
    ASSERT_EQ(faults.size(), 1u) << Lines(faults);
    EXPECT_EQ(faults[0].table, "customer");
    EXPECT_EQ(faults[0].record, "customer_101");
    EXPECT_EQ(faults[0].field, "speed");
    // Checks the printed line as well as the separate fields, since the line is what a reader of
    // the report sees.
    EXPECT_NE(faults[0].Line().find("table \"customer\", record \"customer_101\", field \"speed\""), std::string::npos)
        << faults[0].Line();
}

}  // namespace
