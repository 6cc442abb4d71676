// A sprite: a named picture of a sprite pack. Until a real image file of that name exists it is
// drawn from its pack's description (size, shape, colour, label).
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

enum class SpriteShape { Rect, RoundRect, Circle, Ellipse, Triangle, Diamond, Star, Ring, None };

struct Sprite {
    std::string name;        // as looked up ("Chef_1")
    std::string pack;        // resource path of its pack ("UI/FontPack/1"), empty for loose sprites
    Vec2 size{100, 100};     // pixels
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the size
    float pixelsPerUnit = 100;
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 when the sprite does not slice.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::White();
    Color outline = Color::Clear();
    std::string label;       // text drawn on the placeholder
    Color labelColor = Color::Black();
    std::string imagePath;   // absolute path of a real image file, empty when drawn from the description

    Vec2 worldSize() const { return {size.x / pixelsPerUnit, size.y / pixelsPerUnit}; }
    bool sliced() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
