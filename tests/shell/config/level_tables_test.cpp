/*
 * Checks the loaders behind a level: layouts and devices, aims, box rewards, and the thief and
 * cola events. The tests write a table, run one or more loaders through the fixture's Load, then
 * either query the typed records or check which record and field the returned error names. Aim
 * rows are also judged against a small Counters class that stands in for the running level.
 * Several tables mix numbers with number texts, or list rows out of order, to pin down how values
 * are read and which key a record is kept under.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "loader_fixture.h"
#include "shell/config/aim_tip_loader.h"
#include "shell/config/box_reward_loader.h"
#include "shell/config/event_chef_loader.h"
#include "shell/config/event_cola_loader.h"
#include "shell/config/item_loader.h"
#include "shell/config/scene_loader.h"

namespace {

using namespace bistro;

class LevelTableTest : public config_test::LoaderFixture {};

// device_3 comes before device_1 so that file order can be told from number order. Coordinates and
// initCD appear both as numbers and as texts.
const char* const kScene = R"({"data": {
    "layout": {"configData": {
        "layout_1": {"refId": "layout_1", "seatConfig": [
            {"objectType": 3, "position": [{"x": 8, "y": 19}, {"x": 22.5, "y": "19"}]},
            {"objectType": 1, "position": [{"x": 15, "y": 9}]}]},
        "layout_2": {"refId": "layout_2", "seatConfig": []}}},
    "device": {"configData": {
        "device_3": {"refId": "device_3", "maxLevel": 4, "abilityValue": "15,30,45", "upgradePrice": "600,1500",
                     "unlockLevel": 107, "initCD": "6.5"},
        "device_1": {"refId": "device_1", "maxLevel": 2, "abilityValue": "10", "upgradePrice": "100",
                     "unlockLevel": 0, "initCD": ""}}}}})";

TEST_F(LevelTableTest, LayoutsHoldTheirObjectsAndDevicesTheirCookPositions) {
    WriteTable(TableLoader::Table_Scene, kScene);
    auto scene = std::make_shared<SceneLoader>();
    ASSERT_FALSE(Load({scene}).has_value());

    LayoutDataPtr one = scene->GetLayoutData("layout_1");
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->seatDataList.size(), 2u);
    EXPECT_EQ(one->seatDataList[0].objectType, 3);
    ASSERT_EQ(one->seatDataList[0].positionList.size(), 2u);
    EXPECT_FLOAT_EQ(one->seatDataList[0].positionList[1].x, 22.5f);
    EXPECT_FLOAT_EQ(one->seatDataList[0].positionList[1].y, 19.0f);
    // A layout with an empty "seatConfig" places nothing (one that is no list does not load).
    ASSERT_NE(scene->GetLayoutData("layout_2"), nullptr);
    EXPECT_TRUE(scene->GetLayoutData("layout_2")->seatDataList.empty());
    // An unknown id gives null, while layout_2 above gives a record with no objects, so callers
    // can tell the two apart.
    EXPECT_EQ(scene->GetLayoutData("layout_3"), nullptr);

    // Devices are looked up by cook position, not by their own number: device_3 stands at 10 + 3 =
    // 13 and gets menu id 100 + 3 = 103. Neither number is in the table; both come from the id.
    DeviceDataPtr three = scene->GetDeviceData(13);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->refId, "device_3");
    EXPECT_EQ(three->devieceId, 3);
    EXPECT_EQ(three->cookPositionId, 13);
    EXPECT_EQ(three->foodMenuId, 103);
    EXPECT_EQ(three->gold, 2);
    EXPECT_FLOAT_EQ(three->initCD, 6.5f);
    // Levels count from 1, and the first has no ability value. Level 3 therefore gives the second
    // number of "15,30,45", which is 30, and level 5 lies beyond maxLevel 4 and gives 0.
    EXPECT_EQ(three->GetAbilityValue(1), 0);
    EXPECT_EQ(three->GetAbilityValue(3), 30);
    EXPECT_EQ(three->GetAbilityValue(5), 0);
    // A list with fewer numbers leaves the rest 0.
    EXPECT_EQ(three->upgradePrice, (std::vector<int>{600, 1500, 0}));
    // device_1 has an empty initCD, which reads as 0 and is no error.
    EXPECT_FLOAT_EQ(scene->GetDeviceData(11)->initCD, 0.0f);
    // Position 12 would belong to a device_2, which the table does not have.
    EXPECT_EQ(scene->GetDeviceData(12), nullptr);
    ASSERT_EQ(scene->GetDeviceDataList().size(), 2u);
    EXPECT_EQ(scene->GetDeviceDataList()[0]->refId, "device_3");
}

TEST(DeviceDataTest, AMachinesGoldIsTwoRaisedByTheOutfitBonus) {
    DeviceData device;
    EXPECT_EQ(device.GetGoldByRate(0.0f), 2);
    // 2 * 1.25 is 2.5 and must give 3, so the half is neither cut off nor rounded to the even
    // number. A rate of 0.5 gives exactly 3 and 1.0 gives 4.
    EXPECT_EQ(device.GetGoldByRate(0.25f), 3);
    EXPECT_EQ(device.GetGoldByRate(0.5f), 3);
    EXPECT_EQ(device.GetGoldByRate(1.0f), 4);
}

TEST_F(LevelTableTest, ADeviceListLongerThanItsLevelsIsAConfigurationError) {
    // maxLevel 3 leaves room for two numbers, one for each step up from level 1. "1,2" fits,
    // "15,30,45" has one too many. A short list is filled with 0, but a long one is refused.
    WriteTable(TableLoader::Table_Scene, R"({"data": {"layout": {"configData": {}}, "device": {"configData": {
        "device_2": {"refId": "device_2", "maxLevel": 3, "abilityValue": "15,30,45", "upgradePrice": "1,2",
                     "unlockLevel": 0, "initCD": "6"}}}}})");
    auto error = Load({std::make_shared<SceneLoader>()});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->record(), "device_2");
    EXPECT_EQ(error->field(), "abilityValue");
}

TEST_F(LevelTableTest, ALayoutEntryWithoutPositionsNamesItsPlace) {
    WriteTable(TableLoader::Table_Scene, R"({"data": {"layout": {"configData": {
        "layout_1": {"refId": "layout_1", "seatConfig": [{"objectType": 1, "position": [{"x": 1, "y": 1}]},
                                                         {"objectType": 2}]}}}, "device": {"configData": {}}}})");
    auto error = Load({std::make_shared<SceneLoader>()});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->record(), "layout_1");
    // The index counts from 0, so [1] is the second entry, the one without "position".
    EXPECT_EQ(error->field(), "seatConfig[1].position");
}

// The ways to have no aims: an empty text, an empty list, or, as in aimTip_4, no key at all. In
// aimTip_1 the end aims are written before the start aims, so the order of the keys cannot be what
// decides the order of the rows.
const char* const kAims = R"({"data": {"aimTip": {"configData": {
    "aimTip_1": {"refId": "aimTip_1", "challengeConfig": "", "endAimConfig": [{"aimType": 22}],
                 "startAimConfig": [{"aimType": 3, "number": 3}, {"aimType": 55, "number": 2, "gender": 2},
                                    {"aimType": 54, "number": 1, "roleType": 2}]},
    "aimTip_2": {"refId": "aimTip_2", "startAimConfig": "", "endAimConfig": "",
                 "challengeConfig": {"aimType": 46, "time": 15}},
    "aimTip_3": {"refId": "aimTip_3", "startAimConfig": [], "endAimConfig": [],
                 "challengeConfig": {"aimType": 48, "number": 1}},
    "aimTip_4": {"refId": "aimTip_4", "startAimConfig": [{"aimType": 1, "number": 2}], "endAimConfig": [{"aimType": 21}]}}}}})";

// The level's counters as a finish rule reads them.
class Counters : public AimProgress {
public:
    // A type that was not counted is 0. The lookup uses find because operator[] would insert an
    // entry, which a const method cannot do.
    int GetAimCount(uint8_t aimType) const override {
        auto it = counts.find(aimType);
        return it == counts.end() ? 0 : it->second;
    }
    bool IsReadyToGameOver() const override { return ready; }

    std::map<int, int> counts;
    bool ready = false;
};

TEST_F(LevelTableTest, AimTablesListStartThenEndThenChallengeAims) {
    WriteTable(TableLoader::Table_AimTip, kAims);
    auto aims = std::make_shared<AimTipLoader>();
    ASSERT_FALSE(Load({aims}).has_value());

    AimTipDataPtr normal = aims->GetAimTipDataDict("aimTip_1");
    ASSERT_NE(normal, nullptr);
    std::vector<int> order;
    for (const CommonAimDataPtr& aim : normal->GetAllAimDataList()) order.push_back(aim->aimType);
    // Start rows keep their file order 3, 55, 54, and the end row 22 follows them although the
    // file lists it first.
    EXPECT_EQ(order, (std::vector<int>{3, 55, 54, 22}));
    EXPECT_EQ(normal->GetTotalAimCount(), 4);
    EXPECT_EQ(normal->GetFirstAimType(), 3);
    EXPECT_FALSE(normal->IsChallengeAim());
    EXPECT_EQ(normal->GetChallengeAimData(), nullptr);
    EXPECT_EQ(normal->GetStartAimNumber(3), 3);
    // Type 22 is an end aim in this table, so the start lookups answer 0 and null for it.
    EXPECT_EQ(normal->GetStartAimNumber(22), 0);
    EXPECT_EQ(normal->GetStartAimData(22), nullptr);
    EXPECT_NE(normal->GetEndAimData(3), nullptr);  // any row of that type
    // The aim type decides the class of the row: 55 makes a row with a gender and 54 one with a
    // role type. The cast gives null if the loader built the plain class.
    auto gender = std::dynamic_pointer_cast<GenderStartAimData>(normal->GetStartAimData(55));
    ASSERT_NE(gender, nullptr);
    EXPECT_EQ(gender->gender, 2);
    auto role = std::dynamic_pointer_cast<RoleStartAimData>(normal->GetStartAimData(54));
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->roleType, 2);
    EXPECT_TRUE(normal->IsExistAimData(22));
    EXPECT_FALSE(normal->IsExistAimData(21));

    AimTipDataPtr timer = aims->GetAimTipDataDict("aimTip_2");
    ASSERT_TRUE(timer->IsChallengeAim());
    // The challenge type picks the class as well: 46 is timed and carries "time", 48 is counted
    // and carries "number".
    auto desk = std::dynamic_pointer_cast<TimerChallengeAimData>(timer->GetChallengeAimData());
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->time, 15);
    auto counter = std::dynamic_pointer_cast<CounterChallengeAimData>(aims->GetAimTipDataDict("aimTip_3")->GetChallengeAimData());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->number, 1);
    // Aim lists and the challenge object may be absent.
    EXPECT_EQ(aims->GetAimTipDataDict("aimTip_4")->GetTotalAimCount(), 2);
    EXPECT_EQ(aims->GetAimTipDataDict("aimTip_5"), nullptr);
}

TEST(AimFinishTest, EachRowKindFinishesByItsRule) {
    struct Case {
        const char* what;
        std::shared_ptr<CommonAimData> aim;
        int count;
        bool ready;
        bool debug;
        int finished;
    };
    // Builds a new row for each case, since SetDebugFinish marks the row itself and a shared one
    // would carry the mark into later cases.
    auto start = [](int number) {
        auto aim = std::make_shared<StartAimData>();
        aim->aimType = 3;
        aim->number = number;
        return aim;
    };
    auto end = [] {
        auto aim = std::make_shared<EndAimData>();
        aim->aimType = 3;
        return aim;
    };
    // A start row is finished once its count reaches its number, whether or not the level is over,
    // so a number of 0 is finished at once. An end row needs the level to be over and its count
    // still at 0, as one breach spoils it. The debug mark overrides both rules. Challenge rows
    // give 1 here without the level being over.
    const std::vector<Case> cases = {
        {"start reached", start(3), 3, false, false, 1},
        {"start short", start(3), 2, true, false, 0},
        {"start of 0", start(0), 0, false, false, 1},
        {"end while the level runs", end(), 0, false, false, 0},
        {"end at the end", end(), 0, true, false, 1},
        {"end broken", end(), 1, true, false, 0},
        {"start marked by the debug controls", start(9), 0, false, true, 1},
        {"end marked by the debug controls", end(), 4, false, true, 1},
        {"counter challenge", std::make_shared<CounterChallengeAimData>(), 5, false, false, 1},
        {"timer challenge", std::make_shared<TimerChallengeAimData>(), 0, false, false, 1},
    };
    for (const Case& c : cases) {
        Counters counters;
        // Type 3 is the one the start and end rows above are built with, so this count is the one
        // they look up.
        counters.counts[3] = c.count;
        counters.ready = c.ready;
        if (c.debug) c.aim->SetDebugFinish();
        EXPECT_EQ(c.aim->CheckFinishNumber(counters), c.finished) << c.what;
    }
}

TEST_F(LevelTableTest, StarsAreTheFinishedRows) {
    WriteTable(TableLoader::Table_AimTip, kAims);
    auto aims = std::make_shared<AimTipLoader>();
    ASSERT_FALSE(Load({aims}).has_value());
    Counters counters;
    counters.counts = {{3, 3}, {55, 1}, {54, 1}};
    // Type 3 has 3 of 3 and type 54 has 1 of 1, but type 55 has only 1 of 2. The end row 22 waits
    // for the level to be over, which makes 2 now and 3 once ready is set.
    EXPECT_EQ(aims->GetAimTipDataDict("aimTip_1")->GetAllFinishCount(counters), 2);
    counters.ready = true;
    EXPECT_EQ(aims->GetAimTipDataDict("aimTip_1")->GetAllFinishCount(counters), 3);
    // aimTip_3 has no start or end rows, so its single star comes from the challenge.
    EXPECT_EQ(aims->GetAimTipDataDict("aimTip_3")->GetAllFinishCount(counters), 1);
}

TEST_F(LevelTableTest, AnAimTypeTwiceInOneTableIsAConfigurationError) {
    // Rows are looked up by aim type, so the same type in both lists would be ambiguous. The error
    // points to the second place it appears, the end list's first entry.
    WriteTable(TableLoader::Table_AimTip, R"({"data": {"aimTip": {"configData": {"aimTip_7": {"refId": "aimTip_7",
        "startAimConfig": [{"aimType": 22, "number": 1}], "endAimConfig": [{"aimType": 22}], "challengeConfig": ""}}}}})");
    auto error = Load({std::make_shared<AimTipLoader>()});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->record(), "aimTip_7");
    EXPECT_EQ(error->field(), "endAimConfig[0].aimType");
    EXPECT_NE(error->reason().find("twice"), std::string::npos);
}

TEST_F(LevelTableTest, AGenderAimWithoutItsGenderNamesTheEntry) {
    // The row of type 1 needs no gender and passes, so the error must carry the index of the
    // second row.
    WriteTable(TableLoader::Table_AimTip, R"({"data": {"aimTip": {"configData": {"aimTip_8": {"refId": "aimTip_8",
        "startAimConfig": [{"aimType": 1, "number": 1}, {"aimType": 55, "number": 1}], "endAimConfig": [],
        "challengeConfig": ""}}}}})");
    auto error = Load({std::make_shared<AimTipLoader>()});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), "aimTip");
    EXPECT_EQ(error->record(), "aimTip_8");
    EXPECT_EQ(error->field(), "startAimConfig[1].gender");
}

TEST_F(LevelTableTest, ATimedChallengeReadsTimeAndACountedOneNumber) {
    // Type 45 is timed, and the "number" given here does not stand in for the missing "time".
    WriteTable(TableLoader::Table_AimTip, R"({"data": {"aimTip": {"configData": {"aimTip_9": {"refId": "aimTip_9",
        "startAimConfig": [], "endAimConfig": [], "challengeConfig": {"aimType": 45, "number": 3}}}}}})");
    auto error = Load({std::make_shared<AimTipLoader>()});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field(), "challengeConfig.time");
}

TEST_F(LevelTableTest, BoxRulesKeepTheirRowsInOrderWithTheirItems) {
    WriteTable(TableLoader::Table_Items, R"({"data": {
        "item_98": {"refId": "item_98", "descrition": "Gold", "smallIcon": "S", "bigIcon": "B"}}})");
    // Here a record is a list of rows and not an object, and the second row names an item that the
    // item table does not have.
    WriteTable(TableLoader::Events_BoxReward, R"({"data": {"boxRule": {"configData": {"boxRule_1": [
        {"refId": "r1", "itemRefId": "item_98", "drawWeight": 35, "selectWeight": 25, "number": 100},
        {"refId": "r2", "itemRefId": "item_404", "drawWeight": 5, "selectWeight": 10, "number": 2}]}}}})");
    auto boxes = std::make_shared<BoxRewardLoader>();
    // The item loader is listed ahead of the box loader, whose rows are linked to the items by id.
    ASSERT_FALSE(Load({std::make_shared<ItemLoader>(), boxes}).has_value());
    BoxRuleSetDataPtr set = boxes->GetBoxRuleData("boxRule_1");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->refId, "boxRule_1");
    ASSERT_EQ(set->data.size(), 2u);
    EXPECT_EQ(set->data[0]->refId, "r1");
    EXPECT_EQ(set->data[0]->drawWeight, 35);
    EXPECT_EQ(set->data[0]->selectWeight, 25);
    EXPECT_EQ(set->data[0]->number, 100);
    ASSERT_NE(set->data[0]->ItemData, nullptr);
    // The item's type is the number in its id: item_98 gives 98.
    EXPECT_EQ(set->data[0]->ItemData->itemType, 98);
    // An unknown item does not stop the loading. The row stays with a null ItemData and the log
    // names the id, so users of a row must check the pointer.
    EXPECT_EQ(set->data[1]->ItemData, nullptr);
    EXPECT_TRUE(engine::Log::Contains("道具 refId = item_404,不存在"));
    EXPECT_EQ(boxes->GetBoxRuleData("boxRule_2"), nullptr);
}

TEST_F(LevelTableTest, APrizeRowWithoutItsWeightNamesSetRowAndField) {
    WriteTable(TableLoader::Events_BoxReward, R"({"data": {"boxRule": {"configData": {"boxRule_4": [
        {"refId": "r1", "itemRefId": "item_98", "drawWeight": 35, "selectWeight": 25, "number": 100},
        {"refId": "r2", "itemRefId": "item_98", "drawWeight": 5, "number": 2}]}}}})");
    auto error = Load({std::make_shared<BoxRewardLoader>()});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table(), "boxReward");
    EXPECT_EQ(error->record(), "boxRule_4");
    // The record is itself the list, so the field path starts with the index and has no list name
    // in front.
    EXPECT_EQ(error->field(), "[1].selectWeight");
}

TEST_F(LevelTableTest, ThiefRowsAreKeptByAppearanceAndColaRowsByTheirNumber) {
    // "times" runs against the row order, 2 and then 1, to show that rows are kept by that value
    // and not by their place in the file.
    WriteTable(TableLoader::Table_EventChef, R"({"data": {
        "eventChef_a": {"refId": "eventChef_a", "times": 2, "speed": 17, "outSpeed": "12"},
        "eventChef_b": {"refId": "eventChef_b", "times": 1, "speed": 14, "outSpeed": 10}}})");
    WriteTable(TableLoader::Table_EventCola, R"({"data": {
        "eventCola_2": {"refId": "eventCola_2", "moveTime": 2.0},
        "eventCola_1": {"refId": "eventCola_1", "moveTime": "2.6"}}})");
    auto thief = std::make_shared<EventChefLoader>();
    auto cola = std::make_shared<EventColaLoader>();
    ASSERT_FALSE(Load({thief, cola}).has_value());

    ASSERT_NE(thief->GetEventChefData(2), nullptr);
    EXPECT_EQ(thief->GetEventChefData(2)->refId, "eventChef_a");
    // Speeds are stored as hundredths: 17 becomes 0.17 and the text "12" becomes 0.12.
    EXPECT_FLOAT_EQ(thief->GetEventChefData(2)->speed, 0.17f);
    EXPECT_FLOAT_EQ(thief->GetEventChefData(2)->outSpeed, 0.12f);
    EXPECT_EQ(thief->GetEventChefData(3), nullptr);

    EXPECT_EQ(cola->GetEventColaMaxTimes(), 2);
    ASSERT_NE(cola->GetEventColaData(1), nullptr);
    // Cola rows have no "times" in the file. It comes from the number in the id, so eventCola_1 is
    // turn 1 although it is written second.
    EXPECT_EQ(cola->GetEventColaData(1)->times, 1);
    EXPECT_FLOAT_EQ(cola->GetEventColaMoveTime(1), 2.6f);
    EXPECT_FLOAT_EQ(cola->GetEventColaMoveTime(2), 2.0f);
    // A turn past the last row gives a move time of 0, while the record lookup for it gives null.
    EXPECT_FLOAT_EQ(cola->GetEventColaMoveTime(3), 0.0f);
    EXPECT_EQ(cola->GetEventColaData(3), nullptr);
}

}  // namespace

namespace {

// A cola table whose turns are not numbered 1 to its row count is refused, naming the table and the
// missing row; nothing of it is kept.
TEST_F(LevelTableTest, AColaTableWithAMissingTurnIsRefusedNamingTheRow) {
    struct Case {
        const char* table;
        const char* row;
        const char* reason;
    };
    // The row count sets which turns are expected. Rows 1 and 3 make two, so turns 1 and 2 are
    // needed and 2 is missing. A single row numbered 2 leaves turn 1 missing. The error names the
    // absent row, an id that is not in the file.
    const Case cases[] = {
        {R"({"data": {"eventCola_1": {"refId": "eventCola_1", "moveTime": 2.6},
                      "eventCola_3": {"refId": "eventCola_3", "moveTime": 1.5}}})",
         "eventCola_2", "no row for turn 2"},
        {R"({"data": {"eventCola_2": {"refId": "eventCola_2", "moveTime": 2.0}}})", "eventCola_1", "no row for turn 1"},
    };
    for (const Case& c : cases) {
        WriteTable(TableLoader::Table_EventCola, c.table);
        // A new loader for each case, so the 0 checked at the end cannot be affected by an earlier
        // table.
        auto cola = std::make_shared<EventColaLoader>();
        auto error = Load({cola});
        ASSERT_TRUE(error.has_value()) << c.row;
        EXPECT_EQ(error->table(), "eventCola");
        EXPECT_EQ(error->record(), c.row);
        EXPECT_NE(error->Message().find(c.reason), std::string::npos) << error->Message();
        EXPECT_EQ(cola->GetEventColaMaxTimes(), 0);
    }
}

}  // namespace
