/*
 * Paints shapes by turning a signed distance to the edge into soft pixel coverage. ShapeDistance
 * measures in pixels with y up, while image rows run from the top; PixelPainter converts between
 * them, samples the distance at a pixel's centre and blends fill with outline. Both public
 * painters use PixelPainter, so they agree wherever the tiled one calls it, and the tiled one's
 * shortcuts hold only for shapes TrueDistance accepts. No state is kept between calls.
 */
#include "engine/sdl/placeholder_art.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Positive parts give the distance outside, the larger negative one the depth inside. With half
// sizes 10 and 5, the point (13, 9) gives 3 and 4, so 5; (8, 0) gives -2 and -5, so -2.
float BoxDistance(float px, float py, float hx, float hy) {
    float qx = std::fabs(px) - hx, qy = std::fabs(py) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f);
}

// A close approximation of the distance to an ellipse (exact on the axes), good for soft edges.
float EllipseDistance(float px, float py, float a, float b) {
    if (a <= 0 || b <= 0) return std::numeric_limits<float>::infinity();
    // k0 is 1 on the edge, and k0 - 1 is divided by its slope k1 / k0. With radii 10 and 5, the
    // point (12, 0) gives k0 = 1.2 and k1 = 0.12, so 2.
    float k0 = std::sqrt((px / a) * (px / a) + (py / b) * (py / b));
    float k1 = std::sqrt((px / (a * a)) * (px / (a * a)) + (py / (b * b)) * (py / (b * b)));
    if (k1 <= 0) return -std::min(a, b);
    return k0 * (k0 - 1) / k1;
}

struct P {
    float x, y;
};

float PolygonDistance(float px, float py, const std::vector<P>& poly) {
    float best = std::numeric_limits<float>::infinity();
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const P a = poly[j], b = poly[i];
        float ex = b.x - a.x, ey = b.y - a.y;
        float wx = px - a.x, wy = py - a.y;
        float len2 = ex * ex + ey * ey;
        float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
        float dx = wx - ex * t, dy = wy - ey * t;
        best = std::min(best, dx * dx + dy * dy);
        // Counts edges crossed to the right of the point; an odd count means inside. Using > for
        // both ends counts a corner passed by two edges once, and rules out ey = 0 before the
        // division.
        if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * ex / ey) inside = !inside;
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
}

std::vector<P> StarPoints(float w, float h) {
    std::vector<P> pts;
    const float cx = w / 2, cy = h / 2;
    for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, from the top, alternate between full and 0.45 radius. In a
        // 100 x 100 box k = 0 lies at (50, 100) and k = 5 at (50, 27.5).
        float angle = Mathf::PI / 2 + static_cast<float>(k) * Mathf::PI / 5;
        float radius = (k % 2 == 0) ? 1.0f : 0.45f;
        pts.push_back({cx + std::cos(angle) * radius * w / 2, cy + std::sin(angle) * radius * h / 2});
    }
    return pts;
}

// std::lround's rule (halves away from zero) for a value in [0, 255], without the call: v less its
// whole part is exact there.
uint8_t To8(float v) {
    const float x = std::clamp(v, 0.0f, 1.0f) * 255;
    int r = static_cast<int>(x);
    if (x - static_cast<float>(r) >= 0.5f) ++r;
    return static_cast<uint8_t>(r);
}

// Shapes whose distance is the true distance to the edge, so that it changes by no more than a
// point moves: a whole tile can be told inside or outside from its centre.
bool TrueDistance(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Rect:
        case SpriteShape::RoundRect:
        case SpriteShape::Circle:
        case SpriteShape::Triangle:
        case SpriteShape::Diamond:
        case SpriteShape::Star:
            return true;
        default:
            return false;
    }
}

// Paints one pixel (column, row from the top) of the picture.
struct PixelPainter {
    const Sprite& sprite;
    float w, h, band;
    void operator()(int col, int row, uint8_t* px) const {
        const float y = h - (static_cast<float>(row) + 0.5f);
        const float x = static_cast<float>(col) + 0.5f;
        const float d = ShapeDistance(sprite.shape, w, h, x, y);
        // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside; on the edge
        // it is 0.5. A pixel without coverage keeps the zeros Blank wrote.
        const float shape = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (shape <= 0) return;
        // The same ramp moved inwards by the band, so shape - inner is the outline's share: with
        // band 5, d = -5 gives 0.5 to each. Without a band the fill takes it all.
        const float inner = band > 0 ? std::clamp(0.5f - (d + band), 0.0f, 1.0f) : shape;
        // Premultiplied sum of the fill and the outline band, then back to straight alpha.
        const Color fill = sprite.color;
        const Color line = sprite.outline;
        const float fa = fill.a * inner, la = line.a * (shape - inner);
        const float a = fa + la;
        if (a <= 0) return;
        px[0] = To8((fill.r * fa + line.r * la) / a);
        px[1] = To8((fill.g * fa + line.g * la) / a);
        px[2] = To8((fill.b * fa + line.b * la) / a);
        px[3] = To8(a);
    }
};

PixelImage Blank(int width, int height) {
    PixelImage img;
    img.width = std::max(1, width);
    img.height = std::max(1, height);
    img.rgba.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4, 0);
    return img;
}

PixelPainter PainterFor(const Sprite& sprite, const PixelImage& img) {
    const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
    // 5% of the shorter side but at least 2 pixels: 100 x 100 gives 5, 30 x 200 gives 2 instead of
    // 1.5.
    const float band = sprite.outline.a > 0 ? std::max(2.0f, std::min(w, h) * 0.05f) : 0.0f;
    return {sprite, w, h, band};
}

uint8_t* PixelAt(PixelImage& img, int col, int row) {
    return img.rgba.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(col)) * 4;
}

}  // namespace

float ShapeDistance(SpriteShape shape, float w, float h, float x, float y) {
    const float cx = x - w / 2, cy = y - h / 2;
    switch (shape) {
        case SpriteShape::Rect:
            return BoxDistance(cx, cy, w / 2, h / 2);
        case SpriteShape::RoundRect: {
            // The box is shrunk by r and the distance reduced by r, which puts the straight edges
            // back and rounds the corners. 100 x 50 gives r = 9 and an inner box with half sizes
            // 41 and 16.
            float r = std::min(w, h) * 0.18f;
            return BoxDistance(cx, cy, w / 2 - r, h / 2 - r) - r;
        }
        case SpriteShape::Circle:
            return std::sqrt(cx * cx + cy * cy) - std::min(w, h) / 2;
        case SpriteShape::Ellipse:
            return EllipseDistance(cx, cy, w / 2, h / 2);
        case SpriteShape::Triangle:
            return PolygonDistance(x, y, {{0, 0}, {w, 0}, {w / 2, h}});
        case SpriteShape::Diamond:
            return PolygonDistance(x, y, {{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}});
        case SpriteShape::Star:
            return PolygonDistance(x, y, StarPoints(w, h));
        case SpriteShape::Ring: {
            float outer = EllipseDistance(cx, cy, w / 2, h / 2);
            float inner = EllipseDistance(cx, cy, w * 0.31f, h * 0.31f);
            // Inside the hole -inner is positive and wins: at the centre of 100 x 100 it is
            // max(-50, 31) = 31, so outside.
            return std::max(outer, -inner);
        }
        case SpriteShape::None:
            break;
    }
    return std::numeric_limits<float>::infinity();
}

PixelImage PaintPlaceholderShapeEachPixel(const Sprite& sprite, int width, int height) {
    PixelImage img = Blank(width, height);
    const PixelPainter paint = PainterFor(sprite, img);
    for (int row = 0; row < img.height; ++row)
        for (int col = 0; col < img.width; ++col) paint(col, row, PixelAt(img, col, row));
    return img;
}

PixelImage PaintPlaceholderShape(const Sprite& sprite, int width, int height) {
    if (!TrueDistance(sprite.shape)) return PaintPlaceholderShapeEachPixel(sprite, width, height);
    PixelImage img = Blank(width, height);
    const PixelPainter paint = PainterFor(sprite, img);
    // Tiles wholly outside the soft edge stay clear; tiles wholly inside the fill (past the edge
    // and the outline band) take one colour; the others are painted pixel by pixel. A margin covers
    // the distance's rounding.
    constexpr int kTile = 16;
    constexpr float kMargin = 0.05f;
    for (int top = 0; top < img.height; top += kTile)
        for (int left = 0; left < img.width; left += kTile) {
            const int right = std::min(img.width, left + kTile), bottom = std::min(img.height, top + kTile);
            const float cx = (static_cast<float>(left) + static_cast<float>(right)) / 2;
            const float cy = paint.h - (static_cast<float>(top) + static_cast<float>(bottom)) / 2;
            // Distance from the tile's centre to its farthest pixel centre; those lie half a pixel
            // in, hence the - 1. A full tile gives about 10.61, so it is skipped once d exceeds
            // about 11.16.
            const float reach = std::hypot(static_cast<float>(right - left - 1), static_cast<float>(bottom - top - 1)) / 2;
            const float d = ShapeDistance(sprite.shape, paint.w, paint.h, cx, cy);
            if (d - reach > 0.5f + kMargin) continue;
            // Here every pixel has shape and inner at 1, so the outline has no share and one
            // painted pixel can be copied to the rest.
            if (d + reach + paint.band < -0.5f - kMargin) {
                uint8_t* first = PixelAt(img, left, top);
                paint(left, top, first);
                for (int row = top; row < bottom; ++row)
                    for (int col = row == top ? left + 1 : left; col < right; ++col)
                        std::copy(first, first + 4, PixelAt(img, col, row));
                continue;
            }
            for (int row = top; row < bottom; ++row)
                for (int col = left; col < right; ++col) paint(col, row, PixelAt(img, col, row));
        }
    return img;
}

}  // namespace engine
