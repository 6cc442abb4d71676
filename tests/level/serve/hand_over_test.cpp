// A chef's dish handed over anywhere frees the chef that made it: served to a customer, thrown in
// the bin, fed to a fever angel or taken by the take-out boy. An angel pays the dish's gold as a
// coin from near it, counts the fever aim and tells the fever stage which angel ate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/mvc/mvc_model.h"
#include "level/chef/chef_constant.h"
#include "level/hub/event_center.h"
#include "level/serve/kitchen_serve_fixture.h"
#include "levelplay/fever/fever_controller.h"

namespace bistro_test {
namespace {

using bistro::CookConstant;

// The fever stage's model as far as serving is concerned: it keeps the messages it is sent.
class MessageLog : public bistro::MVCModel {
public:
    // Nothing in these tests reads an answer from the model, so it gives none.
    std::unique_ptr<bistro::MVCOutputData> ProcessInputData(const bistro::MVCInputData*) override { return nullptr; }
    // Keeps messages in order of arrival and never clears them, so the size of the list tells how
    // many were sent over the whole test and the last entry is the newest.
    void ProcessMessage(const std::string& message, const std::string& parameter) override {
        received.emplace_back(message, parameter);
    }
    std::vector<std::pair<std::string, std::string>> received;
};

// Adds a fever stage to the kitchen fixture, with the real controller talking to a recording
// model. A test makes a dish with ChefDish, lets it go over some target, then looks at both ends:
// the chef that should be free again, and the coins, aim counts or messages the target should have
// caused.
class HandOverTest : public KitchenServeFixture {
protected:
    void SetUp() override {
        KitchenServeFixture::SetUp();
        // Position 1 of the table becomes dish 3 at 10 gold, the same values ChefDish uses by
        // default. It is the table's only entry until a test adds a machine.
        AddChefDish(1, 3, 10);
        app().BeginBuild();
        engine::SceneObject* stage = Make("FeverHeaven");
        log = stage->AddComponent<MessageLog>();
        fever = stage->AddComponent<bistro::FeverController>();
        // The controller gets its model before EndBuild closes the build, so it is wired to the
        // log by the time the first Step runs.
        fever->model = log;
        app().EndBuild();
        level.hub->feverController = fever;
        Step();
    }

    // An angel here is just a named object with a collider. The name matters, since it is the text
    // the stage is expected to receive, and the Step lets the new object settle before a drag aims
    // at it.
    engine::SceneObject* MakeAngel(int number, engine::Vec2 at) {
        engine::SceneObject* angel = Make("Angel_" + std::to_string(number));
        angel->transform().SetPosition({at.x, at.y, 0});
        angel->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
        Step();
        return angel;
    }

    // Presses the dish, waits for the bin to slide in, then drags it onto the bin and lets go.
    void DropInBin(bistro::Dishes* dish) {
        // The plain Drag helper does not fit here, because the bin waits at its hidden position
        // until a dish is held. Press, wait and moves are therefore injected one by one.
        const engine::Vec2 from = ScreenOf(dish->sceneObject());
        app().InjectInput(engine::InputEvent::Down(from));
        StepSeconds(0.4f);
        // Taken only after the wait. Read before the press, it would give the place where the bin
        // hides, not where it stops.
        const engine::Vec2 to = ScreenOf(binObj);
        // Six equal moves with a frame after each, the last landing exactly on the bin (6/6), so
        // the dish is already over its target when the pointer is released there.
        for (int i = 1; i <= 6; ++i) {
            app().InjectInput(engine::InputEvent::Move(from + (to - from) * (static_cast<float>(i) / 6)));
            Step();
        }
        app().InjectInput(engine::InputEvent::Up(to));
        Step();
    }

    // A coin's picture may be a sprite or a skeleton, and each keeps its own layer name. The
    // sprite wins if both are present, and an object with neither gives an empty name.
    static std::string SortingLayerOf(engine::SceneObject* obj) {
        if (auto* art = obj->GetComponent<engine::SpriteRenderer>()) return art->sortingLayerName;
        if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) return skeleton->sortingLayerName;
        return "";
    }

    MessageLog* log = nullptr;
    bistro::FeverController* fever = nullptr;
};

// One chef goes through all four ways in turn. The asserts before each hand-over require it to be
// busy, which shows that the checks after it see a real change from 1 to 0 and not a chef that was
// idle all along.
TEST_F(HandOverTest, EveryWayADishLeavesFreesItsChef) {
    enum class Way { Served, Binned, Angel, TakeOutBoy };
    const std::pair<Way, const char*> ways[] = {
        {Way::Served, "served"}, {Way::Binned, "binned"}, {Way::Angel, "fed to an angel"}, {Way::TakeOutBoy, "taken away"}};
    engine::SceneObject* angel = MakeAngel(1, {19.5f, 13});
    // He gets one dish in this test, so with an order of two he is not finished when the checks
    // run.
    bistro::TakeOutBoy* boy = MakeBoy({24.5f, 10.5f}, 2);  // two of dish 3
    for (const auto& [way, what] : ways) {
        bistro::Dishes* dish = ChefDish(3);
        ASSERT_NE(dish, nullptr) << what;
        ASSERT_EQ(chef->count, 1) << what;
        ASSERT_FALSE(chef->IsCanOnClick()) << what;
        switch (way) {
            case Way::Served: {
                SeatCustomer(1, {1});
                Drag(ScreenOf(dish->sceneObject()), ScreenOf(slots[0]));
                EXPECT_TRUE(dish->flag) << what;
                break;
            }
            case Way::Binned: DropInBin(dish); break;
            case Way::Angel: Drag(ScreenOf(dish->sceneObject()), ScreenOf(angel)); break;
            case Way::TakeOutBoy: Drag(ScreenOf(dish->sceneObject()), ScreenOf(boy->sceneObject())); break;
        }
        EXPECT_EQ(chef->count, 0) << what;
        EXPECT_EQ(chef->foodObj.get(), nullptr) << what;
        EXPECT_EQ(chef->animationState, bistro::ChefConstant::Chef_Back) << what;
        EXPECT_TRUE(chef->IsCanOnClick()) << what << ": the chef takes the next order";
        StepSeconds(2.5f);  // the served dish leaves the table, the bin goes away
    }
}

// Both dishes have the same position, food and gold, so nothing in their data tells them apart.
// Only the link from a dish to its maker can decide which chef is freed.
TEST_F(HandOverTest, ADishFreesOnlyTheChefThatMadeIt) {
    bistro::ChefRoleButton* second = chefs->CreatChefButton(1, std::make_shared<bistro::PlayerChefInfo>());
    ASSERT_NE(second, nullptr);
    second->transform().SetPosition({25, kChefY, 0});
    second->SetupCanUse();
    Step();
    bistro::Dishes* mine = ChefDish(3);
    ASSERT_NE(mine, nullptr);
    // ChefDish always cooks with the fixture's first chef, so the second chef's dish is ordered by
    // hand with the same values.
    auto record = std::make_shared<bistro::CookPosition>();
    record->position = 1;
    record->foodId = 3;
    record->gold = 10;
    second->CreateFood(record, CookConstant::FoodState_Succeed);
    Step();
    ASSERT_EQ(second->count, 1);
    DropInBin(mine);
    EXPECT_TRUE(IsPooledAway(mine));
    EXPECT_EQ(chef->count, 0);
    EXPECT_EQ(second->count, 1) << "the other chef still holds its dish";
}

// The places lie on different sides of the dish, which waits at (21, 10). For angel 3 at (19.5,
// -2) the coin must start between heights -6 and 2, which rules out both the dish's place and the
// wallet at height 14. Near angel 1 the dish itself lies within the 4 units, so that place alone
// would not prove where the coin comes from.
TEST_F(HandOverTest, AFedAngelPaysNearItselfCountsTheFeverAimAndTellsTheStageItsName) {
    const engine::Vec2 places[] = {{19.5f, 13}, {27.5f, 12.5f}, {19.5f, -2}, {27, -2.5f}, {23.5f, 13.5f}};
    int fed = 0;
    for (const engine::Vec2& at : places) {
        ++fed;
        engine::SceneObject* angel = MakeAngel(fed, at);
        bistro::Dishes* dish = ChefDish(3, CookConstant::FoodState_Big_Succeed);
        ASSERT_NE(dish, nullptr);
        Drag(ScreenOf(dish->sceneObject()), ScreenOf(angel));
        EXPECT_TRUE(IsPooledAway(dish));
        EXPECT_EQ(chef->count, 0) << "the dish left its chef";

        std::vector<bistro::Gold*> coins = FlyingCoins();
        ASSERT_EQ(coins.size(), 1u) << "angel " << fed;
        // ChefDish makes the dish with 10 gold, and its big success state turns that into 20.
        EXPECT_EQ(coins[0]->goldNum, 20) << "the big success pays double";
        EXPECT_EQ(coins[0]->aimPosition.get(), walletTarget) << "it flies to the wallet";
        const engine::Vec3 from = coins[0]->transform().position();
        EXPECT_LE(std::abs(from.x - at.x), 4.0f) << "angel " << fed;
        EXPECT_LE(std::abs(from.y - at.y), 4.0f) << "angel " << fed;
        ASSERT_GT(coins[0]->sceneObject()->childCount(), 0);
        EXPECT_EQ(SortingLayerOf(coins[0]->sceneObject()->GetChild(0)), "Fever") << "drawn over the fever stage";

        EXPECT_EQ(AimCount(bistro::GameAimTipConstant::Fever_Angle_Type), fed);
        // The log is cumulative, so a size equal to the number of angels fed means exactly one
        // message per dish. A second message for the same dish would fail here even if its text
        // were right.
        ASSERT_EQ(log->received.size(), static_cast<std::size_t>(fed));
        EXPECT_EQ(log->received.back(),
                  std::make_pair(std::string(bistro::FeverController::Ate_Done_Message), "Angel_" + std::to_string(fed)));
        // The next round expects exactly one flying coin, so this one must have landed by then.
        // The fed angel is switched off so that it cannot catch a later dish.
        StepSeconds(2.5f);  // the coin lands
        angel->SetActive(false);
    }
}

// The item still disappears on the angel, but its 2 gold are not paid, and neither the aim counter
// nor the stage hears of it.
TEST_F(HandOverTest, AMachineItemFedToAnAngelPaysAndCountsNothing) {
    AddMachine(101, 2);
    engine::SceneObject* angel = MakeAngel(2, {19.5f, 13});
    bistro::Food* item = MakeMachineItem();
    ASSERT_NE(item, nullptr);
    Step();
    Drag(ScreenOf(item->sceneObject()), ScreenOf(angel));
    EXPECT_TRUE(IsPooledAway(item));
    EXPECT_TRUE(FlyingCoins().empty());
    EXPECT_EQ(AimCount(bistro::GameAimTipConstant::Fever_Angle_Type), 0);
    EXPECT_TRUE(log->received.empty()) << "only a chef's dish feeds an angel";
}

// A guest whose whole order is machine items is served no chef dish: the plate shows the last
// item's own picture, which is ordinary play and no error.
TEST_F(HandOverTest, AnOrderOfMachineItemsOnlyEndsOnTheItemsOwnPictureWithoutAnError) {
    // AddMachine files item 101 under cook position 11 (101 - 90), so the order {11, 11} asks for
    // two of that item and two turns of the loop complete it.
    AddMachine(101, 2);
    bistro::CustomerID* c = SeatCustomer(1, {11, 11});
    Step();
    // Clearing after the customer is seated limits the search below to what serving the items
    // logs.
    engine::Log::Clear();
    for (int served = 0; served < 2; ++served) {
        bistro::Food* item = MakeMachineItem();
        ASSERT_NE(item, nullptr);
        Drag(ScreenOf(item->sceneObject()), ScreenOf(slots[0]));
    }
    EXPECT_EQ(c->GetMyState(), bistro::CustomerConstant::State_Eat_Food);
    // No chef dish was part of the order, so the last dish's number is still -1 when the customer
    // starts to eat.
    EXPECT_EQ(c->GetCustomerFoodManager()->lastFoodId, -1);
    // Only entries of error level that contain "Food:" count against the test. Warnings and errors
    // with other texts pass.
    for (const auto& entry : engine::Log::Entries()) {
        if (entry.level != engine::LogLevel::Error) continue;
        EXPECT_EQ(entry.text.find("Food:"), std::string::npos) << entry.text;
    }
}

}  // namespace
}  // namespace bistro_test
