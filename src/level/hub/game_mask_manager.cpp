/*
 * Controls one dark mask object and its sorting order. Awake stores the order the scene gave the
 * mask, ShowMapMask can replace it, and HideAndResetMapMask restores it; plain HideMapMask keeps
 * the last order set.
 */
#include "level/hub/game_mask_manager.h"

#include "level/hub/layer_utils.h"

namespace bistro {

engine::Ref<GameMaskManager> GameMaskManager::instance;

void GameMaskManager::Awake() {
    // A second manager takes the slot only when the present holder is being destroyed.
    if (!instance || instance->destroying()) instance = this;
    mapMaskInitOrder = LayerUtils::GetObjectOrder(mapMask.get());
}

void GameMaskManager::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

void GameMaskManager::ShowMapMask() {
    if (engine::SceneObject* mask = mapMask.get()) mask->SetActive(true);
}

void GameMaskManager::ShowMapMask(int order) {
    LayerUtils::SetupObjectOrder(mapMask.get(), order);
    ShowMapMask();
}

void GameMaskManager::HideMapMask() {
    if (engine::SceneObject* mask = mapMask.get()) mask->SetActive(false);
}

void GameMaskManager::HideAndResetMapMask() {
    LayerUtils::SetupObjectOrder(mapMask.get(), mapMaskInitOrder);
    HideMapMask();
}

void GameMaskManager::displayObject(engine::SceneObject* obj, bool show) {
    if (obj) obj->SetActive(show);
}

}  // namespace bistro
