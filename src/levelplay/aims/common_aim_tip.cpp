/*
 * Ends a tip's use: it leaves the manager's list first, so the list does not keep a tip whose
 * object is already pooled or destroyed.
 */
#include "levelplay/aims/common_aim_tip.h"

#include "engine/core/scene_object.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/aims/game_aim_tip_manager.h"

namespace bistro {

void CommonAimTip::Deswpan() {
    if (GameAimTipManager* manager = gameAimTipManager.get()) manager->RemoveAimTipObjList(this);
    state = AimTipState::Init;
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get())
        pool->DespawnPrefab(sceneObject());
    else
        engine::Destroy(sceneObject());
}

}  // namespace bistro
