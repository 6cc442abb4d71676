// A material field placed by scene building: a tap starts its production clock when some chef lacks
// its ingredient, and at the clock's end one ingredient flies to every chef that lacks it.
#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/base/timer.h"
#include "level/dish/common_field.h"

namespace bistro {

class GameChefManager;

class FoodField : public CommonField {
public:
    static constexpr const char* Clock_Animation = "Play";
    static constexpr const char* Field_Animation = "Play";
    static constexpr float Material_Offset_Y = 2.5f;

    engine::Ref<GameChefManager> gameChefManager;
    engine::Ref<engine::SceneObject> animationObj;
    engine::Ref<engine::SceneObject> clockObj;
    int foodMaterialPosition = 0;
    // The chefs' total cut of ingredient times, in percent.
    int reduceMaterialCD = 0;
    bool isStart = false;

    void InitData(FoodFieldDataPtr field, int position, int reduction);
    using CommonField::InitData;
    void InitData(FoodFieldDataPtr field, int position) override { InitData(std::move(field), position, reduceMaterialCD); }

    // Seconds one production takes: the base time cut by the chefs' reduction, to tenths, never below 0.
    static float ProductionTime(float cd, int reduction);
    float GetProductionTime() const;

    void OnClick();
    bool IsNeedFoodMaterial() const;
    void GenerateFoodMaterial();

protected:
    void Awake() override;
    void Update() override;

private:
    GameChefManager* Chefs();
    void PlayField();
    // Production without a clock picture runs on this timer instead.
    Timer productionTimer_{0};
    bool clockDriven_ = false;
};

}  // namespace bistro
