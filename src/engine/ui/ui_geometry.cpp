/*
 * Turns local rectangles and polygons into screen-space triangles for a draw list. Positions stay
 * in the object's local space until LocalToScreen maps them, vertex by vertex, as they are
 * appended. AddSliced cuts its rectangle into pieces and passes them to AddQuad, while AddFan
 * writes its triangles itself; all append to the caller's vector and leave earlier vertices alone.
 * ScreenBox and Intersect work on plain boxes, and SpriteLookCache keeps one recoloured sprite
 * between calls.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>

#include "engine/resources/material.h"
#include "engine/ui/rect_transform.h"

namespace engine {

SpritePtr SpriteLookCache::Get(const SpritePtr& sprite, MaterialLook look) {
    // A normal look or a null sprite passes straight through and leaves the cache as it was, so
    // going back to the same sprite and look afterwards reuses made_.
    if (look == MaterialLook::Normal || !sprite) return sprite;
    // The !made_ test means a null result is not remembered: the next call tries to make the
    // sprite again.
    if (sprite != base_ || look != look_ || !made_) {
        base_ = sprite;
        look_ = look;
        made_ = SpriteWithLook(sprite, look);
    }
    return made_;
}

// Minimum and maximum are taken over the mapped corners because a rotation can put any of them
// leftmost or lowest. A 10 by 10 pixel square turned by 45 degrees gives a box about 14.1 on a
// side.
Rect ScreenBox(const RectTransform& rt, const RenderContext& ctx) {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    // Both ends start at a real corner; starting from zero would stretch the box to the screen
    // origin.
    Vec2 lo = ctx.WorldToScreen(c[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = ctx.WorldToScreen(c[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Boxes that do not meet give size zero, not a negative size: x ranges 0 to 10 and 20 to 30
    // give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void AddQuad(std::vector<DrawVertex>& out, const LocalToScreen& map, const Rect& pos, const Rect& uv) {
    // AddSliced relies on this: a zero border gives a piece of exactly zero width or height, which
    // is dropped here.
    if (pos.width == 0 || pos.height == 0) return;
    DrawVertex v0{map({pos.x, pos.y}), {uv.x, uv.y}};
    DrawVertex v1{map({pos.x, pos.yMax()}), {uv.x, uv.yMax()}};
    DrawVertex v2{map({pos.xMax(), pos.yMax()}), {uv.xMax(), uv.yMax()}};
    DrawVertex v3{map({pos.xMax(), pos.y}), {uv.xMax(), uv.y}};
    // The two triangles share the diagonal from v0 to v2 and run in the same direction round the
    // quad.
    out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
}

void AddSliced(std::vector<DrawVertex>& out, const LocalToScreen& map, const Rect& r, const Sprite& sprite,
               float unitsPerPixel, bool fillCenter) {
    float bl = sprite.borderLeft * unitsPerPixel, br = sprite.borderRight * unitsPerPixel;
    float bb = sprite.borderBottom * unitsPerPixel, bt = sprite.borderTop * unitsPerPixel;
    // Borders that do not fit shrink by one factor and keep their ratio: 20 and 40 in a width of
    // 30 give s = 0.5, so 10 and 20, with nothing left for the middle. The sum is also tested
    // against zero because it is the divisor.
    if (bl + br > r.width && bl + br > 0) {
        float s = r.width / (bl + br);
        bl *= s;
        br *= s;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float s = r.height / (bb + bt);
        bb *= s;
        bt *= s;
    }
    float w = sprite.size.x > 0 ? sprite.size.x : 1, h = sprite.size.y > 0 ? sprite.size.y : 1;
    float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
    float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
    // Texture cuts use the unshrunk borders, so a squeezed border still shows its whole art.
    // Borders of 16 on a sprite 64 wide cut at 0, 0.25, 0.75 and 1.
    float us[4] = {0, sprite.borderLeft / w, 1 - sprite.borderRight / w, 1};
    float vs[4] = {0, sprite.borderBottom / h, 1 - sprite.borderTop / h, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            AddQuad(out, map, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                    {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
}

void AddFan(std::vector<DrawVertex>& out, const LocalToScreen& map, const std::vector<Vec2>& pos,
            const std::vector<Vec2>& uv) {
    if (pos.size() < 3 || uv.size() != pos.size()) return;
    DrawVertex first{map(pos[0]), uv[0]};
    // Triangles pair the first point with successive neighbours: five points give 0-1-2, 0-2-3 and
    // 0-3-4. This covers the shape correctly when it is convex.
    for (std::size_t i = 1; i + 1 < pos.size(); ++i)
        out.insert(out.end(), {first, DrawVertex{map(pos[i]), uv[i]}, DrawVertex{map(pos[i + 1]), uv[i + 1]}});
}

}  // namespace engine
