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

class Graphic : public Component {
public:
    Color color = Color::White();
    // Even a fully transparent graphic takes hits while this is set (invisible hit areas).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The canvas that draws this graphic (nearest in the parents), or null.
    Canvas* canvas() const;

    // Adds this graphic's geometry; alpha is the product of the enclosing canvas groups.
    virtual void EmitGraphic(DrawList& out, const RenderContext& ctx, float alpha) = 0;
    // Does the world point fall on this graphic? Default: inside its rectangle.
    virtual bool HitTest(Vec2 worldPoint) const;
};

}  // namespace engine
