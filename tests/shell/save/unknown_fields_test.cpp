// A newer game's save played by this version: what this version does not know is written back as
// it stood, not only the record's own fields but those inside list and dictionary entries, at any
// depth; and a save with nothing unknown in it is written exactly as it would be anyway.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/utils/common_utils.h"
#include "save_fixture.h"

namespace {

using bistro::Json;
using bistro::PlayerData;
using bistro::PlayerPrefsKeys;

class UnknownFieldsTest : public save_test::SaveFixture {
protected:
    void TearDown() override {
        PlayerData::KeepUnknownFields(false);
        SaveFixture::TearDown();
    }
};

// Stored is the newer version's text; written is what this version writes of it after the load.
struct ShapeCase {
    const char* name;
    const char* stored;
    const char* written;
    const char* expected;
};

class UnknownFieldsShapeTest : public UnknownFieldsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(UnknownFieldsShapeTest, AreWrittenBackInTheirEntries) {
    const ShapeCase& c = GetParam();
    const std::string key = "Unknown_Fields_Test";
    PlayerData::KeepUnknownFields(true);
    bistro::CommonUtils::SavePlayerData(key, Json::parse(c.stored).dump());
    ASSERT_TRUE(PlayerData::ReadStoredJson(key).has_value());

    PlayerData::SaveStoredRecord(key, Json::parse(c.written));

    EXPECT_EQ(Stored(key), Json::parse(c.expected).dump());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, UnknownFieldsShapeTest,
    ::testing::Values(
        // Entries are found again by their id, whatever their order and other values now.
        ShapeCase{"ListOfObjects",
                  R"([{"chefRefId": "chef_1", "chefState": 1, "mood": "glad"},
                      {"chefRefId": "chef_2", "chefState": 0, "hat": {"colour": 3}}])",
                  R"([{"chefRefId": "chef_2", "chefState": 1}, {"chefRefId": "chef_1", "chefState": 0},
                      {"chefRefId": "chef_3", "chefState": 0}])",
                  R"([{"chefRefId": "chef_2", "chefState": 1, "hat": {"colour": 3}},
                      {"chefRefId": "chef_1", "chefState": 0, "mood": "glad"},
                      {"chefRefId": "chef_3", "chefState": 0}])"},
        // An entry this version no longer lists is not brought back.
        ShapeCase{"ListEntryDropped",
                  R"({"deviceLevel": [{"refId": "device_1", "level": 1, "tint": 2},
                                      {"refId": "device_2", "level": 3, "tint": 5}]})",
                  R"({"deviceLevel": [{"refId": "device_2", "level": 4}]})",
                  R"({"deviceLevel": [{"refId": "device_2", "level": 4, "tint": 5}]})"},
        // Entries of a dictionary by their key; a key this version dropped stays out.
        ShapeCase{"DictionaryOfObjects",
                  R"({"gold": 5, "chefs": {"chef_1": {"level": 1, "stars": 3}, "chef_2": {"level": 2, "stars": 1}}})",
                  R"({"gold": 6, "chefs": {"chef_1": {"level": 2}}})",
                  R"({"gold": 6, "chefs": {"chef_1": {"level": 2, "stars": 3}}})"},
        // A list in an entry of a list: an entry without an id is known by its plain members.
        ShapeCase{"Nested",
                  R"({"openPassLevel": [{"levelRefId": "pass_1_1", "times": 1, "stars": 3,
                                         "finishAimType": [{"aimType": 1, "at": 12}]}],
                      "season": 2})",
                  R"({"openPassLevel": [{"levelRefId": "pass_1_1", "times": 2,
                                         "finishAimType": [{"aimType": 1}, {"aimType": 2}]}]})",
                  R"({"openPassLevel": [{"levelRefId": "pass_1_1", "times": 2,
                                         "finishAimType": [{"aimType": 1, "at": 12}, {"aimType": 2}],
                                         "stars": 3}],
                      "season": 2})"}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST_F(UnknownFieldsTest, TheKindsKeepWhatANewerVersionAddedToTheirEntries) {
    kinds.chef->FirstInitData();
    kinds.chef->ToWrite();
    kinds.pass->FirstInitData();
    kinds.pass->ToWrite();
    Json chefs = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo);
    chefs[0]["mood"] = "glad";
    Json dishes = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu);
    dishes[0]["spice"] = 2;
    Json pass = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Pass);
    pass["openPassLevel"][0]["stars"] = 3;
    pass["openPassLevel"][0]["finishAimType"].push_back({{"aimType", 1}, {"at", 12}});
    pass["deviceLevel"][0]["tint"] = 5;
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo, chefs.dump());
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu, dishes.dump());
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_Pass, pass.dump());
    const std::string firstDish = dishes[0]["foodMenuRefId"];
    const int firstDishLevel = dishes[0]["crtLevel"];

    PlayerData::KeepUnknownFields(true);
    Remake();
    ASSERT_TRUE(kinds.chef->ReadOrRecover());
    ASSERT_TRUE(kinds.pass->ReadOrRecover());
    kinds.chef->unLockOrUpgradeFoodMenu(firstDish);
    kinds.pass->AddPassLevelRefId("pass_1_2");
    kinds.chef->ToWrite();
    kinds.pass->ToWrite();

    Json writtenChefs = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo);
    EXPECT_EQ(writtenChefs[0]["mood"], "glad");
    Json writtenDishes = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu);
    EXPECT_EQ(writtenDishes[0]["foodMenuRefId"], firstDish);
    EXPECT_EQ(writtenDishes[0]["crtLevel"], firstDishLevel + 1);
    EXPECT_EQ(writtenDishes[0]["spice"], 2);
    Json writtenPass = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_Pass);
    ASSERT_EQ(writtenPass["openPassLevel"].size(), 2u);
    EXPECT_EQ(writtenPass["openPassLevel"][0]["stars"], 3);
    EXPECT_EQ(writtenPass["openPassLevel"][0]["finishAimType"], Json::parse(R"([{"aimType": 1, "at": 12}])"));
    EXPECT_FALSE(writtenPass["openPassLevel"][1].contains("stars"));
    EXPECT_EQ(writtenPass["deviceLevel"][0]["tint"], 5);
}

// A save of this version or an older one holds nothing unknown: read with unknown fields kept or
// not, every kind writes every text byte for byte as it was.
TEST_F(UnknownFieldsTest, ASaveWithNothingUnknownIsWrittenExactlyAsBefore) {
    for (bistro::PlayerData* kind : kinds.All()) kind->FirstInitData();
    kinds.pass->AddPassLevelRefId("pass_1_2");
    kinds.collect->AddSatisfaction("customerType_1");
    for (bistro::PlayerData* kind : kinds.All()) kind->ToWrite();
    std::map<std::string, std::string> before;
    for (bistro::PlayerData* kind : kinds.All())
        for (const std::string& key : kind->GetStoredKeys()) before[key] = Stored(key);

    for (bool keep : {false, true}) {
        PlayerData::KeepUnknownFields(keep);
        Remake();
        for (bistro::PlayerData* kind : kinds.All()) ASSERT_TRUE(kind->ReadOrRecover());
        for (bistro::PlayerData* kind : kinds.All()) kind->ToWrite();
        for (const auto& [key, text] : before) EXPECT_EQ(Stored(key), text) << key << (keep ? " (kept)" : "");
    }
}

}  // namespace
