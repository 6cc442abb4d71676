// Paints the stand-in picture of a sprite that has no image file yet: its shape filled with its
// colour, with soft (antialiased) edges and an outline band when the description has one. The
// label is added by the painter, which owns the fonts.
#pragma once

#include "engine/core/backend.h"
#include "engine/core/sprite.h"

namespace engine {

// The shape painted into width x height pixels (RGBA, straight alpha, rows from the top). Tiles
// wholly inside or outside the shape are filled at once where the shape's distance allows it.
PixelImage PaintPlaceholderShape(const Sprite& sprite, int width, int height);
// The same picture computed one pixel at a time: what PaintPlaceholderShape must give exactly.
PixelImage PaintPlaceholderShapeEachPixel(const Sprite& sprite, int width, int height);

// Signed distance in pixels from a point to the shape's edge inside a width x height box
// (negative inside). The point is in pixels with y up from the box's lower-left corner.
float ShapeDistance(SpriteShape shape, float width, float height, float x, float y);

}  // namespace engine
