/*
 * Forwards pointer clicks to the component that owns the behaviour, looked up through the tapped
 * object's parents at click time; when none is found, the click does nothing.
 */
#include "level/chef/chef_tap.h"

#include "engine/core/scene_object.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/kitchen/game_chef_manager.h"

namespace bistro {

void ChefTap::OnPointerClick(engine::PointerEventData& /*e*/) {
    if (ChefRoleButton* chef = sceneObject()->GetComponentInParent<ChefRoleButton>()) chef->OnClick();
}

void FoodMenuTap::OnPointerClick(engine::PointerEventData& /*e*/) {
    if (FoodMenuButton* dish = sceneObject()->GetComponentInParent<FoodMenuButton>()) dish->OnClick();
}

void BlackBGTap::OnPointerClick(engine::PointerEventData& /*e*/) {
    GameChefManager* chefs = gameChefManager.get();
    // The fallback result stays local, so while gameChefManager is null each tap repeats the
    // search.
    if (!chefs) chefs = sceneObject()->GetComponentInParent<GameChefManager>();
    if (chefs) chefs->OnClickCancelInfoObj();
}

}  // namespace bistro
