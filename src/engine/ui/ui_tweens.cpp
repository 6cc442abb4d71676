/*
 * Builds tweens that animate one property of a UI or sprite component. The public functions supply
 * a getter and a setter, and FloatOf, ColorOf or Vec2Of wraps them around a weak handle, creates
 * the tween with To and targets it at the component. Values are written straight into the
 * component at each step, so two tweens on the same property overwrite each other, while tweens on
 * separate parts, such as the x and y of a position, can run together.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_renderer.h"

namespace engine {
namespace {

// A float of component c read and written through get and set; the handle checks the component
// is still there, though the link already stops the tween when it goes.
template <class C, class Get, class Set>
Tween FloatOf(C& c, Get get, Set set, float end, float duration) {
    // The lambdas outlive this call, so they capture the handle by value; a captured C& would
    // dangle once the component is destroyed.
    Ref<C> ref(&c);
    Tween t = To([ref, get]() -> float { return ref ? get(*ref.get()) : 0.0f; },
                 [ref, set](float v) {
                     if (ref) set(*ref.get(), v);
                 },
                 end, duration);
    return t.SetTarget(&c);
}

// Works as FloatOf does, for a whole Color: red, green, blue and alpha move together.
template <class C, class Get, class Set>
Tween ColorOf(C& c, Get get, Set set, Color end, float duration) {
    Ref<C> ref(&c);
    Tween t = To([ref, get]() -> Color { return ref ? get(*ref.get()) : Color{}; },
                 [ref, set](Color v) {
                     if (ref) set(*ref.get(), v);
                 },
                 end, duration);
    return t.SetTarget(&c);
}

// Takes RectTransform directly instead of a template type, since its callers here animate the
// anchored position and the size.
template <class Get, class Set>
Tween Vec2Of(RectTransform& rt, Get get, Set set, Vec2 end, float duration) {
    Ref<RectTransform> ref(&rt);
    Tween t = To([ref, get]() -> Vec2 { return ref ? get(*ref.get()) : Vec2{}; },
                 [ref, set](Vec2 v) {
                     if (ref) set(*ref.get(), v);
                 },
                 end, duration);
    return t.SetTarget(&rt);
}

}  // namespace

Tween FadeTo(Graphic& g, float alpha, float duration) {
    // The setter touches color.a alone, so red, green and blue set by other code during the fade
    // are kept.
    return FloatOf(g, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float v) { x.color.a = v; }, alpha, duration);
}

Tween FadeTo(SpriteRenderer& r, float alpha, float duration) {
    return FloatOf(
        r, [](SpriteRenderer& x) { return x.color.a; }, [](SpriteRenderer& x, float v) { x.color.a = v; }, alpha,
        duration);
}

Tween FadeTo(CanvasGroup& g, float alpha, float duration) {
    // Changes the group's own alpha and leaves the colours of the graphics under it as they are.
    return FloatOf(g, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float v) { x.alpha = v; }, alpha,
                   duration);
}

Tween ColorTo(Graphic& g, Color end, float duration) {
    // Writes alpha too, so the end colour needs the alpha that should remain. Running this beside
    // FadeTo on the same graphic makes both write color.a, and the later write in a frame wins.
    return ColorOf(g, [](Graphic& x) { return x.color; }, [](Graphic& x, Color v) { x.color = v; }, end, duration);
}

Tween ColorTo(SpriteRenderer& r, Color end, float duration) {
    return ColorOf(
        r, [](SpriteRenderer& x) { return x.color; }, [](SpriteRenderer& x, Color v) { x.color = v; }, end, duration);
}

Tween FillAmountTo(Image& img, float end, float duration) {
    // The clamp sits in the setter, so an ease that overshoots to 1.1 stores 1. An end beyond the
    // range fills early: from 0 to 1.5 at a steady pace, the image is full after two thirds of the
    // duration.
    return FloatOf(
        img, [](Image& x) { return x.fillAmount; }, [](Image& x, float v) { x.fillAmount = Mathf::Clamp01(v); }, end,
        duration);
}

Tween ValueTo(Slider& s, float end, float duration) {
    // Reads and writes through the slider's value() and SetValue, so whatever SetValue does
    // happens at each step, not just at the end.
    return FloatOf(s, [](Slider& x) { return x.value(); }, [](Slider& x, float v) { x.SetValue(v); }, end, duration);
}

Tween AnchorMoveTo(RectTransform& rt, Vec2 end, float duration) {
    // The position goes through SetAnchoredPosition, and both axes are written; use the
    // single-axis moves when something else drives the other axis.
    return Vec2Of(
        rt, [](RectTransform& x) { return x.anchoredPosition(); },
        [](RectTransform& x, Vec2 v) { x.SetAnchoredPosition(v); }, end, duration);
}

Tween AnchorMoveXTo(RectTransform& rt, float x, float duration) {
    return FloatOf(
        rt, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) {
            // The position is read afresh at each step instead of being captured at the start,
            // which is what lets an x and a y move overlap. From (10, 50), an x step to 12 gives
            // (12, 50), and a y step to 55 then gives (12, 55).
            Vec2 p = r.anchoredPosition();
            p.x = v;
            r.SetAnchoredPosition(p);
        },
        x, duration);
}

Tween AnchorMoveYTo(RectTransform& rt, float y, float duration) {
    return FloatOf(
        rt, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float v) {
            // Mirrors AnchorMoveXTo: the current x is read back and written unchanged.
            Vec2 p = r.anchoredPosition();
            p.y = v;
            r.SetAnchoredPosition(p);
        },
        y, duration);
}

Tween SizeDeltaTo(RectTransform& rt, Vec2 end, float duration) {
    // Assigns the sizeDelta field directly, unlike the anchored position, which has a setter.
    return Vec2Of(
        rt, [](RectTransform& x) { return x.sizeDelta; }, [](RectTransform& x, Vec2 v) { x.sizeDelta = v; }, end,
        duration);
}

}  // namespace engine
