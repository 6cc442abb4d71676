/*
 * Keeps at most one item selected, passes it to a tapped target that accepts it, and announces
 * each change of selection or refusal on the event bus.
 */
#include "level/serve/dishes_select_manager.h"

#include "engine/core/log.h"
#include "level/serve/common_food.h"
#include "level/serve/dishes_tip_message.h"
#include "platform/bus/game_event_bus.h"

namespace bistro {

DishesSelectManager& DishesSelectManager::Instance() {
    static DishesSelectManager manager;
    return manager;
}

void DishesSelectManager::SetCommonFood(CommonFood* food) {
    engine::Log::Debug("DishesSelectManager: select {}", food ? food->sceneObject()->name() : std::string("none"));
    // The old item is unselected before the new one is selected, so choosing the same item twice
    // still leaves it selected.
    if (CommonFood* before = commonFood.get()) before->DoUnSelect();
    commonFood = food;
    if (food) food->DoSelect();
    const DishesTipMessage message(Json{{"showMessage", food != nullptr}});
    GameEventBus::GetInstance()->Send(DishesTipMessage::Key, message);
}

void DishesSelectManager::DoSelectTarget(engine::SceneObject* target) {
    CommonFood* food = commonFood.get();
    if (!target || !food) return;
    if (food->CheckCanFeed(target)) {
        food->DoFlyToTarget(target);
        SetCommonFood(nullptr);
        return;
    }
    // A refusal keeps the selection, so the player can tap another target.
    const DishesTipMessage message(Json{{"failObj", target->GetInstanceID()}});
    GameEventBus::GetInstance()->Send(DishesTipMessage::Key, message);
}

}  // namespace bistro
