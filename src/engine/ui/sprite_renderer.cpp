/*
 * Registers with the application's renderer while enabled, and supplies it with a sort key and at
 * most one draw command. The command holds either a plain quad or a sliced mesh, both built over
 * LocalBounds and mapped to the screen through the object's transform.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    Vec2 s = drawMode == SpriteDrawMode::Sliced ? size : sprite->worldSize();
    // The pivot is a fraction of the size: a 2 by 1 sprite with pivot (0.5, 0.5) gives x -1, y
    // -0.5, width 2, height 1.
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

SortKey SpriteRenderer::renderSortKey() const {
    SortKey k;
    if (Application* app = Application::CurrentOrNull()) k.layer = app->renderer().SortingLayerIndex(sortingLayerName);
    k.order = sortingOrder;
    k.depth = transform().positionZ();
    return k;
}

void SpriteRenderer::EmitDraw(DrawList& out, const RenderContext& ctx) {
    if (!sprite || !isActiveAndEnabled()) return;
    Affine2 m = transform().LocalToWorld();
    // Flips mirror the picture about the object's origin, as a negative scale would.
    if (flipX || flipY) m = m * Affine2::TRS({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1});
    LocalToScreen map{m, &ctx};
    DrawCommand& cmd = out.Add();
    cmd.sprite = lookCache_.Get(sprite, look);
    cmd.color = ApplyLook(color, look);
    Rect r = LocalBounds();
    // A sprite that cannot be sliced falls through to the plain quad, still stretched over the
    // size set for the sliced mode.
    if (drawMode == SpriteDrawMode::Sliced && sprite->sliced() && sprite->size.x > 0 && sprite->size.y > 0) {
        float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
        AddSliced(cmd.vertices, map, r, *sprite, 1 / ppu, true);
    } else {
        AddQuad(cmd.vertices, map, r, {0, 0, 1, 1});
    }
    // Takes back the command added above when no geometry came out, so no other command may be
    // added in between.
    if (cmd.vertices.empty()) out.DropLast();
}

int SpriteRenderer::renderSourceId() const { return sceneObject()->GetInstanceID(); }

void SpriteRenderer::OnEnable() { Application::Current().renderer().Register(this); }

void SpriteRenderer::OnDisable() {
    // The application may already be gone at this point, hence the null check that OnEnable does
    // without.
    if (Application* app = Application::CurrentOrNull()) app->renderer().Unregister(this);
}

void SpriteRenderer::OnDestroy() { OnDisable(); }

}  // namespace engine
