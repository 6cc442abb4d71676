/*
 * Runs endless alpha tweens on the prompt's image and on its "World" label until the prompt is
 * answered. Start and Hold may come in either order, because held_ makes a later Start leave the
 * prompt lit.
 */
#include "shell/title/tmp_start_button.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace bistro {

namespace {

void Pulse(engine::Graphic& graphic) {
    graphic.color = {1, 1, 1, TmpStartButton::Faint_Alpha};
    // Each loop reverses the last, so alpha goes 0.1 to 1 in one second and back in the next: two
    // seconds a cycle.
    engine::FadeTo(graphic, 1, TmpStartButton::Pulse_Seconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

void TmpStartButton::Start() {
    if (held_) return;  // answered on the very frame it appeared
    if (auto* image = GetComponent<engine::Image>()) Pulse(*image);
    if (engine::SceneObject* word = sceneObject()->Find("World"))
        if (auto* label = word->GetComponent<engine::Text>()) {
            // The word keeps its own colour; only its alpha pulses.
            const engine::Color own = label->color;
            // Pulse paints its graphic white, so the label's colour is read before this call and
            // put back after it.
            Pulse(*label);
            label->color = {own.r, own.g, own.b, Faint_Alpha};
        }
}

void TmpStartButton::Hold() {
    held_ = true;
    auto hold = [](engine::Graphic* graphic) {
        if (!graphic) return;
        // The tween goes first; left running, it would overwrite the full alpha set next.
        engine::KillTweensOf(graphic);
        graphic->color.a = 1;
    };
    hold(GetComponent<engine::Image>());
    if (engine::SceneObject* word = sceneObject()->Find("World")) hold(word->GetComponent<engine::Text>());
}

}  // namespace bistro
