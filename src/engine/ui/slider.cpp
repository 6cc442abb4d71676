/*
 * Keeps a value within its limits and shows it through the anchors of the fill and handle, or a
 * filled image's amount. Changes of value all pass through Set, which clamps, rounds, stores,
 * redraws and then notifies. Pointer input reaches it by way of UpdateDrag, which turns a screen
 * position into a 0..1 share of the slider's length.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"

namespace engine {

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Limits given in reverse work as well: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::Set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Redraws even when the value is the same, since the limits or direction may have changed. The
    // value is stored before listeners run, so they read the new one, and a listener setting it
    // again triggers no further call.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Image* img = fill->GetComponent<Image>();
        if (img && img->type == ImageType::Filled) {
            img->fillAmount = n;
        } else {
            // The fill stretches from the starting end: at n = 0.25 it spans 0..0.25, or 0.75..1
            // when reversed.
            Vec2 mn{0, 0}, mx{1, 1};
            if (reversed()) (a == 0 ? mn.x : mn.y) = 1 - n;
            else (a == 0 ? mx.x : mx.y) = n;
            fill->SetAnchors(mn, mx);
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        // Both anchors meet at one point along the axis, while across it they keep the full 0..1.
        float p = reversed() ? 1 - n : n;
        (a == 0 ? mn.x : mn.y) = p;
        (a == 0 ? mx.x : mx.y) = p;
        handle->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The area the value spans: the handle's (or fill's) parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get(); h && h->sceneObject()->parent())
        area = h->sceneObject()->parent()->GetComponent<RectTransform>();
    if (!area)
        if (RectTransform* f = fillRect.get(); f && f->sceneObject()->parent())
            area = f->sceneObject()->parent()->GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vec2 local = ui::ScreenToLocalPoint(*area, e.position);
    Rect r = area->rect();
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    // With r.x = -100, a width of 200 and the pointer at local x -50, n is 0.25; a reversed slider
    // takes 0.75.
    float n = Mathf::Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value inside the current limits and places the fill and handle, without
    // calling listeners.
    Set(value_, false);
}

}  // namespace engine
