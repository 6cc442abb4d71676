/*
 * Tests how the event table becomes the shared catalogue of waves, wave rules, months and levels
 * that GenerationDataManager answers from. The helpers build JSON text for one table, the fixture
 * writes it beside five small supporting tables, runs the loaders and returns the load error, if
 * there was one. After a successful load the tests query the catalogue through its static methods.
 * After a failed one they check which table, record and field the error names. Several cases need
 * no table and call the parsing or id-building functions directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "loader_fixture.h"
#include "shell/config/aim_tip_loader.h"
#include "shell/config/box_reward_loader.h"
#include "shell/config/customer_loader.h"
#include "shell/config/events_loader.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/item_loader.h"
#include "shell/config/scene_loader.h"

namespace {

using namespace bistro;
using GDM = GenerationDataManager;

// The one item that a level's "itemData" can point to. The catalogue test expects "item_1" to
// resolve to a record.
const char* const kItems = R"({"data": {"item_1": {"refId": "item_1", "descrition": "D", "smallIcon": "S", "bigIcon": "B"}}})";
// Customers 1 and 3 have a customer type and customer 8 names type 8, which is absent. The table
// still loads, so the gap shows up only when a rule uses a wave with customer 8. Giving customer 8
// a type would empty ARuleNamingACustomerWithoutATypeFails of its meaning.
const char* const kCustomers = R"({"data": {
    "customerKind": {"configData": {"k1": {"refId": "customerKind_1", "name": "K", "descrition": "K"}}},
    "customerType": {"configData": {
        "t1": {"refId": "customerType_1", "kind": 1, "clothes": "C1", "gender": 1, "name": "N", "descrition": "D",
               "maxSatisfaction": 1, "foodMenuRefId": "foodMenu_1", "rare": 0},
        "t3": {"refId": "customerType_3", "kind": 1, "clothes": "C3", "gender": 2, "name": "N", "descrition": "D",
               "maxSatisfaction": 1, "foodMenuRefId": "foodMenu_1", "rare": 0}}},
    "customer": {"configData": {
        "c1": {"refId": "customer_1", "customerTypeRefId": 1, "speed": 15, "outSpeed": 15, "waitTime": 1,
               "impatientTime": 1, "extremeImpatientTime": 1, "animationEvent": 0},
        "c3": {"refId": "customer_3", "customerTypeRefId": 3, "speed": 15, "outSpeed": 15, "waitTime": 1,
               "impatientTime": 1, "extremeImpatientTime": 1, "animationEvent": 0},
        "c8": {"refId": "customer_8", "customerTypeRefId": 8, "speed": 15, "outSpeed": 15, "waitTime": 1,
               "impatientTime": 1, "extremeImpatientTime": 1, "animationEvent": 0}}}}})";
// A box rule with no rows is enough here, because the levels only need the reference "boxRule_1"
// to resolve.
const char* const kBoxes = R"({"data": {"boxRule": {"configData": {"boxRule_1": []}}}})";
const char* const kScene = R"({"data": {"layout": {"configData": {"layout_1": {"refId": "layout_1", "seatConfig": []}}},
    "device": {"configData": {}}}})";
// "aim_n" has start and end aims and an empty "challengeConfig", while "aim_c" has the reverse. A
// level is therefore a challenge level or not depending on which of the two it names.
const char* const kAims = R"({"data": {"aimTip": {"configData": {
    "aim_n": {"refId": "aim_n", "startAimConfig": [{"aimType": 1, "number": 1}], "endAimConfig": [{"aimType": 22}], "challengeConfig": ""},
    "aim_c": {"refId": "aim_c", "startAimConfig": [], "endAimConfig": [], "challengeConfig": {"aimType": 48, "number": 1}}}}}})";

// One level as a member of a month's level object, valid with the tables above. The text in extra
// must start with a comma and goes after the defaults, so a key repeated there replaces the
// default: the last of two equal keys wins. For example, extra = , "costEnergy": null leaves the
// level without a usable cost.
std::string LevelRecord(const std::string& id, const std::string& extra = "") {
    return "\"" + id + "\": {\"levelRefId\": \"" + id + R"(", "nextLevelRefId": "", "ruleRefId": "rule_1",
        "bigEventData": "", "itemData": "", "aimTipRefId": "aim_n", "layoutRefId": "layout_1", "scenePrefabName": "Scene_2",
        "sceneEffectData": "", "boxRuleRefId": "boxRule_1", "smallEventData": "", "unlockStar": 0,
        "foodMenuData": "4,1,9", "adornmentType": 1, "costEnergy": 2)" + extra + "}";
}

// The event table with the given months (members of "pass"'s "configData").
std::string Events(const std::string& months, const std::string& rules = "") {
    // The months are joined by commas by the caller, while rules follows "r3" directly and so must
    // begin with its own comma. In a wave, semicolons separate the orders of successive customers
    // and commas the positions within one order. The record keys ("w1", "r1") differ from the
    // refIds on purpose: load errors name the key, catalogue lookups use the refId.
    return R"({"data": {
    "commonEvent": {"configData": {
        "w1": {"refId": "commonEvent_1", "customerGroup": "3,3", "orderFoodMuneData": "1;2,11"},
        "w2": {"refId": "commonEvent_2", "customerGroup": "1", "orderFoodMuneData": "1"},
        "w3": {"refId": "commonEvent_3", "customerGroup": "1", "orderFoodMuneData": "2"},
        "w4": {"refId": "commonEvent_4", "customerGroup": "1", "orderFoodMuneData": "3"},
        "w5": {"refId": "commonEvent_5", "customerGroup": "1", "orderFoodMuneData": "3"},
        "w6": {"refId": "commonEvent_6", "customerGroup": "1", "orderFoodMuneData": "3;1"}}},
    "specialEvent": {"configData": {
        "s1": {"refId": "specialEvent_1", "customerGroup": "1", "orderFoodMuneData": "1", "description": "Desc_1"},
        "s2": {"refId": "specialEvent_2", "customerGroup": "3", "orderFoodMuneData": "2", "description": "Desc_2"}}},
    "rule": {"configData": {
        "r1": {"refId": "rule_1", "type": 2, "commonEvents": "1,2,4_6", "intervalTime": "5,6,7,8", "specialWave": 2,
               "rareData": {"customer": 3, "probability": 40}},
        "r2": {"refId": "rule_2", "type": 1, "commonEvents": "1_5", "intervalTime": "4,4,4,4", "specialWave": 0, "rareData": ""},
        "r3": {"refId": "rule_3", "type": 1, "commonEvents": "3_3,,6_5", "intervalTime": "4", "specialWave": 0, "rareData": null})" +
           rules + R"(}},
    "pass": {"configData": {)" + months + "}}}}";
}

// One month as a member of "pass"'s "configData". The flag picks which of the two level fields
// holds the levels, and the other becomes an empty string. It does not decide the month's type,
// which follows from the id.
std::string Month(const std::string& id, int dayth, const std::string& levels, bool activitySlot = false) {
    return "\"" + id + "\": {\"refId\": \"" + id + "\", \"dayth\": " + std::to_string(dayth) + ", \"passLevelData\": " +
           (activitySlot ? std::string("\"\"") : "{" + levels + "}") + ", \"activityLevelData\": " +
           (activitySlot ? "{" + levels + "}" : std::string("\"\"")) + "}";
}

// Runs the whole chain of loaders on temporary tables, so the references between tables are
// resolved as in a real load.
class EventsLoaderTest : public config_test::LoaderFixture {
protected:
    // Returns the error of the load, or an empty optional when it succeeded. All six tables are
    // written anew on each call, so a test may call it twice with different events. The events
    // loader comes after the loaders of the tables its records refer to.
    std::optional<TableLoadError> LoadEvents(const std::string& events) {
        WriteTable(TableLoader::Table_Items, kItems);
        WriteTable(TableLoader::Table_Customer, kCustomers);
        WriteTable(TableLoader::Events_BoxReward, kBoxes);
        WriteTable(TableLoader::Table_Scene, kScene);
        WriteTable(TableLoader::Table_AimTip, kAims);
        WriteTable(TableLoader::Table_Events, events);
        events_ = std::make_shared<EventsLoader>();
        return Load({std::make_shared<ItemLoader>(), std::make_shared<CustomerLoader>(), std::make_shared<BoxRewardLoader>(),
                     std::make_shared<SceneLoader>(), std::make_shared<AimTipLoader>(), events_});
    }

    // Shares ownership of the latest events loader. The catalogue lives as long as that loader, so
    // a test that wants it emptied has to let go of this pointer too.
    std::shared_ptr<EventsLoader> events_;
};

TEST_F(EventsLoaderTest, WavesRulesMonthsAndLevelsFillTheCatalogue) {
    // Both levels start from the same defaults. The first adds a scene effect; the second switches
    // to the challenge aim, names a next level and gets an item with an empty piece in "boNumber"
    // and an empty "scale".
    const std::string levels =
        LevelRecord("pass_1_1", R"(, "sceneEffectData": {"season": 2, "animation": "Sunshine"})") + "," +
        LevelRecord("pass_1_2", R"(, "aimTipRefId": "aim_c", "nextLevelRefId": "pass_2_1",
            "itemData": {"itemRefId": "item_1", "boNumber": "2,,3", "areaType": 1, "position": [{"x": 3.5, "y": 6}], "scale": ""})");
    // "pass_1_2" points forward to "pass_2_1", which belongs to a later month. The load must
    // accept this, so a next level can be judged missing only after all months have been read.
    ASSERT_FALSE(LoadEvents(Events(Month("pass_1", 1, levels) + "," + Month("pass_2", 2, LevelRecord("pass_2_1"), true) + "," +
                                   Month("activity_1", 1, LevelRecord("activity_1_1"), true)))
                     .has_value());

    // A wave of customer 3 twice: the first orders cell 1, the second cell 2 and device 1.
    CommonGenerationDataPtr wave = GDM::GetEventData("commonEvent_1", GenerationConstant::CommonEvent_Type);
    // The ASSERT forms guard the lines below them: a null pointer or a short list ends the test
    // here instead of being dereferenced.
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->customerGroup.size(), 2u);
    EXPECT_EQ(wave->customerGroup[0].customerRefId, 3);
    EXPECT_EQ(wave->customerGroup[0].orderFoodPosition, (std::vector<int>{1}));
    EXPECT_EQ(wave->customerGroup[1].orderFoodPosition, (std::vector<int>{2, 11}));
    ASSERT_EQ(GDM::GetAllSpecialEventDataList().size(), 2u);
    EXPECT_EQ(GDM::GetAllSpecialEventDataList()[1]->description, "Desc_2");
    EXPECT_EQ(GDM::GetAllSpecialEventDataList()[1]->kind, GenerationConstant::SpecialEvent_Type);

    // "1,2,4_6" names waves 1, 2, 4, 5, 6.
    RuleDataPtr rule = GDM::GetRuleData("rule_1");
    ASSERT_NE(rule, nullptr);
    std::vector<std::string> waves;
    for (const auto& w : rule->commonEventList) waves.push_back(w->refId);
    EXPECT_EQ(waves, (std::vector<std::string>{"commonEvent_1", "commonEvent_2", "commonEvent_4", "commonEvent_5", "commonEvent_6"}));
    // Counts the waves after the ranges are expanded, so three pieces give five waves.
    EXPECT_EQ(rule->GetTotalWaveNumer(), 5);
    EXPECT_EQ(rule->intervalTimeArray, (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(rule->specialWave, 2);
    ASSERT_TRUE(rule->eventRareData.has_value());
    EXPECT_EQ(rule->eventRareData->customer, 3);
    EXPECT_EQ(rule->eventRareData->probability, 40);
    // Wave 1 brings customer 3 twice and the other waves of the rule bring customer 1. The types
    // are kept as a set, so the repeated customer adds type 3 once.
    EXPECT_EQ(rule->customerTypeList, (std::set<int>{1, 3}));
    // "3_3" names wave 3 once, an empty piece none, "6_5" none; a null rare record is none.
    RuleDataPtr third = GDM::GetRuleData("rule_3");
    ASSERT_EQ(third->commonEventList.size(), 1u);
    EXPECT_EQ(third->commonEventList[0]->refId, "commonEvent_3");
    EXPECT_FALSE(third->eventRareData.has_value());

    PassLevelDataPtr first = GDM::GetAllPassLevelData("pass_1_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->month, 1);
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->levelType, 10000);
    // The code is level type + month * 100 + day: 10000 + 1 * 100 + 1 = 10101.
    EXPECT_EQ(first->GetPassLevelCode(), 10101);
    // Compares pointers, not contents: the level refers to the very rule object that the catalogue
    // hands out.
    EXPECT_EQ(first->ruleData, rule);
    ASSERT_NE(first->aimTipData, nullptr);
    EXPECT_EQ(first->aimTipData->refId, "aim_n");
    ASSERT_NE(first->layoutData, nullptr);
    ASSERT_NE(first->boxRuleData, nullptr);
    ASSERT_NE(first->sceneEffectData, nullptr);
    EXPECT_EQ(first->sceneEffectData->season, 2);
    EXPECT_EQ(first->sceneEffectData->animation, "Sunshine");
    // An empty string in the table means that the level has no such record, and it is stored as
    // null. Code that uses these three fields has to check for that.
    EXPECT_EQ(first->passEventData, nullptr);
    EXPECT_EQ(first->smallEventData, nullptr);
    EXPECT_EQ(first->itemConfigData, nullptr);
    EXPECT_EQ(first->scenePrefabName, "Scene_2");
    EXPECT_EQ(first->adornmentType, 1);
    EXPECT_EQ(first->costEnergy, 2);
    // "4,1,9": cell 1 cooks dish 4, cell 2 dish 1, cell 3 dish 9.
    ASSERT_EQ(first->allChefCookCell.size(), 3u);
    EXPECT_EQ(first->allChefCookCell[0].position, 1);
    EXPECT_EQ(first->allChefCookCell[0].foodId, 4);
    EXPECT_EQ(first->allChefCookCell[2].position, 3);
    EXPECT_EQ(first->allChefCookCell[2].foodId, 9);
    ASSERT_NE(first->GetPassData(), nullptr);
    EXPECT_EQ(first->GetPassData()->refId, "pass_1");

    PassLevelDataPtr second = GDM::GetAllPassLevelData("pass_1_2");
    // Two levels with the same "layoutRefId" share one layout object.
    EXPECT_EQ(second->layoutData, first->layoutData);
    EXPECT_EQ(second->nextLevelRefId, "pass_2_1");
    ASSERT_NE(second->itemConfigData, nullptr);
    // The empty piece of "2,,3" is skipped. "foodMenuData" is stricter, since an empty piece there
    // fails the load.
    EXPECT_EQ(second->itemConfigData->boNumberList, (std::vector<int>{2, 3}));
    ASSERT_NE(second->itemConfigData->itemData, nullptr);
    EXPECT_EQ(second->itemConfigData->positionList.size(), 1u);
    // An empty "scale" is read as 0 and does not count as a missing field.
    EXPECT_FLOAT_EQ(second->itemConfigData->scale, 0.0f);

    // A month whose refId holds "pass" is basic even with its levels under "activityLevelData".
    ASSERT_NE(GDM::GetPassData(10000, 2), nullptr);
    EXPECT_FALSE(GDM::GetPassData(10000, 2)->IsAcivityPass());
    EXPECT_NE(GDM::GetBasicPassLevelData(10000, 2, 1), nullptr);
    PassDataPtr activity = GDM::GetPassData(20000, 1);
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->IsAcivityPass());
    EXPECT_EQ(activity->GetStartRefIdStr(), "activity");
    // The same sum as for a basic level, with the activity type: 20000 + 1 * 100 + 1 = 20101.
    EXPECT_EQ(GDM::GetAllPassLevelData("activity_1_1")->GetPassLevelCode(), 20101);

    // Levels keep the table's order; the challenge levels are the one-aim ones.
    std::vector<std::string> order;
    // Sorting by id would put "activity_1_1" first, so this check fails if the catalogue is ever
    // changed to a container ordered by its keys.
    for (const auto& [id, level] : GDM::GetAllPassLevelData()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"pass_1_1", "pass_1_2", "pass_2_1", "activity_1_1"}));
    auto challenges = GDM::GetChallengePassLevelData();
    ASSERT_EQ(challenges.size(), 1u);
    EXPECT_EQ(challenges.begin()->first, "pass_1_2");
}

TEST_F(EventsLoaderTest, TheCatalogueAnswersNullForWhatItDoesNotHold) {
    ASSERT_FALSE(LoadEvents(Events(Month("pass_1", 1, LevelRecord("pass_1_1")) + "," + Month("pass_2", 2, LevelRecord("pass_2_1")) +
                                   "," + Month("pass_4", 4, LevelRecord("pass_4_1"))))
                     .has_value());
    // Drops what the load itself logged, so that the messages checked below can come only from the
    // lookups in this test.
    engine::Log::Clear();
    EXPECT_EQ(GDM::GetEventData("commonEvent_9", GenerationConstant::CommonEvent_Type), nullptr);
    // The wave exists, but the event type chooses where to look, and there is no special event
    // with this id.
    EXPECT_EQ(GDM::GetEventData("commonEvent_1", GenerationConstant::SpecialEvent_Type), nullptr);
    // A type that is neither common nor special is logged and answered with null.
    EXPECT_EQ(GDM::GetEventData("commonEvent_1", 3), nullptr);
    EXPECT_TRUE(engine::Log::Contains("refId = commonEvent_1,事件类型错误，错误的 eventType = 3"));
    EXPECT_EQ(GDM::GetRuleData("rule_9"), nullptr);
    EXPECT_EQ(GDM::GetPassData(10000, 3), nullptr);
    EXPECT_EQ(GDM::GetPassData(20000, 1), nullptr);
    EXPECT_EQ(GDM::GetBasicPassLevelData(10000, 1, 2), nullptr);
    EXPECT_EQ(GDM::GetBasicPassLevelData(10000, 7, 1), nullptr);
    // Month 1 exists and day 15 does not, so the month itself also answers null for an unknown
    // day.
    EXPECT_EQ(GDM::GetPassData(10000, 1)->GetPassLevelData(15), nullptr);
    EXPECT_EQ(GDM::GetAllPassLevelData("pass_9_9"), nullptr);
    // Months 1, 2 and 4: two months run from 1 without a gap; no activity month at all.
    EXPECT_EQ(GDM::GetPassMaxMonth(10000), 2);
    EXPECT_EQ(GDM::GetPassMaxMonth(20000), 0);
    // Any other level type looks among the basic months.
    EXPECT_NE(GDM::GetPassData(30000, 1), nullptr);
    EXPECT_TRUE(engine::Log::Contains("No wave rule \"rule_9\""));
}

// These functions build ids from numbers alone, so no table is loaded. Type 20000 gives "activity"
// and the other types tried, 0 and 30000 among them, give "pass".
TEST(GenerationDataManagerTest, LevelIdsAreBuiltFromTypeMonthAndDay) {
    struct Case {
        int type, month, day;
        const char* id;
    };
    for (const Case& c : {Case{20000, 2, 5, "activity_2_5"}, Case{10000, 2, 5, "pass_2_5"}, Case{10000, 1, 15, "pass_1_15"},
                          Case{30000, 1, 1, "pass_1_1"}})
        EXPECT_EQ(GDM::GetLevelRefld(c.type, c.month, c.day), c.id);
    EXPECT_EQ(GDM::GetStartLevelRefId(20000), "activity");
    EXPECT_EQ(GDM::GetStartLevelRefId(10000), "pass");
    EXPECT_EQ(GDM::GetStartLevelRefId(0), "pass");
}

// Within a month the day goes down by one. Day 1 steps back to day 15 of the month before, and day
// 1 of month 1 has no previous level, which is an empty string. The id is computed from prefix,
// month and day without a lookup, so a returned id does not prove that such a level exists.
TEST(PassLevelDataTest, ThePreviousLevelStepsBackOverMonths) {
    struct Case {
        const char* prefix;
        int month, day;
        const char* previous;
    };
    for (const Case& c : {Case{"pass", 1, 1, ""}, Case{"pass", 3, 1, "pass_2_15"}, Case{"pass", 3, 7, "pass_3_6"},
                          Case{"activity", 2, 1, "activity_1_15"}, Case{"activity", 1, 1, ""}, Case{"pass", 1, 2, "pass_1_1"}}) {
        PassLevelData level;
        level.startRefIdStr = c.prefix;
        level.month = c.month;
        level.level = c.day;
        EXPECT_EQ(level.GetPrePassLevelRefId(), c.previous) << c.prefix << " " << c.month << " " << c.day;
    }
    PassLevelData tenThree;
    tenThree.month = 10;
    tenThree.level = 3;
    tenThree.levelType = 20000;
    // The id leaves out the level type: 10 * 100 + 3 = 1003. The code adds it: 20000 + 1003 =
    // 21003.
    EXPECT_EQ(tenThree.GetPassLevelId(), 1003);
    EXPECT_EQ(tenThree.GetPassLevelCode(), 21003);
}

TEST_F(EventsLoaderTest, ARuleWhosePiecesDoNotFitItsIntervalsIsReadWithAWarning) {
    // "1_5" counts as one piece: four intervals are one too many for it, so it is warned about.
    ASSERT_FALSE(LoadEvents(Events(Month("pass_1", 1, LevelRecord("pass_1_1")))).has_value());
    EXPECT_TRUE(engine::Log::Contains("commonEvents 跟 intervalTime 数量不一致 ！"));
    RuleDataPtr rule = GDM::GetRuleData("rule_2");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->GetTotalWaveNumer(), 5);
    // The warning changes nothing in the data: the rule keeps its five waves and all four
    // intervals.
    EXPECT_EQ(rule->intervalTimeArray.size(), 4u);
}

TEST_F(EventsLoaderTest, AWaveWithMoreOrdersThanCustomersIsReportedAndOneWithFewerFails) {
    // commonEvent_6 has one customer and two orders: reported, and read by its customer.
    ASSERT_FALSE(LoadEvents(Events(Month("pass_1", 1, LevelRecord("pass_1_1")))).has_value());
    // The surplus order is only logged. The customers decide how many entries the wave gets, so
    // the second order, "1", is dropped.
    EXPECT_TRUE(engine::Log::Contains(" 顾客 与 点单食物 ，数量未对应上！！ eventsId  = commonEvent_6"));
    ASSERT_EQ(GDM::GetEventData("commonEvent_6", 1)->customerGroup.size(), 1u);
    EXPECT_EQ(GDM::GetEventData("commonEvent_6", 1)->customerGroup[0].orderFoodPosition, (std::vector<int>{3}));

    // Gives the same wave three customers for its two orders. The searched text must match the one
    // in Events exactly; if it does not, find returns npos and replace throws std::out_of_range.
    std::string fewer = Events(Month("pass_1", 1, LevelRecord("pass_1_1")));
    const std::string wave = R"("customerGroup": "1", "orderFoodMuneData": "3;1")";
    fewer.replace(fewer.find(wave), wave.size(), R"("customerGroup": "1,1,1", "orderFoodMuneData": "3;1")");
    auto error = LoadEvents(fewer);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), "event");
    EXPECT_EQ(error->section(), "commonEvent");
    // The error carries the record's key in the table, not its refId "commonEvent_6".
    EXPECT_EQ(error->record(), "w6");
    EXPECT_EQ(error->field(), "orderFoodMuneData");
}

// The "eventId" of a row selects the class that is created, and with it the fields that are read.
// An unknown small event gives null, while a big event without fields of its own still gives a
// record.
TEST_F(EventsLoaderTest, EventRowsTakeTheirKindFromTheirId) {
    struct Case {
        const char* json;
        int smallType;  // 0: none
    };
    // The casts further down pick rows by index (0, 2 and 4), so new rows belong at the end. Row 4
    // has its duration as a string to show that numbers are accepted in quotes as well.
    const std::vector<Case> cases = {
        {R"({"eventId": 1, "num": 3, "intervalTime": 20})", 1},
        {R"({"eventId": 2, "intervalTime": 9, "durationTime": 4})", 2},
        {R"({"eventId": 3, "badProbability": 30, "fixCount": 2})", 3},
        {R"({"eventId": 4, "intervalTime": 9, "durationTime": "4"})", 4},
        {R"({"eventId": 5, "time": 35})", 5},
        {R"({"eventId": 6, "intervalTime": 7, "durationTime": 3})", 6},
        {R"({"eventId": 7})", 0},
    };
    for (const Case& c : cases) {
        SmallEventDataPtr event = EventsLoader::ReadSmallEvent(Json::parse(c.json));
        if (c.smallType == 0) {
            EXPECT_EQ(event, nullptr) << c.json;
            continue;
        }
        ASSERT_NE(event, nullptr) << c.json;
        EXPECT_EQ(static_cast<int>(event->type), c.smallType);
    }
    // The base pointer shows only the type, so a cast is needed to see that the right class was
    // made and its own fields were filled.
    auto sleep = std::dynamic_pointer_cast<const SleepEventData>(EventsLoader::ReadSmallEvent(Json::parse(cases[0].json)));
    ASSERT_NE(sleep, nullptr);
    EXPECT_EQ(sleep->num, 3);
    auto power = std::dynamic_pointer_cast<const PowerCutEventData>(EventsLoader::ReadSmallEvent(Json::parse(cases[4].json)));
    ASSERT_NE(power, nullptr);
    EXPECT_FLOAT_EQ(power->totalTime, 35.0f);
    auto desk = std::dynamic_pointer_cast<const FixDeskEventData>(EventsLoader::ReadSmallEvent(Json::parse(cases[2].json)));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->badProbability, 30);

    auto takeOut = std::dynamic_pointer_cast<const TakeOutEventData>(
        EventsLoader::ReadBigEvent(Json::parse(R"({"eventId": 4, "boNumber": "2,,5", "maxFoodNum": 3})")));
    ASSERT_NE(takeOut, nullptr);
    EXPECT_EQ(takeOut->foodNum, 3);
    EXPECT_EQ(takeOut->boNumberList, (std::vector<int>{2, 5}));
    // The first wave is the front of the number list, here 2 from "2,,5".
    EXPECT_EQ(takeOut->GetFirstWave(), 2);
    auto parade = std::dynamic_pointer_cast<const ParadeEventData>(
        EventsLoader::ReadBigEvent(Json::parse(R"({"eventId": 5, "boNumber": "4", "speed": "3.5"})")));
    ASSERT_NE(parade, nullptr);
    // The row's "speed" ends up in the field time, here from a quoted number.
    EXPECT_FLOAT_EQ(parade->time, 3.5f);
    BigEventDataPtr nothing = EventsLoader::ReadBigEvent(Json::parse(R"({"eventId": 3, "boNumber": ""})"));
    EXPECT_EQ(nothing->eventType, 3);
    EXPECT_TRUE(nothing->boNumberList.empty());
    // With an empty list there is no first wave, and 0 is returned instead of reading the front of
    // an empty vector.
    EXPECT_EQ(nothing->GetFirstWave(), 0);
}

// One faulty table and the place where the error must point. The rules text follows the same
// convention as in Events: empty, or starting with a comma. The name becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct BrokenLevel {
    const char* name;
    std::string levels;
    std::string rules;
    const char* record;
    const char* field;
};

// Lets GoogleTest print the case by its name in a failure instead of dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const BrokenLevel& c) { return os << c.name; }

class BrokenLevelTest : public EventsLoaderTest, public ::testing::WithParamInterface<BrokenLevel> {};

// The levels always go into a sound month "pass_1", so the fault comes from the case's own text.
TEST_P(BrokenLevelTest, FailsTheLoadNamingTheRecordAndField) {
    const BrokenLevel& c = GetParam();
    auto error = LoadEvents(Events(Month("pass_1", 1, c.levels), c.rules));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), "event");
    EXPECT_EQ(error->record(), c.record);
    EXPECT_EQ(error->field(), c.field);
}

// Most cases override one field of a sound level. Fields of nested records are named by a dotted
// path, as in "itemData.position.y". In DayTwice the second record has key "x" but repeats the id
// "pass_1_1", and the error names "x", the later one. RuleOfAMissingWave fails on wave 12, as
// Events defines waves 1 to 6. NoLayout shows that an empty layout reference is an error, unlike
// an empty "itemData" or "bigEventData".
INSTANTIATE_TEST_SUITE_P(
    EachKind, BrokenLevelTest,
    ::testing::Values(
        BrokenLevel{"MissingRule", LevelRecord("pass_1_1", R"(, "ruleRefId": "rule_77")"), "", "pass_1_1", "ruleRefId"},
        BrokenLevel{"MissingField", LevelRecord("pass_1_1", R"(, "costEnergy": null)"), "", "pass_1_1", "costEnergy"},
        BrokenLevel{"BadBigEvent", LevelRecord("pass_1_1", R"(, "bigEventData": {"eventId": 4, "boNumber": "1"})"), "",
                    "pass_1_1", "bigEventData.maxFoodNum"},
        BrokenLevel{"BadItemPosition", LevelRecord("pass_1_1", R"(, "itemData": {"itemRefId": "item_1", "boNumber": "1",
                    "areaType": 1, "position": [{"x": 1}], "scale": "1"})"),
                    "", "pass_1_1", "itemData.position.y"},
        BrokenLevel{"EmptyDishPiece", LevelRecord("pass_1_1", R"(, "foodMenuData": "1,,2")"), "", "pass_1_1", "foodMenuData"},
        BrokenLevel{"DayTwice", LevelRecord("pass_1_1") + "," + LevelRecord("x", R"(, "levelRefId": "pass_1_1")"), "", "x",
                    "levelRefId"},
        BrokenLevel{"RuleOfAMissingWave", LevelRecord("pass_1_1"),
                    R"(, "r9": {"refId": "rule_9", "type": 2, "commonEvents": "1,12", "intervalTime": "3", "specialWave": 0, "rareData": ""})",
                    "r9", "commonEvents"},
        BrokenLevel{"MissingNextLevel", LevelRecord("pass_1_1", R"(, "nextLevelRefId": "pass_1_2")"), "", "pass_1_1",
                    "nextLevelRefId"},
        BrokenLevel{"MissingAimTable", LevelRecord("pass_1_1", R"(, "aimTipRefId": "aim_x")"), "", "pass_1_1", "aimTipRefId"},
        BrokenLevel{"MissingLayout", LevelRecord("pass_1_1", R"(, "layoutRefId": "layout_9")"), "", "pass_1_1", "layoutRefId"},
        BrokenLevel{"NoLayout", LevelRecord("pass_1_1", R"(, "layoutRefId": "")"), "", "pass_1_1", "layoutRefId"},
        BrokenLevel{"MissingBoxRule", LevelRecord("pass_1_1", R"(, "boxRuleRefId": "boxRule_4")"), "", "pass_1_1",
                    "boxRuleRefId"},
        BrokenLevel{"RuleWithoutIntervals", LevelRecord("pass_1_1"),
                    R"(, "r9": {"refId": "rule_9", "type": 2, "commonEvents": "1", "intervalTime": "", "specialWave": 0, "rareData": ""})",
                    "r9", "intervalTime"}),
    [](const ::testing::TestParamInfo<BrokenLevel>& info) { return std::string(info.param.name); });

TEST_F(EventsLoaderTest, ARuleNamingACustomerWithoutATypeFails) {
    std::string events = Events(Month("pass_1", 1, LevelRecord("pass_1_1")));
    const std::string wave = R"("refId": "commonEvent_3", "customerGroup": "1")";
    // Rule 1 names waves 1, 2, 4, 5 and 6 and so passes over wave 3. Rule 2 covers it through
    // "1_5" and fails when the type of customer 8 is looked up.
    events.replace(events.find(wave), wave.size(), R"("refId": "commonEvent_3", "customerGroup": "8")");
    auto error = LoadEvents(events);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->record(), "r2");  // the first rule naming wave 3
    EXPECT_EQ(error->field(), "commonEvents");
    EXPECT_NE(error->reason().find("customer 8"), std::string::npos) << error->Message();
}

TEST_F(EventsLoaderTest, TheCatalogueGoesWithTheLoaderThatFilledItAndIsNotDoubledByAReload) {
    ASSERT_FALSE(LoadEvents(Events(Month("pass_1", 1, LevelRecord("pass_1_1")))).has_value());
    // Runs the registered loaders a second time on unchanged files. The counts below would be 2
    // and 4 if the loaders added to the old data instead of replacing it.
    ASSERT_FALSE(GameDataManager::GetInstance().LoaderGameData().has_value());
    EXPECT_EQ(GDM::GetAllPassLevelData().size(), 1u);
    EXPECT_EQ(GDM::GetAllSpecialEventDataList().size(), 2u);

    // A registry without the table leaves no level of the old one behind.
    events_.reset();
    // The fixture's own pointer has been reset just before. Were it still held, the old loader
    // would outlive the registry's change and its levels would stay in the catalogue.
    Load({std::make_shared<ItemLoader>()});
    EXPECT_TRUE(GDM::GetAllPassLevelData().empty());
    EXPECT_TRUE(GDM::GetAllRuleDataDict().empty());
    EXPECT_EQ(GDM::GetPassMaxMonth(10000), 0);
}

TEST_F(EventsLoaderTest, HalfOfTheSpecialWaveDrawsGiveNone) {
    ASSERT_FALSE(LoadEvents(Events(Month("pass_1", 1, LevelRecord("pass_1_1")))).has_value());
    std::map<std::string, int> drawn;
    int none = 0;
    // Half of 4000 draws should give null and each of the two special events a quarter, so 2000,
    // 1000 and 1000 are expected. The tolerance of 200 is more than six standard deviations (about
    // 32 for the null draws), so chance should practically never fail the test.
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        if (SpecialGenerationDataPtr special = GDM::GetRandomSpeicialEvent()) ++drawn[special->refId];
        else ++none;
    }
    EXPECT_NEAR(none, draws / 2, draws / 20);
    // If an event was never drawn, operator[] inserts a 0 for it, and the comparison fails
    // normally.
    EXPECT_NEAR(drawn["specialEvent_1"], draws / 4, draws / 20);
    EXPECT_NEAR(drawn["specialEvent_2"], draws / 4, draws / 20);
}

TEST_F(EventsLoaderTest, TheLevelTableHelpersCountCustomersAndListTypes) {
    ASSERT_FALSE(LoadEvents(Events(Month("pass_1", 1, LevelRecord("pass_1_1")))).has_value());
    // Counts customers, not waves: wave 1 has two and waves 2, 4, 5 and 6 have one each, so 2 + 4
    // = 6.
    EXPECT_EQ(EventsLoader::GetTotalCustomerCount(GDM::GetRuleData("rule_1")->commonEventList), 6);
    auto customers = GameDataManager::GetInstance().GetLoader<CustomerLoader>("customer");
    ASSERT_NE(customers, nullptr);
    std::vector<std::string> types;
    // The result follows the order of the text, not of the table. Type 5 does not exist and is
    // left out without an error.
    for (const auto& type : EventsLoader::LoadNewCustomerType(*customers, "3,1,5")) types.push_back(type->refId);
    EXPECT_EQ(types, (std::vector<std::string>{"customerType_3", "customerType_1"}));
    EXPECT_TRUE(EventsLoader::LoadNewCustomerType(*customers, "").empty());
    // Text that is no number gives an empty list here, whereas ReadWaveNumbers throws for it.
    EXPECT_TRUE(EventsLoader::LoadNewCustomerType(*customers, "one").empty());
}

// Pieces are separated by commas, and "a_b" stands for the waves from a to b inclusive. A range
// that runs backwards, such as "5_4", gives no waves but is no error. The piece count is returned
// through the second argument and includes empty pieces: "1,,2" is three pieces and two waves, and
// an empty text is one piece and none.
TEST(EventsLoaderWaveNumbersTest, PiecesNameSingleWavesAndRanges) {
    struct Case {
        const char* text;
        std::vector<int> waves;
        int pieces;
    };
    for (const Case& c : {Case{"1,2,4_6", {1, 2, 4, 5, 6}, 3}, Case{"3_3", {3}, 1}, Case{"5_4", {}, 1}, Case{"", {}, 1},
                          Case{"1,,2", {1, 2}, 3}}) {
        int pieces = 0;
        EXPECT_EQ(EventsLoader::ReadWaveNumbers(c.text, pieces), c.waves) << c.text;
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
    int pieces = 0;
    // A range has exactly two ends and a piece must be a number; anything else is a parse error
    // and not a skipped piece.
    EXPECT_THROW(EventsLoader::ReadWaveNumbers("1_2_3", pieces), JsonParseError);
    EXPECT_THROW(EventsLoader::ReadWaveNumbers("a", pieces), JsonParseError);
}

}  // namespace
