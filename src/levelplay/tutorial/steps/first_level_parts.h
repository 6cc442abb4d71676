// What the first level's guided steps point at and act on: the level's tutorial engine and its overlay,
// the first chef and the buttons of its dish menu, and the customers being served. The steps take
// every place from these objects at the moment they show, so the spotlight and the finger sit on
// the objects of the level's own layout.
#pragma once

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/steps/level_tutorial_targets.h"
#include "levelplay/tutorial/tutorial_window.h"

namespace bistro::first_level_parts {

// Where the finger stands next to a spotlight on a chef: a little up and right, so that its tip
// points at the chef without hiding it.
inline constexpr engine::Vec3 Chef_Finger_Offset{10, 50, 0};
// Where the dragging finger starts next to the dish it shows how to drag.
inline constexpr engine::Vec3 Dish_Finger_Offset{30, 50, 0};

// The engine, the first chef and its dish buttons are found as for every level lesson.
using level_tutorial::DishButton;
using level_tutorial::Engine;
using level_tutorial::FirstChef;

// The part of a dish button, or of a chef, a finger taps.
inline engine::SceneObject* TapPartOf(FoodMenuButton* button) { return level_tutorial::DishTapTarget(button); }
inline engine::SceneObject* TapPartOf(ChefRoleButton* chef) { return level_tutorial::ChefTapTarget(chef); }

// The first customer of the dining list still in the scene.
inline CustomerID* FirstCustomer() {
    EventCenter* level = EventCenter::instance.get();
    GameDiningFlowManager* flow = level ? level->gameDiningFlowManager.get() : nullptr;
    if (!flow) return nullptr;
    for (const engine::Ref<CustomerID>& ref : flow->GetCustomerInSceneList())
        if (CustomerID* customer = ref.get()) return customer;
    return nullptr;
}

// The first customer waiting for a dish, else the first customer.
inline CustomerID* ServedCustomer() {
    EventCenter* level = EventCenter::instance.get();
    GameDiningFlowManager* flow = level ? level->gameDiningFlowManager.get() : nullptr;
    if (!flow) return nullptr;
    for (const engine::Ref<CustomerID>& ref : flow->GetCustomerInSceneList())
        if (CustomerID* customer = ref.get(); customer && customer->IsState(CustomerConstant::State_Wait_Food))
            return customer;
    return FirstCustomer();
}

// Where a dish is dropped for a customer: the dish slot of its table, else the customer itself.
inline engine::SceneObject* DropPlaceOf(CustomerID* customer) {
    if (!customer) return nullptr;
    EventCenter* level = EventCenter::instance.get();
    SeatManager* seats = level ? level->seatManager.get() : nullptr;
    Seat* seat = seats ? seats->GetSeat(customer->GetMySeatId()) : nullptr;
    engine::SceneObject* plate = seat ? seat->GetDishObject() : nullptr;
    if (plate) return plate->parent() ? plate->parent() : plate;
    return customer->sceneObject();
}

}  // namespace bistro::first_level_parts
