// An ingredient field of the level: the field record and the material slot it serves. FoodField is
// the field scene building places; the rabbit event brings a field of its own (field id 4).
#pragma once

#include "engine/core/component.h"
#include "shell/config/food_menu_data.h"

namespace bistro {

class CommonField : public engine::Component {
public:
    static constexpr int Rabbit_Field_Id = 4;

    FoodFieldDataPtr foodFieldData;
    int materialPosition = 0;
    // Ingredients on their way to chefs.
    int flyCount = 0;

    virtual void InitData(FoodFieldDataPtr field, int position) {
        foodFieldData = std::move(field);
        materialPosition = position;
    }
    int GetFieldId() const { return foodFieldData ? foodFieldData->refId : 0; }
    void AddFlyCount() { ++flyCount; }
};

class FoodField : public CommonField {
public:
    // The chefs' total cut of ingredient times, in percent.
    int reduceMaterialCD = 0;

    void InitData(FoodFieldDataPtr field, int position, int reduction) {
        CommonField::InitData(std::move(field), position);
        reduceMaterialCD = reduction;
    }
    using CommonField::InitData;
};

}  // namespace bistro
