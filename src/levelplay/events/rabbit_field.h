// The rabbit as the kitchen sees it: the ingredient field of field 4 in a rabbit level. A tap on the
// rabbit while some chef lacks the ingredient sends a piece to each of them (after the rabbit's
// "Hit_1"); while every chef holds it the rabbit only shrugs ("Hit_2"); while a piece is still in
// flight nothing happens. Either way the rabbit goes down 1.2 s after the tap.
//
// Set-up: a component of the rabbit object "RabbitPrefab" of the rabbit event's template;
// EventRabbitManager calls Init, the kitchen's set-up InitData when it makes field 4.
#pragma once

#include "engine/core/object.h"
#include "level/dish/common_field.h"

namespace bistro {

class EventRabbitManager;
class GameChefManager;

class RabbitField : public CommonField {
public:
    // The pieces come out of the rabbit's basket, this high above its feet.
    static constexpr float Material_Offset_Y = 4.5f;

    engine::Ref<GameChefManager> gameChefManager;
    engine::Ref<EventRabbitManager> eventRabbitManager;
    int foodMaterialPosition = 0;
    float Animation_Time_Hit_1 = 0;

    void Init(EventRabbitManager* owner);
    void InitData(FoodFieldDataPtr field, int position) override;
    void CatchRabbit();
    void GenerateFoodMaterial();
};

}  // namespace bistro
