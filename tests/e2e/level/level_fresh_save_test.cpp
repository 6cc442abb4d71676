// A day entered straight on a fresh save (as `bistro --level M-D` does), before the player has
// unlocked every dish the day's chefs could cook: the kitchen offers only the dishes the player has,
// and no guest orders another.
#include <gtest/gtest.h>

#include <string>

#include "level/chef/chef_role_button.h"
#include "level/kitchen/cook_position.h"
#include "level/kitchen/game_food_manager.h"
#include "level/order/customer_food_manager.h"
#include "level_fixture.h"
#include "shell/save/player_chef_data.h"

namespace {

using level_e2e::LevelFixture;

class FreshSaveDay : public LevelFixture {
protected:
    bool Unlocked(int foodId) { return Core().GetPlayerChefData()->GetFoodMenuInfo(foodId) != nullptr; }
    // The first day of month 1 whose chefs' cells name a dish a fresh save lacks.
    int DayWithALockedDish() {
        for (int day = 1; day <= 15; ++day) {
            Pass().SetSelectPassData(bistro::LevelType::Basic, 1, day);
            bistro::PassLevelDataPtr level = Pass().GetSelectPassLevelData();
            if (!level) continue;
            for (const auto& cell : level->allChefCookCell)
                if (!Unlocked(cell.foodId)) return day;
        }
        return 0;
    }
};

TEST_F(FreshSaveDay, OffersAndOrdersOnlyTheDishesThePlayerHas) {
    const int day = DayWithALockedDish();
    ASSERT_GT(day, 0) << "every day's dishes are unlocked on a fresh save: nothing to try";
    EnterLevel(day);
    // Until the kitchen has laid out its dishes.
    for (int i = 0; i < 600 && Hub()->gameFoodManager && Hub()->gameFoodManager->GetAllChefCookPositionInfoList().empty(); ++i)
        Step();
    bistro::GameFoodManager* table = Hub()->gameFoodManager.get();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->GetAllChefCookPositionInfoList().empty()) << "the chefs of day 1-" << day << " cook nothing";
    for (const auto& [position, dish] : table->GetAllChefCookPositionInfoList())
        EXPECT_TRUE(dish && Unlocked(dish->foodId)) << "a chef offers dish " << (dish ? dish->foodId : 0);

    int orders = 0;
    bistro::GameDiningFlowManager* flow = Hub()->gameDiningFlowManager.get();
    for (int frame = 0; frame < 90 * 60; ++frame) {
        ServeWaitingCustomers();
        Step();
        for (const auto& ref : flow->customerInSceneList) {
            bistro::CustomerID* customer = ref.get();
            bistro::CustomerFoodManager* food = customer ? customer->GetCustomerFoodManager() : nullptr;
            if (!food) continue;
            for (const bistro::OrderFoodInfo& order : food->orderFoodList) {
                ++orders;
                if (order.IsDevice()) continue;
                ASSERT_TRUE(Unlocked(order.foodId)) << "a guest on day 1-" << day << " ordered dish " << order.foodId
                                                    << ", which the player has not unlocked";
            }
        }
    }
    EXPECT_GT(orders, 0) << "no guest ordered anything";
}

}  // namespace
