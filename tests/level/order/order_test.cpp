// Orders: what a customer orders from the level's table (a machine the level does not have is not
// ordered), the bubble of one to four open orders, the machines' counts of waiting orders, and the
// pay-out of the tally in one coin.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/scene_object_manager.h"
#include "engine/ui/sprite_renderer.h"
#include "level/kitchen/game_food_manager.h"
#include "level/machine/food_device.h"
#include "level/order/customer_food_manager.h"
#include "level/order/food_manager.h"
#include "level/order/order_food_info.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_input_data.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wallet/game_wallet_manager.h"
#include "level/wallet/gold.h"
#include "support/headless_fixture.h"

namespace bistro_test {
namespace {

using bistro::OrderFoodInfo;

// The positions are places in the level's table, not food ids: with the pair {1, 3}, position 1
// orders food 3. The reference id is the same for each member because these tests only vary the
// orders.
bistro::CustomerGroupData Member(std::vector<int> positions) {
    bistro::CustomerGroupData m;
    m.customerRefId = 1;
    m.orderFoodPosition = std::move(positions);
    return m;
}

// The instance pointer is static and outlives a single test, so SetUp points it at a new hub and
// TearDown clears it again. Tests hang only the services they need on the hub.
class OrderTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::SceneObject* hubObj = Make("EventCenter");
        hubObj->SetActive(false);  // never started: it only names the level's services
        hub = hubObj->AddComponent<bistro::EventCenter>();
        // Set by hand, as the inactive hub does not start and the code under test finds the level
        // through this pointer.
        bistro::EventCenter::instance = hub;
    }
    void TearDown() override {
        // Cleared before the base fixture tears down, so that the next test cannot reach this
        // test's hub.
        bistro::EventCenter::instance.Reset();
        HeadlessFixture::TearDown();
    }

    // The bubble root with "OrderStyle_1" to "OrderStyle_4" as the customer template has them.
    engine::SceneObject* MakeBubbles() {
        engine::SceneObject* root = Make("OrderStyle");
        // Bubble k holds k order nodes, and both numbers count from 1 because nodes are looked up
        // by name. The child names and their nesting have to match the paths the tests search,
        // such as "DishesTips/Dishes".
        for (int k = 1; k <= 4; ++k) {
            engine::SceneObject* style = Make("OrderStyle_" + std::to_string(k), root);
            for (int i = 1; i <= k; ++i) {
                engine::SceneObject* node = Make("OrderFood_" + std::to_string(i), style);
                engine::SceneObject* tips = Make("DishesTips", node);
                Make("Dishes", tips);
                Make("Num", node);
            }
            // Only the bubbles of three and four have an arrow.
            if (k >= 3) Make("Arrow", style);
        }
        return root;
    }

    engine::Ref<bistro::EventCenter> hub;
};

TEST_F(OrderTest, AMachineTheLevelDoesNotHaveIsNotOrdered) {
    auto* table = Make("GameFoodManager")->AddComponent<bistro::GameFoodManager>();
    // Each pair is a position and the food cooked there: position 1 gives food 3, position 2 gives
    // food 5. Positions 11 to 13 have no entry.
    table->InitData({{1, 3}, {2, 5}}, 0, 0, 0);  // no machines in this level
    struct Case {
        std::vector<int> positions;
        std::vector<int> foods;
    } cases[] = {
        {{1, 11, 2}, {3, 5}},  // the unknown machine is dropped, the rest kept in order
        {{11}, {3}},           // nothing left: the level's first dish instead
        {{12, 13}, {3}},
        {{2, 2}, {5, 5}},
    };
    for (const Case& k : cases) {
        // {1, 11, 2} becomes 3, 5. {12, 13} loses both positions and gets a single fallback order,
        // not one for each dropped position, while {2, 2} keeps its duplicate and gives two orders
        // of food 5.
        const auto orders = OrderFoodInfo::FromTable(Member(k.positions), *table);
        ASSERT_EQ(orders.size(), k.foods.size());
        for (std::size_t i = 0; i < orders.size(); ++i) {
            EXPECT_EQ(orders[i].foodId, k.foods[i]);
            // The fallback order must carry its cook position too, not just a food id.
            EXPECT_NE(orders[i].cookPositionInfo, nullptr);
        }
    }
}

TEST_F(OrderTest, ACustomerOfALevelWithTheTableOrdersOnlyWhatTheLevelHas) {
    auto* table = Make("GameFoodManager")->AddComponent<bistro::GameFoodManager>();
    table->InitData({{1, 3}}, 0, 0, 0);
    // The table has to be on the hub before InitData, which turns the member's positions into
    // orders.
    hub->gameFoodManager = table;
    bistro::CustomerFoodManager food;
    food.InitData(nullptr, Member({11, 1}));
    ASSERT_EQ(food.orderFoodList.size(), 1u);
    EXPECT_EQ(food.orderFoodList[0].foodId, 3);
    EXPECT_FALSE(food.IsOrderFood(101));
    // One dish is enough to finish the meal. Had the order for position 11 stayed open, no machine
    // in this level could ever have filled it.
    food.ReduceFood(3, 10);
    EXPECT_TRUE(food.IsEatFinish()) << "the customer can be served in full";
}

TEST_F(OrderTest, TheBubbleShowsTheOpenOrdersAndShrinksWhenOneIsServed) {
    bistro::FoodManager food;
    food.orderStyleObj = MakeBubbles();
    // Each entry is a position, a food id and the cook position info. InitData is not called here,
    // so both lists are filled by hand: the second one holds the orders still open and shrinks
    // with each serving.
    food.orderFoodList = {{1, 3, nullptr}, {1, 3, nullptr}, {11, 101, nullptr}};
    food.tempOrderFoodIdList = food.orderFoodList;
    food.SetupFoodTipSkin();
    food.ShowTip(true);
    // Long enough for the bubble to finish growing to full scale.
    StepSeconds(0.4f);
    engine::SceneObject* three = food.GetOrderStyle(3);
    ASSERT_TRUE(three->activeSelf());
    EXPECT_FLOAT_EQ(three->transform().localScale().x, 1);
    for (int i = 1; i <= 2; ++i) {
        engine::SceneObject* node = three->Find("OrderFood_" + std::to_string(i));
        EXPECT_TRUE(node->Find("Num")->activeSelf()) << "a chef dish shows its number";
        EXPECT_TRUE(node->Find("DishesTips/Dishes")->activeSelf());
        EXPECT_FLOAT_EQ(node->Find("DishesTips")->transform().localPosition().x, 0);
    }
    engine::SceneObject* item = three->Find("OrderFood_3");
    EXPECT_FALSE(item->Find("Num")->activeSelf()) << "a machine item has no number";
    EXPECT_FALSE(item->Find("DishesTips/Dishes")->activeSelf()) << "nor a plate";
    // A machine item's picture is shifted a little to the left, while chef dishes stay centred at
    // 0.
    EXPECT_FLOAT_EQ(item->Find("DishesTips")->transform().localPosition().x, -0.1f);

    // Food 3 was ordered twice and one serving removes just one of them, which leaves 3 and 101.
    // The change from the bubble of three to the bubble of two, at full scale, is immediate: no
    // time passes before the checks.
    food.ReduceFood(3, 10);
    engine::SceneObject* two = food.GetOrderStyle(2);
    EXPECT_FALSE(three->activeSelf());
    EXPECT_TRUE(two->activeSelf());
    EXPECT_FLOAT_EQ(two->transform().localScale().x, 1);
    EXPECT_TRUE(two->Find("OrderFood_1/Num")->activeSelf()) << "dish 3 first";
    EXPECT_FALSE(two->Find("OrderFood_2/Num")->activeSelf()) << "then the machine item";
    EXPECT_EQ(food.GetOrderFoodNum(3), 1);

    // Food id 0 with no gold stands for a failed dish. It matches no order, so both the open list
    // and the tally of 10 stay as they were.
    food.ReduceFood(0, 0);
    EXPECT_EQ(food.tempOrderFoodIdList.size(), 2u) << "the failed dish removes nothing";
    EXPECT_EQ(food.GetAllGoldNum(), 10);
    food.ReduceFood(3, 10);
    food.ReduceFood(101, 2);
    EXPECT_TRUE(food.IsEatFinish());
    // The last bubble is given time to disappear after the final serving before all four are
    // checked.
    StepSeconds(0.7f);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(food.GetOrderStyle(k)->activeSelf()) << "bubble " << k;
}

// A machine's count follows the open orders, so the order of calls matters: the count is reduced
// while the order is still in the open list, and only then is the order removed.
TEST_F(OrderTest, TheMachinesCountTheWaitingOrdersOfTheirItem) {
    auto* scene = Make("GameSceneManager")->AddComponent<bistro::GameSceneManager>();
    hub->gameSceneManager = scene;
    auto* machine = Make("Device_1")->AddComponent<bistro::FoodDevice>();
    machine->foodId = 101;
    // The machine is registered under the id of the food it makes, and that is how an order finds
    // its machine.
    scene->allDeviceDict.emplace_back(101, machine);
    bistro::FoodManager food;
    food.orderFoodList = {{11, 101, nullptr}, {1, 3, nullptr}, {11, 101, nullptr}};
    food.tempOrderFoodIdList = food.orderFoodList;
    // One is added per open order, not per customer: food 101 appears twice and gives 2, and food
    // 3 has no machine to count for it.
    food.CheckAddOrderNum();
    EXPECT_EQ(machine->orderNum, 2);
    food.ReduceOrderNum(101);
    food.RemoveCookFoodInfo(101);
    EXPECT_EQ(machine->orderNum, 1);
    food.ReduceOrderNum(3);  // not a machine item
    EXPECT_EQ(machine->orderNum, 1);
    // This gives back what the customer still had open, here the one remaining order for 101.
    food.CheckDeviceReduceOrderNum();  // the customer leaves angry
    EXPECT_EQ(machine->orderNum, 0);
    food.RemoveCookFoodInfo(101);
    // With the order gone from the open list, a further reduction must not push the count below
    // zero.
    food.ReduceOrderNum(101);  // no such order is open any more
    EXPECT_EQ(machine->orderNum, 0);
}

// The tally of everything served is paid once, in one coin, and reaches the top bar.
class PayOutTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        RegisterContent();
        engine::SceneObject* canvasObj = Make("Canvas");
        canvasObj->AddComponent<engine::RectTransform>();
        canvasObj->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        // The canvas must exist first, because the bar is instantiated as its child.
        engine::SceneObject* bar =
            engine::Resources::Current().Instantiate(bistro::TopbarController::TemplatePath, canvasObj);
        ASSERT_NE(bar, nullptr);
        topbar = bar->GetComponent<bistro::TopbarController>();
        bistro::TopbarInputData input;
        input.totalWaveNumber = 3;
        // The bar is shown before it goes on the hub, so it is ready when the first coin pays in.
        topbar->ShowView(&input);
        hub->topbarController = topbar;
        engine::SceneObject* icon = Make("GoldIcon");
        icon->transform().SetPosition({5, 20, 0});
        auto* wallet = Make("Wallet")->AddComponent<bistro::GameWalletManager>();
        wallet->scaleObj = {icon};
        hub->gameWalletManager = wallet;
        pool = Make("GameOtherObjectManager")->AddComponent<bistro::GameOtherObjectManager>();
    }

    // Counts only active coins directly under the pool. A coin that has been handed back is
    // inactive, so a finished payment brings the number back to where it was.
    int Coins() {
        int n = 0;
        for (int i = 0; i < pool->sceneObject()->childCount(); ++i) {
            engine::SceneObject* child = pool->sceneObject()->GetChild(i);
            if (child->activeSelf() && child->GetComponent<bistro::Gold>()) ++n;
        }
        return n;
    }

    bistro::TopbarController* topbar = nullptr;
    bistro::GameOtherObjectManager* pool = nullptr;
};

TEST_F(PayOutTest, TheTallyIsPaidOnceInOneCoin) {
    engine::SceneObject* who = Make("Customer");
    who->transform().SetPosition({10, 10, 0});
    bistro::FoodManager food;
    food.orderFoodList = {{1, 3, nullptr}, {11, 101, nullptr}};
    food.tempOrderFoodIdList = food.orderFoodList;
    // The amount passed is added as it is, with any bonus already in it: 20 + 2 = 22.
    food.ReduceFood(3, 20);  // a big success of a dish of 10
    food.ReduceFood(101, 2);
    ASSERT_TRUE(food.IsEatFinish());
    EXPECT_EQ(food.GetAllGoldNum(), 22);
    // Taken as a baseline, so the checks depend on the change and not on what the pool holds to
    // begin with.
    const int before = Coins();
    food.RewardGold(who);
    EXPECT_EQ(Coins(), before + 1) << "one coin for the whole tally";
    food.RewardGold(who);
    EXPECT_EQ(Coins(), before + 1) << "a second report of the same meal pays nothing";
    // The top bar is read only after the coin has had time to arrive; RewardGold itself just sends
    // it off.
    StepSeconds(3.0f);
    EXPECT_EQ(topbar->GetGoldCount(), 22);
    EXPECT_EQ(Coins(), before) << "the coin is back in the pool";

    // InitData clears both the tally and the mark that it was paid. The bar goes from 22 to 27,
    // which shows that only the new 5 was sent; with the old tally kept it would have reached 49.
    food.InitData();  // the next life of the customer object pays again
    food.ReduceFood(3, 5);
    food.RewardGold(who);
    StepSeconds(3.0f);
    EXPECT_EQ(topbar->GetGoldCount(), 27);
}

}  // namespace
}  // namespace bistro_test

namespace bistro_test {
namespace {

// The coin word over a paid customer: the tally's last two digits in the level's coin digits.
TEST_F(OrderTest, TheCoinWordShowsTheTallyAndGoesAway) {
    auto* scene = Make("SceneObjectManager")->AddComponent<bistro::SceneObjectManager>();
    hub->sceneObjectManager = scene;
    // The sprites are stored in digit order, so a digit is also its index in the array.
    for (int d = 0; d < 10; ++d) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = "Coin_" + std::to_string(d);
        scene->customerCoinSpriteArray.push_back(s);
    }
    engine::SceneObject* word = Make("CoinWord");
    for (const char* part : {"CoinWord_Icon", "CoinWord_Add", "CoinWord_1", "CoinWord_2"})
        Make(part, word)->AddComponent<engine::SpriteRenderer>();
    // Returns "none" for an empty slot, so a blank digit can be compared like any other.
    auto digit = [word](const char* name) {
        auto* art = word->Find(name)->GetComponent<engine::SpriteRenderer>();
        return art->sprite ? art->sprite->name : std::string("none");
    };
    bistro::FoodManager food;
    food.coinWordOBj = word;
    // 135 shows 35, the last two digits. A single digit goes into the first slot and leaves the
    // second empty, while the 0 of 10 is drawn. The order of the cases matters: 7 follows 22 on
    // the same word, so the second slot has to be cleared and not merely left unset.
    struct Case {
        int tally;
        const char* first;
        const char* second;
    } cases[] = {{22, "Coin_2", "Coin_2"}, {7, "Coin_7", "none"}, {135, "Coin_3", "Coin_5"}, {10, "Coin_1", "Coin_0"}};
    for (const Case& k : cases) {
        food.ShowGoldEffect(k.tally);
        EXPECT_TRUE(word->activeSelf());
        EXPECT_EQ(digit("CoinWord_1"), k.first) << k.tally;
        EXPECT_EQ(digit("CoinWord_2"), k.second) << k.tally;
    }
    // The loop above lets no time pass, so these waits run from the last call. After 0.35 s the
    // word has risen to 2.5 and is opaque; after 1.65 s it has faded out and is inactive.
    StepSeconds(0.35f);
    EXPECT_NEAR(word->transform().localPosition().y, 2.5f, 0.01f);
    EXPECT_NEAR(word->Find("CoinWord_Icon")->GetComponent<engine::SpriteRenderer>()->color.a, 1, 0.01f);
    StepSeconds(1.3f);
    EXPECT_FALSE(word->activeSelf());
    EXPECT_NEAR(word->Find("CoinWord_1")->GetComponent<engine::SpriteRenderer>()->color.a, 0, 0.01f);
}

}  // namespace
}  // namespace bistro_test

namespace bistro_test {
namespace {

// After the fever stage the bubble of the open orders grows back from nothing; with every order
// served there is no bubble to bring back.
TEST_F(OrderTest, AfterTheFeverTheBubbleOfTheOpenOrdersGrowsBack) {
    bistro::FoodManager food;
    food.orderStyleObj = MakeBubbles();
    food.orderFoodList = {{1, 3, nullptr}, {2, 5, nullptr}, {11, 101, nullptr}};
    food.tempOrderFoodIdList = food.orderFoodList;
    food.ShowTip(true);
    // No frame runs between ShowTip and this serving, so the bubble of three is caught at scale 0.
    // Its growth has to stop there, or it would go on in the background after the bubble of two
    // has replaced it.
    food.ReduceFood(5, 10);  // served while the bubble of three still grows in
    StepSeconds(0.4f);
    engine::SceneObject* two = food.GetOrderStyle(2);
    ASSERT_FLOAT_EQ(two->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(food.GetOrderStyle(3)->transform().localScale().x, 0) << "the swapped-out bubble grows no further";

    // The scale drops to 0 within the call. After 0.4 s it must be between 0.2 and 0.8, and after
    // 0.85 s it is full again, so this growth is slower than the first one, which was complete
    // within 0.4 s.
    food.OnFeverEndRestOrderStyle();
    EXPECT_FLOAT_EQ(two->transform().localScale().x, 0) << "it starts from nothing";
    StepSeconds(0.4f);
    const float half = two->transform().localScale().x;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f) << "still growing after half the time";
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(two->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(food.GetOrderStyle(3)->transform().localScale().x, 0) << "only the bubble of the open count grows";

    // These two servings empty the open list, and the wait after them lets the last bubble close.
    food.ReduceFood(3, 10);
    food.ReduceFood(101, 2);
    StepSeconds(0.7f);
    engine::SceneObject* one = food.GetOrderStyle(1);
    // Half scale is a marker that is neither the start nor the end of a growth, so a growth
    // started by mistake would change it.
    one->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    food.OnFeverEndRestOrderStyle();
    StepSeconds(0.9f);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(food.GetOrderStyle(k)->activeSelf()) << "bubble " << k;
    EXPECT_FLOAT_EQ(one->transform().localScale().x, 0.5f) << "nothing open: nothing grows";
}

}  // namespace
}  // namespace bistro_test
