// One dish button of a chef's menu: the dish picture, its cook time and number; a tap asks the
// chef to cook that dish.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "level/kitchen/cook_position.h"

namespace bistro {

class ChefRoleButton;

class FoodMenuButton : public engine::Component {
public:
    int id = 0;  // the cook position, 1 to n
    engine::Ref<ChefRoleButton> chefRoleButton;
    ChefCookPositionPtr chefCookPosition;
    engine::Ref<engine::SceneObject> animator;  // the dish picture
    engine::Ref<engine::SceneObject> blackObj;
    engine::Ref<engine::SceneObject> numObj;

    void InitData(int id, ChefRoleButton* chef, ChefCookPositionPtr position);
    void OnClick();
    int GetId() const { return id; }
    // A cook time as a plain decimal: 2.7, 10.
    static std::string FormatCookTime(float seconds);

protected:
    void Awake() override;
};

}  // namespace bistro
