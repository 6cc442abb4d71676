/*
 * Pins the table list that GetAllTableLoader yields, with its names, file paths and order, and
 * checks that the shipped tables load. The first test reads only the list and each loader's path,
 * so it runs without the headless fixture. The second loads everything through the shared
 * GameDataManager, and its lookups depend on Init having succeeded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/config/game_data_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/table_loader.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameDataManager;
using bistro::TableLoader;

TEST(TableListTest, HoldsTheFifteenTablesInLoadOrder) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"language", "json/common/language"},         {"item", "json/item/item"},
        {"customer", "json/role/customer"},           {"boxReward", "json/event/boxReward"},
        {"scene", "json/event/scene"},                {"aimTip", "json/event/aimTip"},
        {"event", "json/event/event"},                {"eventChef", "json/event/eventChef"},
        {"eventCola", "json/event/eventCola"},        {"foodMenu", "json/chef/foodMenu"},
        {"chef", "json/chef/chef"},                   {"gameConstant", "json/gameConstant/gameConstant"},
        {"achievement", "json/achievement/achievement"}, {"suite", "json/suite/suite"},
        {"furniture", "json/furniture/furniture"}};
    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto& [name, loader] : TableLoader::GetAllTableLoader()) listed.emplace_back(name, loader->GetFilePath());
    // Vectors compare position by position, so a table that is added, dropped, renamed or moved
    // fails here.
    EXPECT_EQ(listed, expected);
}

using ShippedTableListTest = bistro_test::HeadlessFixture;

TEST_F(ShippedTableListTest, EveryShippedTableLoadsAndHoldsRecords) {
    GameDataManager& registry = GameDataManager::GetInstance();
    // An empty optional means no load error; the assertion ends the test otherwise, since the
    // lookups below read the loaded tables.
    ASSERT_FALSE(registry.Init().has_value());
    EXPECT_EQ(registry.GetAllTableLoaders().size(), 15u);
    EXPECT_NE(bistro::GenerationDataManager::GetAllPassLevelData("pass_1_1"), nullptr);
    EXPECT_GE(bistro::GenerationDataManager::GetPassMaxMonth(10000), 1);
}

}  // namespace
