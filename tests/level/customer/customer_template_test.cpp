// The customer template: every part the customer and its patience look up by name, a skin for the
// clothes of every customer type of the game's table, and art that loads without errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/utils/animation_utils.h"
#include "level/customer/customer_test_level.h"
#include "level/customer/patient_manager.h"
#include "level/order/food_manager.h"
#include "support/headless_fixture.h"

namespace bistro_test {
namespace {

// The fixture adds nothing of its own. Each test registers the customer templates and calls the
// template's builder itself, so the customer is examined without a hub, a pool or a dining flow
// around it.
class CustomerTemplateTest : public HeadlessFixture {};

TEST_F(CustomerTemplateTest, HasEveryNamedPartAndASkinForEveryCustomerType) {
    bistro::RegisterLevelCustomerTemplates();
    auto builder = engine::Resources::FindTemplate(bistro::GameRoleManager::Customer_Prefab_Path);
    ASSERT_TRUE(builder);
    engine::SceneObject* root = builder(nullptr);
    ASSERT_NE(root, nullptr);
    // One frame runs before the parts are read, because members checked below, such as shadow and
    // orderStyleObj, are not filled in by anything in this test.
    Step(1);
    auto* customer = root->GetComponent<bistro::CustomerID>();
    ASSERT_NE(customer, nullptr);
    ASSERT_NE(root->GetComponent<bistro::PatientManager>(), nullptr);
    // A slash steps down into a child, so "Talk/Text" is the Text under Talk. EXPECT rather than
    // ASSERT lets one run name every missing part instead of only the first.
    for (const char* part : {"Shadow", "SpecialEffect", "ComboEffect", "CoinWord", "OrderStyle", "Talk", "Talk/Text",
                             "ImpatientTime", "ImpatientTime/Fill Area/Fill", "FlyWordEffect", "Button", "Animator",
                             "CoinWord/CoinWord_Icon", "CoinWord/CoinWord_Add", "CoinWord/CoinWord_1",
                             "CoinWord/CoinWord_2", "OrderStyle/OrderStyle_3/Arrow", "OrderStyle/OrderStyle_4/Arrow"})
        EXPECT_NE(root->Find(part), nullptr) << part;
    // Bubble style k holds k dishes, so the two loops visit 1 + 2 + 3 + 4 = 10 slots, and style 3
    // is asked for OrderFood_1 to OrderFood_3. Each slot needs both a picture and a number.
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= k; ++i) {
            const std::string node = "OrderStyle/OrderStyle_" + std::to_string(k) + "/OrderFood_" + std::to_string(i);
            EXPECT_NE(root->Find(node + "/DishesTips/Dishes"), nullptr) << node;
            EXPECT_NE(root->Find(node + "/Num"), nullptr) << node;
        }
    EXPECT_NE(customer->shadow.get(), nullptr);
    EXPECT_NE(customer->orderStyleObj.get(), nullptr);
    EXPECT_NE(customer->GetPatientManager()->GetImpatientTimeSliderCanvas(), nullptr);

    const char* dir = std::getenv("BISTRO_RESOURCE_DIR");
    // The test has to stop here when the variable is unset, since building a std::string from a
    // null pointer is undefined.
    ASSERT_NE(dir, nullptr);
    std::ifstream file(std::string(dir) + "/json/role/customer.json");
    ASSERT_TRUE(file.good());
    const bistro::Json table = bistro::Json::parse(file);
    int types = 0;
    for (const auto& [id, type] : table["data"]["customerType"]["configData"].items()) {
        const std::string clothes = type["clothes"].get<std::string>();
        EXPECT_TRUE(bistro::AnimationUtils::IsExistSkin(customer->GetAnimatorObj(), clothes)) << id << " " << clothes;
        ++types;
    }
    // With an empty table the loop above would check no skin and still pass; the count rules that
    // out.
    EXPECT_GT(types, 0);
    // The log is read last, so it covers the build, the frame and the skin lookups. Errors that
    // mention neither name are let through.
    for (const auto& entry : engine::Log::Entries()) {
        if (entry.level != engine::LogLevel::Error) continue;
        EXPECT_EQ(entry.text.find("Customer"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("EmoLoading"), std::string::npos) << entry.text;
    }
}

TEST_F(CustomerTemplateTest, TheOrderBubbleHasThePictureOfEveryDishAtEveryLevelAndOfEveryMachineItem) {
    bistro::RegisterLevelCustomerTemplates();
    auto builder = engine::Resources::FindTemplate(bistro::GameRoleManager::Customer_Prefab_Path);
    ASSERT_TRUE(builder);
    engine::SceneObject* root = builder(nullptr);
    Step(1);
    // Only the first slot of the one-dish bubble is asked; the other slots are not checked for
    // pictures here.
    engine::SceneObject* tips = root->Find("OrderStyle/OrderStyle_1/OrderFood_1/DishesTips");
    ASSERT_NE(tips, nullptr);
    // The names the bubble asks for: a chef dish "<dish>_<level>", a machine's full item "<item>_2".
    for (int dish = 1; dish <= 20; ++dish)
        for (int level = 1; level <= 4; ++level) {
            // Dish 7 at level 3 asks for "7_3"; the two loops make 20 x 4 = 80 names.
            const std::string skin = std::to_string(dish) + "_" + std::to_string(level);
            EXPECT_TRUE(bistro::AnimationUtils::IsExistSkin(tips, skin)) << skin;
        }
    for (int item = 101; item <= 105; ++item) {
        bistro::OrderFoodInfo order;
        // Machine items are ordered by cook position, and item 101 belongs to position 11, so 101
        // to 105 map to 11 to 15. The name then comes from GetFoodFullSkin, which ties the check
        // to the name the game itself builds.
        order.position = item - 90;
        order.foodId = item;
        const std::string skin = bistro::FoodManager::GetFoodFullSkin(order);
        EXPECT_TRUE(bistro::AnimationUtils::IsExistSkin(tips, skin)) << skin;
    }
}

}  // namespace
}  // namespace bistro_test
