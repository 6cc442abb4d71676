// A machine's item on its way to customers, through the input layer: the machine is tapped, its item
// is dragged onto dish slots; only the customer that ordered it takes it, which frees the machine. An
// item given to an angel frees its machine too, so the machine keeps working.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/resources/resources.h"
#include "level/machine/food_device.h"
#include "level/serve/food.h"
#include "level/serve/serve_fixture.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"

namespace bistro_test {
namespace {

using bistro::FoodDevice;

class MachineServeTest : public ServeFixture {
protected:
    void SetUp() override {
        ServeFixture::SetUp();
        RegisterContent();
        previous_ = engine::Resources::FindTemplate(bistro::GameOtherConstant::Food_Path);
        // The serving item as the level's pool hands it out: a picture and a collider to press.
        engine::Resources::RegisterTemplate(bistro::GameOtherConstant::Food_Path, [](engine::SceneObject* parent) {
            engine::SceneObject* item = engine::SceneObject::Create("FoodPrefab", parent);
            item->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
            engine::SceneObject::Create("Animator", item)->AddComponent<engine::SpriteRenderer>();
            item->AddComponent<bistro::Food>();
            return item;
        });
        pool = Make("GameOtherObjectManager")->AddComponent<bistro::GameOtherObjectManager>();

        obj = engine::Resources::Current().Instantiate("prefabs/OperationPrefab/Seat/FoodDevicePrefab");
        ASSERT_NE(obj, nullptr);
        obj->transform().SetPosition({27, 6, 0});
        machine = obj->GetComponent<FoodDevice>();
        auto device = std::make_shared<bistro::DeviceData>();
        device->refId = "device_1";
        device->devieceId = 1;
        device->maxLevel = 4;
        device->abilityValue = {15, 30, 45};
        device->initCD = 2;
        device->cookPositionId = 11;
        device->foodMenuId = 101;
        device->gold = 2;
        Step();
        machine->InitData(device, 1);

        angel = Make("Angel_1");
        angel->transform().SetPosition({20, 8, 0});
        angel->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
        Step();
    }

    void TearDown() override {
        ServeFixture::TearDown();
        if (previous_)
            engine::Resources::RegisterTemplate(bistro::GameOtherConstant::Food_Path, previous_);
        else
            engine::Resources::UnregisterTemplate(bistro::GameOtherConstant::Food_Path);
    }

    // Taps the machine and waits out the punch and the production.
    bistro::Food* MakeItem() {
        Tap(ScreenOf(obj->Find("Button")));
        StepSeconds(0.4f + 2.0f + 0.2f);
        engine::SceneObject* item = machine->GetHeldItem();
        EXPECT_NE(item, nullptr);
        return item ? item->GetComponent<bistro::Food>() : nullptr;
    }

    bistro::GameOtherObjectManager* pool = nullptr;
    engine::SceneObject* obj = nullptr;
    FoodDevice* machine = nullptr;
    engine::SceneObject* angel = nullptr;
    engine::Resources::TemplateBuilder previous_;
};

TEST_F(MachineServeTest, TheMachinesItemGoesOnlyToTheCustomerThatOrderedIt) {
    bistro::CustomerID* drinker = SeatCustomer(1, {11});  // the machine's item, food 101
    bistro::CustomerID* eater = SeatCustomer(2, {1});     // dish 3
    bistro::Food* item = MakeItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->foodMachine.get(), machine);
    EXPECT_EQ(item->GetServeFoodId(), 101);
    Step();

    Drag(ScreenOf(item->sceneObject()), ScreenOf(slots[1]));
    EXPECT_FALSE(eater->GetCustomerFoodManager()->IsEatFinish());
    EXPECT_EQ(eater->GetCustomerFoodManager()->GetOrderFoodNum(3), 1);
    EXPECT_EQ(machine->num, 1) << "a refused item still waits at its machine";
    EXPECT_FALSE(item->flag);
    Step();

    Drag(ScreenOf(item->sceneObject()), ScreenOf(slots[0]));
    bistro::CustomerFoodManager* food = drinker->GetCustomerFoodManager();
    EXPECT_TRUE(food->IsEatFinish());
    EXPECT_EQ(food->GetAllGoldNum(), 2);
    EXPECT_EQ(drinker->GetMyState(), bistro::CustomerConstant::State_Eat_Food);
    EXPECT_EQ(machine->num, 0);

    // Free again: the next tap makes the next item.
    bistro::Food* next = MakeItem();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(machine->num, 1);
}

TEST_F(MachineServeTest, AnItemGivenToAnAngelDoesNotJamItsMachine) {
    bistro::Food* item = MakeItem();
    ASSERT_NE(item, nullptr);
    Step();
    Drag(ScreenOf(item->sceneObject()), ScreenOf(angel));
    EXPECT_TRUE(IsPooledAway(item));
    Step();
    EXPECT_EQ(machine->num, 0);
    bistro::Food* next = MakeItem();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->foodMachine.get(), machine);
}

}  // namespace
}  // namespace bistro_test
