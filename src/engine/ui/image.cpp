/*
 * Turns a sprite and its fill settings into vertices, and tells layouts what size the picture
 * prefers. Fills are computed as convex polygons in the unit square, whose points serve both as
 * positions within the drawn rectangle and as texture coordinates, so a partial fill cuts the
 * picture instead of squeezing it. Sliced sprites take their border scale from the canvas and
 * sprite pixel densities, which also set the native size.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"

namespace engine {
namespace {

// Positive when b lies counter-clockwise of a (y up), which is what gives ClipHalfPlane's side its
// meaning.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of a convex polygon on the side of the line through c along d where
// side * cross(d, p - c) >= 0.
std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& poly, Vec2 c, Vec2 d, float side) {
    std::vector<Vec2> out;
    if (poly.empty()) return out;
    auto f = [&](Vec2 p) { return side * Cross(d, p - c); };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float fa = f(a), fb = f(b);
        if (fa >= 0) out.push_back(a);
        if ((fa >= 0) != (fb >= 0)) {
            // The ends lie on different sides, so the divisor isn't zero: fa = 1 and fb = -3 cross
            // at t = 0.25. An end exactly on the line can be added twice.
            float t = fa / (fa - fb);
            out.push_back(Vec2::Lerp(a, b, t));
        }
    }
    return out;
}

// The unit square cut to the wedge between two angles (degrees, lo < hi, hi - lo <= 90) at c.
std::vector<Vec2> Wedge(Vec2 c, float lo, float hi) {
    std::vector<Vec2> sq{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Vec2 dLo{std::cos(lo * Mathf::Deg2Rad), std::sin(lo * Mathf::Deg2Rad)};
    Vec2 dHi{std::cos(hi * Mathf::Deg2Rad), std::sin(hi * Mathf::Deg2Rad)};
    // Keeps what is counter-clockwise of the low edge, then what is clockwise of the high one. Two
    // half planes can only describe a wedge narrower than 180 degrees, hence the limit on hi - lo.
    auto poly = ClipHalfPlane(sq, c, dLo, 1);
    poly = ClipHalfPlane(poly, c, dHi, -1);
    // Drop repeated points the clipping can leave.
    std::vector<Vec2> clean;
    for (Vec2 p : poly)
        if (clean.empty() || Vec2::Distance(clean.back(), p) > 1e-6f) clean.push_back(p);
    // The polygon is closed, so its last point may repeat the first.
    if (clean.size() > 1 && Vec2::Distance(clean.front(), clean.back()) <= 1e-6f) clean.pop_back();
    return clean;
}

}  // namespace

// Returns no polygon for an empty fill and the whole square for a full one, whatever the method.
// Radial fills may need several polygons.
std::vector<std::vector<Vec2>> Image::FillPolygons(FillMethod method, int origin, bool clockwise, float amount) {
    amount = Mathf::Clamp01(amount);
    std::vector<std::vector<Vec2>> out;
    if (amount <= 0) return out;
    if (amount >= 1) {
        out.push_back({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        return out;
    }
    switch (method) {
        case FillMethod::Horizontal: {
            float x0 = origin == FillOrigin::Right ? 1 - amount : 0, x1 = x0 + amount;
            out.push_back({{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}});
            return out;
        }
        case FillMethod::Vertical: {
            float y0 = origin == FillOrigin::Top ? 1 - amount : 0, y1 = y0 + amount;
            out.push_back({{0, y0}, {0, y1}, {1, y1}, {1, y0}});
            return out;
        }
        default: break;
    }
    Vec2 centre;
    float rangeStart = 0, range = 90;
    // Wraps any origin into 0 to 3, negative ones too: -1 becomes 3.
    int o = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        // Each corner is paired with the angle where its quarter turn inside the square begins:
        // from the top left (0, 1) it runs from -90 to 0 degrees.
        static const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float starts[4] = {0, -90, 180, 90};
        centre = corners[o];
        rangeStart = starts[o];
        range = 90;
    } else if (method == FillMethod::Radial180) {
        static const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float starts[4] = {0, -90, 180, 90};
        centre = edges[o];
        rangeStart = starts[o];
        range = 180;
    } else {
        static const float starts[4] = {-90, 0, 90, 180};
        centre = {0.5f, 0.5f};
        // A full turn has no range end: clockwise starts where counter-clockwise does.
        rangeStart = starts[o] - (clockwise ? 360 : 0);
        range = 360;
    }
    float sweep = range * amount;
    // Clockwise fills grow down from the end of the range. A quarter of Radial90 at origin 0
    // covers 67.5 to 90 degrees clockwise, 0 to 22.5 otherwise.
    float lo = clockwise ? rangeStart + range - sweep : rangeStart;
    float hi = lo + sweep;
    // Steps of at most 90 degrees keep within Wedge's limit: a sweep of 270 makes three. The small
    // margin avoids a sliver when rounding leaves hi just past a step.
    for (float a = lo; a < hi - 1e-4f; a += 90) {
        auto w = Wedge(centre, a, std::min(a + 90, hi));
        if (w.size() >= 3) out.push_back(std::move(w));
    }
    return out;
}

// A reference of 100, a sprite at 200 pixels per unit and a multiplier of 2 give 0.25. Missing or
// non-positive sprite values fall back to 100 and the multiplier to 1.
float Image::CanvasUnitsPerPixel() const {
    float ref = 100;
    if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit;
    float ppu = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    float mult = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    return ref / ppu / mult;
}

Vec2 Image::NativeSize() const {
    if (!sprite) return {0, 0};
    // Multiplying the multiplier back in cancels it, so it changes slice borders but not the
    // native size.
    float k = CanvasUnitsPerPixel() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
    return sprite->size * k;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // With both anchors at one point, sizeDelta is the size itself rather than an offset from the
    // parent's size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = NativeSize();
}

Rect Image::DrawRect(const Rect& r) const {
    // Zero sizes leave here, before the ratios divide by them.
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    Rect out = r;
    Vec2 pivot = rectTransform() ? rectTransform()->pivot : Vec2{0.5f, 0.5f};
    float spriteRatio = sprite->size.x / sprite->size.y;
    float rectRatio = r.width / r.height;
    // The spare room is shared out by the pivot: a 200 x 100 sprite in a 300 x 100 rectangle is
    // drawn 200 wide, moved right by 50 at pivot 0.5.
    if (rectRatio > spriteRatio) {
        float w = r.height * spriteRatio;
        out.x += (r.width - w) * pivot.x;
        out.width = w;
    } else {
        float h = r.width / spriteRatio;
        out.y += (r.height - h) * pivot.y;
        out.height = h;
    }
    return out;
}

void Image::EmitGraphic(DrawList& out, const RenderContext& ctx, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    DrawCommand& cmd = out.Add();
    Color tint = DrawColor(alpha);
    MaterialLook spriteLook = look;
    if (material) {
        tint = material->ApplyToTint(tint);
        // A material's look replaces the graphic's own for the sprite, unless it is Normal.
        if (material->look != MaterialLook::Normal) spriteLook = material->look;
    }
    cmd.sprite = lookCache_.Get(sprite, spriteLook);
    cmd.color = tint;
    LocalToScreen map{transform().LocalToWorld(), &ctx};
    Rect r = rt->rect();
    const Rect fullUv{0, 0, 1, 1};
    bool sliced = type == ImageType::Sliced && sprite && sprite->sliced() && sprite->size.x > 0 && sprite->size.y > 0;
    if (type == ImageType::Filled) {
        Rect d = DrawRect(r);
        for (const auto& poly : FillPolygons(fillMethod, fillOrigin, fillClockwise, fillAmount)) {
            std::vector<Vec2> pos;
            pos.reserve(poly.size());
            for (Vec2 p : poly) pos.push_back({d.x + p.x * d.width, d.y + p.y * d.height});
            AddFan(cmd.vertices, map, pos, poly);
        }
    } else if (sliced) {
        AddSliced(cmd.vertices, map, r, *sprite, CanvasUnitsPerPixel(), fillCenter);
    } else {
        AddQuad(cmd.vertices, map, DrawRect(r), fullUv);
    }
    // A fill amount of 0 yields no polygons, so the command added above is taken back.
    if (cmd.vertices.empty()) out.DropLast();
}

LayoutSizes Image::GetLayoutSizes(int axis) const {
    LayoutSizes s;
    s.min = 0;
    s.flexible = -1;
    if (!sprite) {
        s.preferred = 0;
        return s;
    }
    if (type == ImageType::Sliced || type == ImageType::Tiled) {
        float k = CanvasUnitsPerPixel();
        // Stretchable pictures ask just for room for their borders: 10 + 10 pixels at 0.5 units
        // each prefer 10.
        s.preferred = axis == 0 ? (sprite->borderLeft + sprite->borderRight) * k : (sprite->borderBottom + sprite->borderTop) * k;
    } else {
        Vec2 n = NativeSize();
        s.preferred = axis == 0 ? n.x : n.y;
    }
    return s;
}

}  // namespace engine
