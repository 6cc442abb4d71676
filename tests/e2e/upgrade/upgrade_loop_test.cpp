// The economy's loop, played by the scripted player by taps only: a player a week into Spring
// (days 1-1 to 1-7 behind them, the lemonade machine got, some savings and a few materials) plays
// day 1-8, then spends the gold in the hub: the ready menu's chef slot opens the upgrade window,
// where the lemonade machine and the first dish go up a level and a chef is hired and put to work;
// the dressing room sells the second waiter an outfit, and its gift-code and invitation ways open
// the gift window on their pages. The next day shows every change (the dish's
// new price and picture, the machine's shorter time, the new chef at work and cooking, the waiter's
// outfit and its gold bonus), and a second launch reads all of it back from the save.
#include <gtest/gtest.h>

#include "e2e/first_hour/played_game.h"
#include "engine/anim/skeleton_animation.h"
#include "framework/utils/animation_utils.h"
#include "level/chef/chef_role_button.h"
#include "menus/collection/cdk_data.h"
#include "level/hub/game_scene_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/machine/food_device.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/waiter/waiter_id.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "player/upgrade_player.h"
#include "shell/config/food_menu_data.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_suite_data.h"

namespace {

constexpr int kDay = 8;           // has dishes 1 to 4 and the lemonade machine
constexpr int kSavings = 8000;    // a week of Spring's play and its achievements, rounded up
constexpr int kPrices = 600 + 300 + 2500 + 4000;  // machine 1 to 2, dish 1 to 2, Kenji, outfit 6
constexpr int kMachine = 101;     // the lemonade machine's item
const std::string kOutfit = "skinSuite_6";  // the second waiter's: +5 % gold, or 4,000 gold

// What the day showed of the changes made in the hub, noted as the player played it.
struct DayShows {
    int dishGold = 0;         // a serving of dish 1
    std::string dishSkin;     // the picture dish 1 is cooked in
    float machineTime = 0;    // one lemonade
    int machineLevel = 0;
    std::string slot2Chef;    // the chef at the second place
    bool slot2Cooked = false;  // and that chef cooked
    int wheelBonus = 0;
    std::string waiter2Skin;
    float goldBuff = 0;
};

class UpgradeLoop : public first_hour::PlayedGame {
protected:
    // The save of a player who has played the first week.
    void AWeekIn() {
        ASSERT_TRUE(Player().StepUntil([] { return bistro::GameManager::instance && Core().GetPlayerPassData(); }, 10));
        bistro::PlayerPassData& pass = *Core().GetPlayerPassData();
        for (int day = 1; day <= kDay; ++day)
            if (!pass.IsOpenPassLevel(LevelId(day))) pass.AddPassLevelRefId(LevelId(day));
        pass.UnlockDevice("device_1");
        pass.ToWrite();
        bistro::PlayerChefData& chefs = *Core().GetPlayerChefData();
        chefs.UnlockChefByFirst("chef_2", 1);
        chefs.UnlockChefByFirst("chef_3", 2);
        Core().GetPlayerMoneyData()->SetGoldCount(kSavings);
        Core().GetPlayerMoneyData()->ToWrite();
        Core().GetPlayerCollectItemData()->AddItem("item_101", 4);
        Core().GetPlayerCollectItemData()->AddItem("item_102", 2);
    }
    static bistro::GameManager& Core() { return *bistro::GameManager::instance; }

    void Note(DayShows& shows) {
        bistro::EventCenter* level = Level();
        if (!level || !level->IsLevelBuilt()) return;
        if (bistro::GameFoodManager* food = level->gameFoodManager.get())
            for (const auto& [position, record] : food->GetAllChefCookPositionInfoList())
                if (record && record->foodId == 1) shows.dishGold = record->gold;
        if (bistro::PlayerChefData* chefs = Core().GetPlayerChefData())
            if (bistro::FoodMenuInfoPtr dish = chefs->GetFoodMenuInfo(1)) shows.dishSkin = dish->GetSkin();
        if (bistro::GameSceneManager* scene = level->gameSceneManager.get())
            if (bistro::FoodDevice* machine = scene->GetDevice(kMachine)) {
                shows.machineTime = machine->GetProductionTime();
                shows.machineLevel = machine->GetCrtLevel();
            }
        if (bistro::GameChefManager* row = level->gameChefManager.get()) {
            shows.wheelBonus = row->GetAllChefWheelSuccessProbability();
            for (const auto& [id, button] : row->allChefButtonDict) {
                bistro::ChefRoleButton* chef = button.get();
                if (!chef || !chef->chefInfo || !chef->chefInfo->chefData || chef->chefInfo->posIndex != 2) continue;
                shows.slot2Chef = chef->chefInfo->chefData->refId;
                shows.slot2Cooked = shows.slot2Cooked || chef->IsCookFood();
            }
        }
        if (bistro::GameWaiterManager* waiters = level->gameWaiterManager.get()) {
            shows.goldBuff = waiters->allSuiteBuffDict[bistro::GameWaiterManager::Glod_Buff];
            if (waiters->allWaiterList.size() > 1 && waiters->allWaiterList[1])
                if (engine::SceneObject* body = waiters->allWaiterList[1]->sceneObject()->Find("Animator"))
                    if (auto* skeleton = body->GetComponent<engine::SkeletonAnimation>()) shows.waiter2Skin = skeleton->skinName();
        }
    }

    // Plays the day from the hub, noting what it shows.
    DayShows PlayTheDay() {
        DayShows shows;
        const int token = Player().finger.Watch([&] { Note(shows); });
        EXPECT_TRUE(Player().PlayDay(kDay)) << Player().Describe();
        Player().finger.Unwatch(token);
        return shows;
    }

    bool UpgradeBadgeShown() {
        bistro::RedPoint* badge = Hub() && Hub()->redPointManager ? Hub()->redPointManager->FindRedPoint("Upgrade") : nullptr;
        return badge && badge->sceneObject()->activeInHierarchy();
    }
};

TEST_F(UpgradeLoop, TheGoldOfTheDaysBuysAMachineADishAChefAndAnOutfitWhichTheNextDayShowsAndTheSaveKeeps) {
    AWeekIn();
    bistro_player::GamePlayer& player = Player();
    bistro_player::UpgradePlayer shop(player);
    ASSERT_TRUE(player.StartFromTitle());
    // What the week unlocked is announced once the map has opened.
    ASSERT_TRUE(player.OpenMap());
    ASSERT_TRUE(player.ConfirmNotices());

    // ---- Day 1-8 as it stands ----
    const DayShows before = PlayTheDay();
    EXPECT_EQ(before.dishGold, 5) << "dish 1 at level 1";
    EXPECT_EQ(before.machineLevel, 1);
    EXPECT_EQ(before.slot2Chef, "chef_2");
    EXPECT_EQ(before.waiter2Skin, "default");
    const int earned = Core().GetPlayerMoneyData()->GetGoldCount() - kSavings;
    EXPECT_GT(earned, 0) << "the day paid its gold";
    EXPECT_TRUE(UpgradeBadgeShown()) << "the machine and the chefs got since the last visit";

    // ---- The upgrade window, entered from the ready menu's chef slot ----
    ASSERT_TRUE(shop.OpenUpgradeFromReadyMenu(kDay, 1));
    ASSERT_TRUE(shop.RaiseDevice("device_1"));
    ASSERT_TRUE(shop.RaiseDish("foodMenu_1"));
    ASSERT_TRUE(shop.BuyChef("chef_5"));
    ASSERT_TRUE(shop.PutChefToWork("chef_5", 2));
    ASSERT_TRUE(shop.CloseUpgradeWindow());
    EXPECT_FALSE(UpgradeBadgeShown()) << "every tab was seen";

    // ---- The dressing room ----
    ASSERT_TRUE(shop.OpenOutfits());
    ASSERT_TRUE(shop.BuyOutfit(kOutfit));
    ASSERT_TRUE(shop.WearOutfit(kOutfit));
    // Outfit 5 comes with a gift code: its button brings the gift window on its code page.
    EXPECT_EQ(shop.TakeOutfitWay("skinSuite_5"), bistro::CDKOutputData::Exchange_Page);
    ASSERT_TRUE(shop.CloseGiftWindow());
    ASSERT_TRUE(shop.OpenOutfits());
    // Outfit 3 comes with a friend's invitation: the gift window on its invitation page.
    EXPECT_EQ(shop.TakeOutfitWay("skinSuite_3"), bistro::CDKOutputData::Share_Page);
    ASSERT_TRUE(shop.CloseGiftWindow());
    const int left = kSavings + earned - kPrices;
    EXPECT_EQ(shop.tally.goldSpent, kPrices);
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), left);
    EXPECT_EQ(HubGold(), left);

    // ---- The next day ----
    const DayShows after = PlayTheDay();
    // Dish 1 at level 2 (7 gold) with the outfit's 5 % more: 7.35, rounded up.
    EXPECT_EQ(after.dishGold, 8);
    EXPECT_EQ(after.dishSkin, "1_2");
    EXPECT_EQ(after.machineLevel, 2);
    EXPECT_LT(after.machineTime, before.machineTime) << "the machine works 15 % faster";
    EXPECT_FLOAT_EQ(after.machineTime, bistro::AnimationUtils::CalReduceCD(before.machineTime, 15));
    EXPECT_EQ(after.slot2Chef, "chef_5") << "Kenji at the second place";
    EXPECT_TRUE(after.slot2Cooked) << "and cooking";
    EXPECT_EQ(after.wheelBonus, 10) << "Kenji's wheel bonus in place of Lulu's 5";
    EXPECT_EQ(after.waiter2Skin, "3") << "the second waiter in the new outfit";
    EXPECT_FLOAT_EQ(after.goldBuff, 0.05f);
    const int afterDay = Core().GetPlayerMoneyData()->GetGoldCount();
    EXPECT_GT(afterDay, left);

    // ---- A second launch reads it all back ----
    SecondLaunch();
    ASSERT_TRUE(Player().StepUntil([] { return bistro::GameManager::instance && Core().GetPlayerPassData(); }, 10));
    EXPECT_EQ(Core().GetPlayerMoneyData()->GetGoldCount(), afterDay);
    EXPECT_EQ(Core().GetPlayerPassData()->GetDeviceLevel("device_1"), 2);
    EXPECT_EQ(Core().GetPlayerChefData()->GetFoodMenuInfo("foodMenu_1")->crtLevel, 2);
    bistro::PlayerChefInfoPtr kenji = Core().GetPlayerChefData()->GetPlayerChefInfo(5);
    ASSERT_NE(kenji, nullptr);
    EXPECT_TRUE(kenji->IsChefState(bistro::ChefState::Work));
    EXPECT_EQ(kenji->posIndex, 2);
    EXPECT_TRUE(Core().GetPlayerChefData()->GetPlayerChefInfo(2)->IsChefState(bistro::ChefState::Idle));
    EXPECT_TRUE(Core().GetPlayerSuiteData()->isUnlockSuite(kOutfit));
    EXPECT_EQ(Core().GetPlayerSuiteData()->equippedSuite_2, kOutfit);
    EXPECT_EQ(Core().GetPlayerCollectItemData()->GetItemNum("item_101"), 0) << "the dish took its materials";
    ASSERT_TRUE(Player().StartFromTitle());
    ASSERT_TRUE(Player().ConfirmNotices());
    EXPECT_TRUE(Player().announcedIds.empty()) << "nothing is announced twice";
}

}  // namespace
