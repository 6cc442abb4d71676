// Base of everything a canvas draws (images, texts, UI skeletons): a colour, whether it takes
// pointer hits, and its geometry emitted in screen pixels.
#pragma once

#include "engine/core/component.h"
#include "engine/core/draw_list.h"
#include "engine/core/math.h"
#include "engine/ui/renderer.h"

namespace engine {

class RectTransform;
class Canvas;

// How a graphic's picture is painted, as a tint any backend can apply: grey darkens it to a
// "locked" look, silhouette paints its shape black (alpha kept).
enum class MaterialLook { Normal, Grey, Silhouette };

// The colour a look turns c into.
Color ApplyLook(Color c, MaterialLook look);

class Graphic : public Component {
public:
    Color color = Color::White();
    // Even a fully transparent graphic takes hits while this is set (invisible hit areas).
    bool raycastTarget = true;
    MaterialLook look = MaterialLook::Normal;
    // A second colour multiplied in, owned by state transitions (button tints) so that they never
    // overwrite the colour game code sets.
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    // The canvas that draws this graphic: the nearest enabled one in the parents, or null.
    Canvas* canvas() const;

    // The colour to paint with: colour x tint, the look applied, alpha x the canvas groups' alpha.
    Color DrawColor(float groupAlpha) const;

    // Adds this graphic's geometry; alpha is the product of the enclosing canvas groups.
    virtual void EmitGraphic(DrawList& out, const RenderContext& ctx, float alpha) = 0;
    // Does the world point fall on this graphic? Default: inside its rectangle.
    virtual bool HitTest(Vec2 worldPoint) const;
};

}  // namespace engine
