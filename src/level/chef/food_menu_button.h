// One dish button of a chef's menu: the dish picture, its cook time and number; a tap asks the
// chef to cook that dish.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"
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

    // The word after the cook time: "FoodOrder_Word_Sec" of the font pack "Font".
    static constexpr const char* Second_Word = "FoodOrder_Word_Sec";
    // Where "SecondText" stands in English, whose word is narrower and sits higher.
    static constexpr engine::Vec3 English_Second_Position{0.45f, 0.5f, 0};

    // The dish picture gets the dish's skin, "TimeText" the cook time, "SecondText" the word for
    // seconds, "Num" the position's number.
    void InitData(int id, ChefRoleButton* chef, ChefCookPositionPtr position);
    void OnClick();
    int GetId() const { return id; }
    // A cook time as a plain decimal: 2.7, 10.
    static std::string FormatCookTime(float seconds);
    static engine::SpritePtr SecondWordSprite();

protected:
    void Awake() override;

private:
    void FindParts();
};

}  // namespace bistro
