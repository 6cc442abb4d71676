// One flying ingredient from the level's effect pool: it flies along a curve from its field to a
// chef's slot, stays there until the chef uses it, then flies into the pan and goes back to the pool.
// Flights advance one point per fixed step of game time and stand still in pause.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/sprite_renderer.h"

namespace bistro {

class ChefRoleButton;
class CommonField;

enum class FoodMotionState : int { Idle = 0, Horizontal = 1, Beizer = 2, Cook = 3 };

class FoodMaterial : public engine::Component {
public:
    static constexpr int Horizontal_Points = 40;
    static constexpr int Beizer_Points = 60;
    static constexpr int Cook_Points = 20;

    engine::Ref<ChefRoleButton> chefRoleButton;
    engine::Ref<CommonField> foodField;
    int foodMaterialRefId = 0;
    int foodMaterialPosition = 0;
    engine::Ref<engine::SpriteRenderer> foodSpriteRenderer;
    std::vector<engine::Vec3> posArray;
    int posIndex = 0;
    FoodMotionState state = FoodMotionState::Idle;

    void InitData(CommonField* field, ChefRoleButton* chef, int materialId, int slot);
    void MoveToChef() { InitHorizontal(); }
    void InitHorizontal();
    void InitBeizerst();
    void MoeveToCook(engine::SceneObject* chef);
    void ChangeLayerWhenFever(bool up);
    bool IsFlying() const { return state == FoodMotionState::Horizontal && !posArray.empty(); }
    void DeSpawn();

    // Where a piece of that slot waits on the chef.
    static engine::Vec3 ChefSlotPosition(ChefRoleButton* chef, int slot);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void StartFlight(engine::Vec3 control, engine::Vec3 end, int points, FoodMotionState next);
    void Land();
};

}  // namespace bistro
