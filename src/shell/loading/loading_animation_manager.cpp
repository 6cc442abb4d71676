/*
 * Hides the tap hint at wake-up and switches the sleeper to its waking animation when MouseBar
 * asks for it, half a second after the mouse's jump.
 */
#include "shell/loading/loading_animation_manager.h"

#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/ui/common_interface.h"
#include "shell/game_manager.h"

namespace bistro {

void LoadingAnimationManager::Awake() {
    if (engine::SceneObject* tip = tapTipObj.get()) tip->SetActive(false);
    if (CommonInterface::GetInstance().isIPad())
        if (engine::SceneObject* parent = sceneObject()->parent())
            if (auto* scaler = parent->GetComponentInParent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = 1;
}

void LoadingAnimationManager::ChangeAnimation() {
    if (engine::SkeletonGraphic* sleeper = sleepingChiAnimation.get()) {
        sleeper->ClearTrack(0);
        sleeper->SetAnimation(0, "Wake1", false);
    }
    engine::SceneObject* tip = tapTipObj.get();
    // The skin's name is the language's number as text, so a language with the value 3 needs a
    // skin named "3"; renumbering the enum would pick other skins.
    if (auto* skeleton = tip ? tip->GetComponent<engine::SkeletonGraphic>() : nullptr)
        skeleton->SetSkin(std::to_string(static_cast<int>(GameManager::CurrentLanguage())));
}

}  // namespace bistro
