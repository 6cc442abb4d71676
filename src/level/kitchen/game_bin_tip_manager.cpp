/*
 * Slides the bin in and out by moving the manager's own object, which carries the bin as a child.
 * Both directions share one tween, and the lid animation is tied to the slide: it opens after the
 * bin has arrived and closes as the bin starts to leave.
 */
#include "level/kitchen/game_bin_tip_manager.h"

#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/tween/transform_tweens.h"
#include "framework/utils/animation_utils.h"

namespace bistro {

void GameBinTipManager::Awake() {
    if (!binTipTransform && sceneObject()->childCount() > 0) binTipTransform = sceneObject()->GetChild(0);
    // Only a bin made from the template moves the manager to its hidden place; a scene's own bin
    // stays where the scene put it.
    if (!binTipTransform && engine::Resources::HasTemplate(Bin_Path)) {
        binTipTransform = engine::Resources::Current().Instantiate(Bin_Path, sceneObject());
        if (binTipTransform) transform().SetPosition({Hide_X, Bin_Y, 0});
    }
}

void GameBinTipManager::CloseAllDishesBoxCollider(bool isClose) {
    auto toggle = [isClose](engine::SceneObject* obj) {
        if (!obj) return;
        if (auto* box = obj->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(!isClose);
    };
    toggle(binTipTransform.get());
    for (const auto& ref : binObjList) toggle(ref.get());
}

void GameBinTipManager::ShowWindow() {
    // The running slide is stopped first, or two tweens would pull x in opposite directions.
    tween.Kill();
    // The callback holds a Ref and checks it, since the slide may outlast this component.
    engine::Ref<GameBinTipManager> self(this);
    tween = engine::MoveXTo(transform(), Show_X, Wallet_Window_Time).OnComplete([self] {
        if (GameBinTipManager* bin = self.get()) bin->DoBinTipAnimation(true);
    });
}

void GameBinTipManager::HideWindow() {
    tween.Kill();
    DoBinTipAnimation(false);
    tween = engine::MoveXTo(transform(), Hide_X, Wallet_Window_Time);
}

void GameBinTipManager::DoBinTipAnimation(bool open) {
    if (engine::SceneObject* bin = binTipTransform.get())
        AnimationUtils::PlayAnimation(bin, open ? Open_Animation : Close_Animation, false);
}

}  // namespace bistro
