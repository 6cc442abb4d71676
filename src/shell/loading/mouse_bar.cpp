/*
 * Turns load progress into a moving mouse and a percent label. Awake measures the run from the
 * scene's layout, so it has to come before the first CheckMouseMove. Reaching rate 1 starts the
 * jump, and a delayed call then wakes the sleeper through GameLoadingManager.
 */
#include "shell/loading/mouse_bar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "shell/loading/game_loading_manager.h"
#include "shell/loading/loading_animation_manager.h"

namespace bistro {

void MouseBar::Awake() {
    engine::SceneObject* mouse = mouseViewTransform.get();
    engine::SceneObject* aim = mouseAimPosition.get();
    if (!mouse || !aim) {
        engine::Log::Error("{}: the progress bar needs its mouse and aim point", name());
        return;
    }
    startX = mouse->transform().localPosition().x;
    distanceX = aim->transform().localPosition().x - startX;
}

void MouseBar::CheckProgressText(float percent) {
    engine::Text* label = progressText.get();
    if (!label) return;
    // Rounded to the nearest whole percent, so 99.5 already shows as 100 and hides the label's
    // parent.
    const int shown = std::clamp(static_cast<int>(std::lround(percent)), 0, 100);
    label->text = fmt::format("{}%", shown);
    if (shown >= 100)
        if (engine::SceneObject* parent = label->sceneObject()->parent()) parent->SetActive(false);
}

void MouseBar::CheckMouseMove(float rate) {
    engine::SceneObject* mouse = mouseViewTransform.get();
    if (!mouse) return;
    // With a start of -300 and an aim at 200, distanceX is 500 and rate 0.5 puts the mouse at -50.
    mouse->transform().SetLocalPosition({startX + distanceX * rate, 0, 0});
    if (rate >= 1.0f && !jumped_) MouseJump();
}

void MouseBar::MouseJump() {
    jumped_ = true;
    if (engine::SkeletonGraphic* skeleton = mouseObj.get()) skeleton->SetAnimation(0, "Jump", false);
    engine::Ref<GameLoadingManager> manager = gameLoadingManager;
    // The manager is held as a Ref and looked up when the call fires, since it may be gone by
    // then.
    engine::DelayedCall(this, Wake_Delay, [manager] {
        if (GameLoadingManager* m = manager.get())
            if (LoadingAnimationManager* animations = m->GetLoadingAnimationManager()) animations->ChangeAnimation();
    });
}

}  // namespace bistro
