// Small geometry helpers shared by the things that draw: mapping an object's local points to the
// screen and appending triangles.
#pragma once

#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/renderer.h"

namespace engine {

class RectTransform;

// Maps points of one object's local space to screen pixels.
struct LocalToScreen {
    Affine2 toWorld;
    const RenderContext* ctx = nullptr;
    Vec2 operator()(Vec2 local) const { return ctx->WorldToScreen(toWorld.Apply(Vec3(local.x, local.y, 0))); }
};

// A sprite recoloured for a look (see SpriteWithLook), kept while the sprite and look stay.
struct SpriteLookCache {
    SpritePtr Get(const SpritePtr& sprite, MaterialLook look);

private:
    SpritePtr base_, made_;
    MaterialLook look_ = MaterialLook::Normal;
};

// The screen box around a rectangle's four corners.
Rect ScreenBox(const RectTransform& rt, const RenderContext& ctx);
Rect Intersect(const Rect& a, const Rect& b);

// Appends the quad (local rectangle pos, sprite rectangle uv) as two triangles.
void AddQuad(std::vector<DrawVertex>& out, const LocalToScreen& map, const Rect& pos, const Rect& uv);
// Appends a nine-sliced rectangle: the sprite's borders (pixels) times unitsPerPixel in local units,
// shrunk together along an axis where they do not fit; the middle piece only with fillCenter.
void AddSliced(std::vector<DrawVertex>& out, const LocalToScreen& map, const Rect& r, const Sprite& sprite,
               float unitsPerPixel, bool fillCenter);
// Appends a convex polygon as a fan; points and uvs run in parallel.
void AddFan(std::vector<DrawVertex>& out, const LocalToScreen& map, const std::vector<Vec2>& pos,
            const std::vector<Vec2>& uv);

}  // namespace engine
