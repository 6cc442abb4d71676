#include "level/kitchen/game_bin_tip_manager.h"

#include "engine/physics/box_collider_2d.h"

namespace bistro {

void GameBinTipManager::CloseAllDishesBoxCollider(bool isClose) {
    for (const auto& ref : binObjList)
        if (engine::SceneObject* bin = ref.get())
            if (auto* box = bin->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(!isClose);
}

void GameBinTipManager::HideWindow() {
    if (engine::SceneObject* tip = tipWindow.get()) tip->SetActive(false);
}

}  // namespace bistro
