#include "engine/ui/ui_geometry.h"

#include <algorithm>

#include "engine/resources/material.h"
#include "engine/ui/rect_transform.h"

namespace engine {

SpritePtr SpriteLookCache::Get(const SpritePtr& sprite, MaterialLook look) {
    if (look == MaterialLook::Normal || !sprite) return sprite;
    if (sprite != base_ || look != look_ || !made_) {
        base_ = sprite;
        look_ = look;
        made_ = SpriteWithLook(sprite, look);
    }
    return made_;
}

Rect ScreenBox(const RectTransform& rt, const RenderContext& ctx) {
    Vec3 c[4];
    rt.GetWorldCorners(c);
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
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void AddQuad(std::vector<DrawVertex>& out, const LocalToScreen& map, const Rect& pos, const Rect& uv) {
    if (pos.width == 0 || pos.height == 0) return;
    DrawVertex v0{map({pos.x, pos.y}), {uv.x, uv.y}};
    DrawVertex v1{map({pos.x, pos.yMax()}), {uv.x, uv.yMax()}};
    DrawVertex v2{map({pos.xMax(), pos.yMax()}), {uv.xMax(), uv.yMax()}};
    DrawVertex v3{map({pos.xMax(), pos.y}), {uv.xMax(), uv.y}};
    out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
}

void AddFan(std::vector<DrawVertex>& out, const LocalToScreen& map, const std::vector<Vec2>& pos,
            const std::vector<Vec2>& uv) {
    if (pos.size() < 3 || uv.size() != pos.size()) return;
    DrawVertex first{map(pos[0]), uv[0]};
    for (std::size_t i = 1; i + 1 < pos.size(); ++i)
        out.insert(out.end(), {first, DrawVertex{map(pos[i]), uv[i]}, DrawVertex{map(pos[i + 1]), uv[i + 1]}});
}

}  // namespace engine
