// A small restaurant for the serving tests: the level's hub with a table of two seats whose dish
// slots are drop targets, customers seated there waiting for food, the combo manager, the bin, and
// a camera that shows all of it, so that items are pressed, dragged and tapped where they show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/camera.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_query.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_test_level.h"
#include "level/customer/patient_manager.h"
#include "level/floor/seat.h"
#include "level/floor/seat_area.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/kitchen/game_combo_manager.h"
#include "level/order/customer_food_manager.h"
#include "level/pause/game_time_manager.h"
#include "level/serve/dishes.h"
#include "level/serve/dishes_select_manager.h"
#include "level/serve/dishes_target_obj.h"
#include "level/serve/dishes_tip_message.h"
#include "platform/bus/game_event_bus.h"
#include "support/headless_fixture.h"

namespace bistro_test {

class ServeFixture : public HeadlessFixture {
protected:
    // Where things stand (world units); the camera looks at (24, 5).
    static constexpr float kTableX = 22, kTableY = 2;
    static constexpr float kSlotOffset = 2;

    void SetUp() override {
        HeadlessFixture::SetUp();
        bistro::DishesSelectManager::Instance().InitData();
        engine::SceneObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({24, 5, -10});
        cam->AddComponent<engine::Camera>();

        level.Build(0, MakeLevel(bistro::GenerationConstant::Sequence_Type, {Wave({1})}));
        // The dining flow would walk customers about; the tests seat them by hand.
        level.flow->sceneObject()->SetActive(false);

        combo = Make("GameComboManager")->AddComponent<bistro::GameComboManager>();
        level.hub->gameComboManager = combo;

        engine::SceneObject* binRoot = Make("GameBinTipManager");
        binRoot->transform().SetPosition({bistro::GameBinTipManager::Hide_X, 5, 0});
        binObj = Make("BinTips", binRoot);
        binObj->AddComponent<engine::BoxCollider2D>()->size = {2.5f, 3};
        binObj->AddComponent<bistro::DishesTargetObj>();
        bin = binRoot->AddComponent<bistro::GameBinTipManager>();
        level.hub->gameBinTipManager = bin;

        engine::SceneObject* table = Make("EatPosition_2_1");
        table->transform().SetPosition({kTableX, kTableY, 0});
        area = table->AddComponent<bistro::SeatArea>();
        engine::SceneObject* seatList = Make("SeatList", table);
        area->seatTransform = seatList;
        engine::SceneObject* desk = Make("Desk", table);
        area->deskTransform = desk;
        for (int k = 1; k <= 2; ++k) {
            engine::SceneObject* s = Make("Seat_" + std::to_string(k), seatList);
            auto* seat = s->AddComponent<bistro::Seat>();
            seat->seatId = static_cast<uint8_t>(k);
            level.seats->allSeatDict[k] = seat;
            seats.push_back(seat);
            engine::SceneObject* slot = Make("DishObject_" + std::to_string(k), desk);
            slot->transform().SetLocalPosition({k == 1 ? -kSlotOffset : kSlotOffset, 0, 0});
            slot->AddComponent<engine::BoxCollider2D>()->size = {1.1f, 0.9f};
            // The seat's dish sits on its slot, as the table template has it.
            seat->dishObject = Make("Dish", slot);
            engine::SceneObject* tip = Make("Tip", slot);
            tip->AddComponent<engine::SpriteRenderer>();
            slot->AddComponent<bistro::DishesTargetObj>();
            slots.push_back(slot);
        }
        hints = bistro::GameEventBus::GetInstance()->Listen(
            bistro::DishesTipMessage::Key, [this](int, const engine::BusMessage& m) {
                if (const auto* tip = dynamic_cast<const bistro::DishesTipMessage*>(&m)) messages.push_back(tip->data);
            });
        Step();
        if (area->seatList.empty())
            for (bistro::Seat* seat : seats) area->seatList.emplace_back(seat);
    }

    void TearDown() override {
        hints.Reset();
        HeadlessFixture::TearDown();
    }

    // A customer of that guest number seated at seat k (1 or 2), waiting for those cook positions
    // (position 1 is dish 3, position 2 is dish 5).
    bistro::CustomerID* SeatCustomer(int k, std::vector<int> orders, int guest = 1) {
        bistro::CustomerID* c = level.roles->SpawnCustomer(level.customers->GetCustomerData(guest));
        c->InitCustomerData(level.customers->GetCustomerData(guest), {guest, std::move(orders)}, 1);
        bistro::Seat* seat = seats[static_cast<std::size_t>(k - 1)];
        seat->CustomerId(c->id);
        seat->SetSeatState(bistro::SeatState::CustomerOnSeat);
        c->SetMySeatId(k);
        c->transform().SetPosition({kTableX, kTableY + 1, 0});
        level.flow->customerInSceneList.emplace_back(c);
        c->EnterWaitForFood();
        return c;
    }

    // A finished dish of that food waiting at home, as a chef leaves it.
    bistro::Dishes* MakeDish(int foodId, int state = bistro::CookConstant::FoodState_Succeed, int gold = 10,
                             engine::Vec2 home = {21, 10}) {
        engine::SceneObject* obj = Make("Dishes");
        obj->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
        Make("Animator", obj)->AddComponent<engine::SpriteRenderer>();
        auto* dish = obj->AddComponent<bistro::Dishes>();
        dish->SetupInitPosition(home);
        dish->InitData(foodId, 0, state, 1, gold);
        return dish;
    }

    engine::Vec2 ScreenOf(const engine::SceneObject* obj) {
        std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(obj);
        EXPECT_TRUE(at.has_value()) << obj->name() << " is not on the screen";
        return at.value_or(engine::Vec2{});
    }

    bool IsPooledAway(const bistro::CommonFood* food) { return !food->sceneObject()->activeSelf(); }

    CustomerTestLevel level;
    bistro::GameComboManager* combo = nullptr;
    bistro::GameBinTipManager* bin = nullptr;
    engine::SceneObject* binObj = nullptr;
    bistro::SeatArea* area = nullptr;
    std::vector<bistro::Seat*> seats;
    std::vector<engine::SceneObject*> slots;
    bistro::GameEventBus::Subscription hints;
    std::vector<bistro::Json> messages;
};

}  // namespace bistro_test
