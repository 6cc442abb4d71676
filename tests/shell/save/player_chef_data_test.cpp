// Chefs and dishes: the first run from the tables, unlocking and upgrading, the one-time chef gifts,
// the working chefs' order, and the three stored texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "save_fixture.h"

namespace {

using bistro::Json;
using bistro::ChefState;
using bistro::PlayerChefData;
using bistro::PlayerPrefsKeys;

// Gives the tests the chef part of the save fixture, whose store, backend reports and notice text
// they check next to the data in memory.
class ChefTest : public save_test::SaveFixture {
protected:
    // Goes through kinds.chef on each call instead of keeping a reference of its own.
    PlayerChefData& chef() { return *kinds.chef; }
    // Lists the ids in the dictionary's own order, which is the order of unlocking and not that of
    // the numbers; the activity test below relies on this.
    std::vector<std::string> DishIds() {
        std::vector<std::string> ids;
        for (const auto& [id, info] : chef().GetUnlockFoodMenuDict()) ids.push_back(id);
        return ids;
    }
};

TEST_F(ChefTest, FirstRunHasFourteenDishesAndTheFirstChefAtWork) {
    chef().FirstInitData();

    // The stored text and the dictionary in memory are compared with the same list, so a dish
    // missing from either of them shows.
    const Json dishes = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu);
    std::vector<std::string> stored;
    for (const Json& d : dishes) {
        stored.push_back(d["foodMenuRefId"].get<std::string>());
        EXPECT_EQ(d["crtLevel"], 1);
    }
    const std::vector<std::string> expected = {"foodMenu_1",  "foodMenu_2",  "foodMenu_3",  "foodMenu_10", "foodMenu_11",
                                               "foodMenu_12", "foodMenu_13", "foodMenu_14", "foodMenu_15", "foodMenu_16",
                                               "foodMenu_17", "foodMenu_18", "foodMenu_19", "foodMenu_20"};
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(DishIds(), expected);
    // A chefState of 1 means at work, and posIndex is the place in the kitchen, counted from 1.
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo),
              Json::parse(R"([{"chefState": 1, "chefRefId": "chef_1", "posIndex": 1}])"));
    // One flag for each of the three chef gifts, keyed by slot. Slot 0 is already set after the
    // first run, while the other two gifts are still to be given.
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_ChefFlag), Json::parse(R"({"0": 1, "1": 0, "2": 0})"));
    EXPECT_TRUE(chef().IsOnlyOneChef());
    EXPECT_TRUE(chef().IsExistChefState(ChefState::Work));
    // Each first-run unlock is reported; the first chef is no notice.
    EXPECT_EQ(backend->ReportParams("unLockFoodMenu").size(), 14u);
    EXPECT_EQ(backend->ReportParams("unLockChef"), std::vector<std::string>{"chef_1"});
    EXPECT_TRUE(newFunctionRefId.empty());
    // Dishes are filed under their cook way.
    const auto* way1 = chef().GetFoodMenuInfoList(1);
    // The list is a pointer and may be null, so this has to stop the test before front() is used.
    ASSERT_NE(way1, nullptr);
    EXPECT_EQ(way1->front()->foodRefId, "foodMenu_1");
}

TEST_F(ChefTest, UnlockingAnUnlockedDishRaisesItUpToItsTopLevel) {
    chef().unLockOrUpgradeFoodMenu("foodMenu_4");
    // The report joins id and level: the first call unlocks the dish at level 1, hence
    // "foodMenu_4_1".
    EXPECT_EQ(backend->ReportParams("unLockFoodMenu"), std::vector<std::string>{"foodMenu_4_1"});
    const int top = chef().GetFoodMenuInfo("foodMenu_4")->foodMenuData->GetMaxLevel();
    // With a top level of 1 the loop would not run, no upgrade would be reported, and back() below
    // would be called on an empty list.
    ASSERT_GE(top, 2);
    for (int level = 2; level <= top; ++level) {
        chef().unLockOrUpgradeFoodMenu("foodMenu_4");
        // The number 4 and the text "foodMenu_4" lead to the same dish.
        EXPECT_EQ(chef().GetFoodMenuInfo(4)->crtLevel, level);
    }
    EXPECT_EQ(backend->ReportParams("upGradeFoodMenu").back(), "foodMenu_4_" + std::to_string(top));
    EXPECT_TRUE(chef().GetFoodMenuInfo(4)->IsFullLevel());
    // The skin name is the dish number and the level; level 2 of this dish would be "4_2".
    EXPECT_EQ(chef().GetFoodMenuInfo(4)->GetSkin(), "4_" + std::to_string(top));

    // Cleared so that the message found below must come from the one call beyond the top level.
    engine::Log::Clear();
    chef().unLockOrUpgradeFoodMenu("foodMenu_4");
    EXPECT_EQ(chef().GetFoodMenuInfo(4)->crtLevel, top);
    EXPECT_TRUE(engine::Log::Contains("菜谱升级达到上限"));
    // Just one dish was unlocked in this test, so it is entry 0, and the extra call has not raised
    // its stored level.
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu)[0]["crtLevel"], top);
}

TEST_F(ChefTest, AnUnknownDishOrChefChangesNothing) {
    chef().unLockOrUpgradeFoodMenu("foodMenu_999");
    // The key is absent altogether: a refused unlock does not even write an empty list.
    EXPECT_FALSE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu));
    engine::Log::Clear();
    chef().UnlockChef("chef_999", 1);
    EXPECT_TRUE(engine::Log::Contains("解锁大厨为空了"));
    EXPECT_TRUE(chef().GetAllPlayerChefInfo().empty());
    EXPECT_FALSE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo));
}

TEST_F(ChefTest, UnlockingAnOwnedChefNeitherWritesNorReports) {
    // Place 0 means no place in the kitchen, so the chef is owned but idle.
    chef().UnlockChef("chef_5", 0);
    EXPECT_TRUE(chef().GetPlayerChefInfo(5)->IsChefState(ChefState::Idle));
    // With the stored text deleted, a write by the next call would bring the key back and be
    // noticed.
    prefs().DeleteKey(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo);
    const std::size_t reports = backend->reports.size();
    // Place 2 would put a new chef to work. For an owned one it is ignored, so the state stays
    // idle.
    chef().UnlockChef("chef_5", 2);
    EXPECT_FALSE(prefs().Has(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo));
    EXPECT_EQ(backend->reports.size(), reports);
    EXPECT_TRUE(chef().GetPlayerChefInfo(5)->IsChefState(ChefState::Idle));
}

TEST_F(ChefTest, OneTimeGiftsPutTheChefToWorkOnce) {
    // The second argument is the gift's flag slot, not a place: slot 1 is used here, and the chef
    // ends up at place 2.
    chef().UnlockChefByFirst("chef_2", 1);
    EXPECT_EQ(newFunctionRefId, "chef_2");
    auto info = chef().GetPlayerChefInfo(2);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsChefState(ChefState::Work));
    EXPECT_EQ(info->posIndex, 2);
    EXPECT_EQ(StoredJson(PlayerPrefsKeys::Player_Prefs_Key_ChefFlag)["1"], 1);

    // A flag already set does nothing, even for a chef not owned.
    newFunctionRefId.clear();
    chef().UnlockChefByFirst("chef_3", 1);
    EXPECT_FALSE(chef().IsUnlockChef("chef_3"));
    EXPECT_TRUE(newFunctionRefId.empty());
    chef().UnlockChefByFirst("chef_3", 3);  // no such slot
    EXPECT_FALSE(chef().IsUnlockChef("chef_3"));
}

TEST_F(ChefTest, WorkingChefsComeInPlaceOrder) {
    // Unlocked in the order 3, 1, 4, 2, so neither the order of unlocking nor the map can explain
    // a sorted result by luck; it has to come from posIndex.
    chef().UnlockChef("chef_3", 3);
    chef().UnlockChef("chef_1", 1);
    chef().UnlockChef("chef_4", 0);
    chef().UnlockChef("chef_2", 2);
    std::vector<int> places;
    std::vector<std::string> ids;
    for (const auto& info : chef().GetWorkChef(10000)) {
        places.push_back(info->posIndex);
        ids.push_back(info->chefData->refId);
    }
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids, (std::vector<std::string>{"chef_1", "chef_2", "chef_3"}));
    // The chef at place 0 is missing from the working list and is counted here instead.
    EXPECT_EQ(chef().GetChefStateCount(ChefState::Idle), 1);
    EXPECT_EQ(chef().GetPlayerChefInfo(ChefState::Idle).front()->chefData->refId, "chef_4");
}

TEST_F(ChefTest, AnOwnedChefIsFoundByItsIdText) {
    chef().UnlockChef("chef_6", 0);
    ASSERT_TRUE(chef().GetPlayerChefInfo(std::string("chef_6")));
    // Compares pointers: text and number must give the same object and not two equal copies.
    EXPECT_EQ(chef().GetPlayerChefInfo(std::string("chef_6")), chef().GetPlayerChefInfo(6));
    EXPECT_FALSE(chef().GetPlayerChefInfo(std::string("chef_7")));
    // The whole id is needed; its number alone, given as text, finds nothing.
    EXPECT_FALSE(chef().GetPlayerChefInfo(std::string("6")));
}

// A chef is put to work while at most two work, so the third one still goes to work and a fourth
// waits.
TEST_F(ChefTest, ANewChefGoesToWorkWhileAtMostTwoWork) {
    chef().UnlockChef("chef_1", 1);
    chef().UnlockChef("chef_2", 2);
    // The third and fourth chefs start at place 0 and so are idle, which leaves two at work before
    // the first check.
    chef().UnlockChef("chef_3", 0);
    chef().UnlockChef("chef_4", 0);
    chef().CheckNewChefState(chef().GetPlayerChefInfo(3));
    EXPECT_TRUE(chef().GetPlayerChefInfo(3)->IsChefState(ChefState::Work));
    // Three are at work by now, so this one stays as it was.
    chef().CheckNewChefState(chef().GetPlayerChefInfo(4));
    EXPECT_FALSE(chef().GetPlayerChefInfo(4)->IsChefState(ChefState::Work));
    // A null entry is accepted; the test passes if the call simply returns.
    chef().CheckNewChefState(nullptr);
}

TEST_F(ChefTest, TheActivityKitchenIsThreeWorkingChefsNobodyOwns) {
    // Needs no player data, as the call is static. The three entries are made for the activity,
    // which is why IsUnlockChef denies them below.
    const auto kitchen = PlayerChefData::GetActivityChefInfo();
    ASSERT_EQ(kitchen.size(), 3u);
    const char* const ids[] = {"chef_9", "chef_10", "chef_11"};
    for (int i = 0; i < 3; ++i) {
        // The places follow the list, from chef_9 at place 1 to chef_11 at place 3.
        EXPECT_EQ(kitchen[i]->chefData->refId, ids[i]);
        EXPECT_EQ(kitchen[i]->posIndex, i + 1);
        EXPECT_TRUE(kitchen[i]->IsChefState(ChefState::Work));
        EXPECT_FALSE(chef().IsUnlockChef(ids[i]));
    }
    EXPECT_EQ(PlayerChefData::CreatActivityChefInfo(nullptr, "chef_9", 1), nullptr);
    EXPECT_TRUE(engine::Log::Contains("解锁大厨为空了！！！"));
}

// The two orderings as three-way comparisons: workers first, then by id text; missing entries
// first; the choosing order ranks any present pair as greater.
TEST_F(ChefTest, TheChefOrderingsCompareAsTheyShould) {
    // One worker and two idle chefs, with the ids 10 and 3 chosen because they sort differently as
    // text and as numbers.
    chef().UnlockChef("chef_2", 1);
    chef().UnlockChef("chef_10", 0);
    chef().UnlockChef("chef_3", 0);
    const auto worker = chef().GetPlayerChefInfo(2);
    const auto idle10 = chef().GetPlayerChefInfo(10);
    const auto idle3 = chef().GetPlayerChefInfo(3);
    const struct {
        bistro::PlayerChefInfoPtr a, b;
        // With job, -1 puts a before b. "chef_10" comes before "chef_3" because the texts first
        // differ at '1' and '3'. A chef compared with itself gives 1 and not 0, so a result of 1
        // does not prove that the two differ.
        int job, choose;
    } cases[] = {{worker, idle10, -1, 1}, {idle10, worker, 1, 1},  {idle10, idle3, -1, 1},
                 {idle3, idle10, 1, 1},   {idle3, idle3, 1, 1},    {nullptr, worker, -1, -1},
                 {worker, nullptr, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(bistro::PlayerChefInfoJobCompare(c.a, c.b), c.job);
        EXPECT_EQ(bistro::PlayerChefInfoChooseCompare(c.a, c.b), c.choose);
    }
}

TEST_F(ChefTest, ReadsWhatItWroteAndAnyNonZeroStateWorks) {
    chef().FirstInitData();
    chef().UnlockChef("chef_6", 0);
    // The first run has already unlocked this dish at level 1, so this call raises it to 2, the
    // level expected after reading.
    chef().unLockOrUpgradeFoodMenu("foodMenu_2");
    Remake();
    // Replaces the chef text alone; the dishes and the gift flags are read as the calls above
    // wrote them. The state 5 stands for a value other than 0 and 1.
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo,
                      R"([{"chefState": 1, "chefRefId": "chef_1", "posIndex": 1},
                          {"chefState": 5, "chefRefId": "chef_6", "posIndex": 2}])");
    ASSERT_TRUE(kinds.chef->ReadOrRecover());
    EXPECT_EQ(kinds.chef->GetUnlockFoodMenuDict().size(), 14u);
    EXPECT_EQ(kinds.chef->GetFoodMenuInfo(2)->crtLevel, 2);
    EXPECT_TRUE(kinds.chef->GetPlayerChefInfo(6)->IsChefState(ChefState::Work));
    EXPECT_EQ(kinds.chef->chefFlag[0], 1);
    EXPECT_EQ(kinds.chef->GetWorkChef(0).size(), 2u);
}

TEST_F(ChefTest, EntriesTheTablesNoLongerHaveAreKeptAndWrittenBack) {
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu,
                      R"([{"foodMenuRefId": "foodMenu_1", "crtLevel": 2}, {"foodMenuRefId": "foodMenu_77", "crtLevel": 3}])");
    prefs().SetString(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo,
                      R"([{"chefState": 0, "chefRefId": "chef_77", "posIndex": 0}])");
    ASSERT_TRUE(chef().ReadOrRecover());
    // The dish that is not in the tables is left out of the dictionary, so game code does not meet
    // an entry without table data. It is held apart until the next write.
    EXPECT_EQ(chef().GetUnlockFoodMenuDict().size(), 1u);
    EXPECT_FALSE(chef().IsUnlockChef("chef_77"));
    chef().ToWrite();
    const Json dishes = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_UnlockFoodMenu);
    ASSERT_EQ(dishes.size(), 2u);
    EXPECT_EQ(dishes[1]["foodMenuRefId"], "foodMenu_77");
    EXPECT_EQ(dishes[1]["crtLevel"], 3);
    // The unknown chef stays as stored, after the first chef, who is back at work (a save needs one).
    const Json chefs = StoredJson(PlayerPrefsKeys::Player_Prefs_Key_ChefInfo);
    ASSERT_EQ(chefs.size(), 2u);
    EXPECT_EQ(chefs[0]["chefRefId"], "chef_1");
    EXPECT_EQ(chefs[1]["chefRefId"], "chef_77");
    EXPECT_EQ(chefs[1]["chefState"], 0);
}

TEST_F(ChefTest, ActivityDishesUnlockInOrderOrGoUpALevel) {
    // Unlocked early, so that it stands first and is already owned when the activity gives out its
    // dishes.
    chef().unLockOrUpgradeFoodMenu("foodMenu_12");
    chef().UnlockActivityFood();
    std::vector<std::string> ids = DishIds();
    // Dish 12 keeps its first place and goes up to level 2, while the other five follow in the
    // order of their numbers.
    EXPECT_EQ(ids, (std::vector<std::string>{"foodMenu_12", "foodMenu_10", "foodMenu_11", "foodMenu_13", "foodMenu_14",
                                             "foodMenu_15"}));
    EXPECT_EQ(chef().GetFoodMenuInfo(12)->crtLevel, 2);
    chef().UnlockScenndActivityFood();
    // The second activity adds five dishes to the six already there.
    EXPECT_EQ(chef().GetUnlockFoodMenuDict().size(), 11u);
    EXPECT_TRUE(chef().IsExistFoodMenu("foodMenu_20"));
}

}  // namespace
