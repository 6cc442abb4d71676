#include "engine/sdl/placeholder_art.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

float BoxDistance(float px, float py, float hx, float hy) {
    float qx = std::fabs(px) - hx, qy = std::fabs(py) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f);
}

// A close approximation of the distance to an ellipse (exact on the axes), good for soft edges.
float EllipseDistance(float px, float py, float a, float b) {
    if (a <= 0 || b <= 0) return std::numeric_limits<float>::infinity();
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
        if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * ex / ey) inside = !inside;
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
}

std::vector<P> StarPoints(float w, float h) {
    std::vector<P> pts;
    const float cx = w / 2, cy = h / 2;
    for (int k = 0; k < 10; ++k) {
        float angle = Mathf::PI / 2 + static_cast<float>(k) * Mathf::PI / 5;
        float radius = (k % 2 == 0) ? 1.0f : 0.45f;
        pts.push_back({cx + std::cos(angle) * radius * w / 2, cy + std::sin(angle) * radius * h / 2});
    }
    return pts;
}

uint8_t To8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

float ShapeDistance(SpriteShape shape, float w, float h, float x, float y) {
    const float cx = x - w / 2, cy = y - h / 2;
    switch (shape) {
        case SpriteShape::Rect:
            return BoxDistance(cx, cy, w / 2, h / 2);
        case SpriteShape::RoundRect: {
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
            return std::max(outer, -inner);
        }
        case SpriteShape::None:
            break;
    }
    return std::numeric_limits<float>::infinity();
}

PixelImage PaintPlaceholderShape(const Sprite& sprite, int width, int height) {
    PixelImage img;
    img.width = std::max(1, width);
    img.height = std::max(1, height);
    img.rgba.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4, 0);
    const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
    const Color fill = sprite.color;
    const Color line = sprite.outline;
    const float band = line.a > 0 ? std::max(2.0f, std::min(w, h) * 0.05f) : 0.0f;
    for (int row = 0; row < img.height; ++row) {
        const float y = h - (static_cast<float>(row) + 0.5f);
        uint8_t* px = img.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(img.width) * 4;
        for (int col = 0; col < img.width; ++col, px += 4) {
            const float x = static_cast<float>(col) + 0.5f;
            const float d = ShapeDistance(sprite.shape, w, h, x, y);
            const float shape = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (shape <= 0) continue;
            const float inner = band > 0 ? std::clamp(0.5f - (d + band), 0.0f, 1.0f) : shape;
            // Premultiplied sum of the fill and the outline band, then back to straight alpha.
            const float fa = fill.a * inner, la = line.a * (shape - inner);
            const float a = fa + la;
            if (a <= 0) continue;
            px[0] = To8((fill.r * fa + line.r * la) / a);
            px[1] = To8((fill.g * fa + line.g * la) / a);
            px[2] = To8((fill.b * fa + line.b * la) / a);
            px[3] = To8(a);
        }
    }
    return img;
}

}  // namespace engine
