/*
 * Folds the pointer flags, the interactable switch and the canvas groups into one of four states,
 * and fades the target graphic's tint to that state's colour. The pointer handlers only set down_
 * or inside_ and call ApplyTint, which starts a fade when the wanted colour differs from to_, the
 * last one aimed at. Update asks again on each call and then moves a running fade along.
 */
#include "engine/ui/selectable.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(sceneObject()); }

SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press needs both flags: sliding off the control shows Normal while down_ stays set, and
    // sliding back on shows Pressed again.
    if (down_ && inside_) return SelectionState::Pressed;
    if (inside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TargetTint() const {
    Color c;
    switch (currentState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    // The multiplier scales alpha too: the default pressed grey 0.78 with a multiplier of 0.5
    // gives 0.39 at alpha 0.5.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    Color target = TargetTint();
    // Update calls this repeatedly, so an unchanged target must return here; otherwise fadeTime_
    // would restart at 0 each time and no fade would finish.
    if (target == to_ && !instant) return;
    to_ = target;
    if (instant || colors.fadeDuration <= 0) {
        g->tint = target;
        fading_ = false;
        return;
    }
    // Starting from the tint shown now keeps the colour from jumping when the state changes
    // halfway through a fade.
    from_ = g->tint;
    fadeTime_ = 0;
    fading_ = true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
    down_ = inside_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) g->tint = Color::White();
    to_ = Color::White();
    fading_ = false;
}

void Selectable::Update() {
    // Interactable and canvas groups can change at any time.
    ApplyTint(false);
    if (!fading_) return;
    Graphic* g = targetGraphic.get();
    if (!g) {
        fading_ = false;
        return;
    }
    fadeTime_ += Application::Current().clock().unscaledDeltaTime;
    float t = Mathf::Clamp01(fadeTime_ / colors.fadeDuration);
    g->tint = t >= 1 ? to_ : Color::Lerp(from_, to_, t);
    if (t >= 1) fading_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    down_ = true;
    ApplyTint(false);
}

// Clears the flag even while not interactable, so a control disabled during a press does not come
// back as Pressed.
void Selectable::OnPointerUp(PointerEventData&) {
    down_ = false;
    ApplyTint(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    ApplyTint(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    ApplyTint(false);
}

}  // namespace engine
