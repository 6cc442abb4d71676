// The serving item the player has selected by a tap, one per game: a tap on a target then sends it
// there. Selecting or clearing tells every target on the event bus (key 10001) to show or hide its hint.
#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "level/serve/common_food.h"

namespace bistro {


class DishesSelectManager {
public:
    static DishesSelectManager& Instance();

    engine::Ref<CommonFood> commonFood;

    void InitData() { commonFood = nullptr; }
    // Selects the item (or clears the selection with null) and sends the hint.
    void SetCommonFood(CommonFood* food);
    // A tap on a target while an item is selected: the item flies there, or the target shows "Wrong".
    void DoSelectTarget(engine::SceneObject* target);
    CommonFood* GetCommonFood() const { return commonFood.get(); }

private:
    DishesSelectManager() = default;
};

}  // namespace bistro
