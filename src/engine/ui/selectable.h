// Base of the controls (buttons, toggles, sliders, input fields): interactable state, and a colour
// tint of the target graphic for the normal, highlighted (pointer over), pressed and disabled states.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // unscaled seconds
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the graphic on this object when not set

    // interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    SelectionState currentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool pointerDown() const { return down_; }
    bool pointerInside() const { return inside_; }

private:
    Color TargetTint() const;
    void ApplyTint(bool instant);
    bool down_ = false;
    bool inside_ = false;
    Color from_ = Color::White(), to_ = Color::White();
    float fadeTime_ = 0;
    bool fading_ = false;
};

}  // namespace engine
