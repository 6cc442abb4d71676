// An ingredient field of the level: the field record and the material slot it serves, and how many
// of its ingredients are on their way to chefs. FoodField is the field scene building places; the
// rabbit event brings a field of its own (field id 4).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "shell/config/food_menu_data.h"

namespace bistro {

class CommonField : public engine::Component {
public:
    static constexpr int Rabbit_Field_Id = 4;

    FoodFieldDataPtr foodFieldData;
    int materialPosition = 0;
    // Ingredients of this field still in flight to chefs.
    int flyCount = 0;

    virtual void InitData(FoodFieldDataPtr field, int position) {
        foodFieldData = std::move(field);
        materialPosition = position;
    }
    int GetFieldId() const { return foodFieldData ? foodFieldData->refId : 0; }
    void AddFlyCount() { ++flyCount; }
    // Never below 0: a landing or a lost piece lowers it once.
    void ReduceFlyCount() {
        if (flyCount > 0) --flyCount;
    }
    // One ingredient of this field flies from `from` to every chef that lacks it now (each counted
    // in flight); answers how many left.
    int SendToNeedingChefs(engine::Vec3 from);
};

}  // namespace bistro
