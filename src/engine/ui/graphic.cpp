/*
 * Works out the colour a graphic is painted with and its default hit area. The look is applied to
 * colour and tint together, and the canvas groups' alpha comes last.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Color ApplyLook(Color c, MaterialLook look) {
    switch (look) {
        case MaterialLook::Normal: return c;
        case MaterialLook::Grey: {
            // Luminance of the tint, halved: a picture reads as greyed out under any backend.
            float l = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * 0.5f;
            return {l, l, l, c.a};
        }
        case MaterialLook::Silhouette: return {0, 0, 0, c.a};
    }
    return c;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return Canvas::NearestEnabled(sceneObject()); }

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = ApplyLook(color * tint, look);
    c.a *= groupAlpha;
    return c;
}

bool Graphic::HitTest(Vec2 worldPoint) const {
    // Without a RectTransform there is no area, so nothing hits.
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(worldPoint);
}

}  // namespace engine
