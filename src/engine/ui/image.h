// A sprite drawn in a UI rectangle: stretched, nine-sliced, or partly filled (bars, radial timers).
#pragma once

#include "engine/core/sprite.h"
#include "engine/resources/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

// Tiled images are drawn stretched, as simple ones.
enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins; which names apply depends on the fill method.
namespace FillOrigin {
inline constexpr int Left = 0, Right = 1;                                         // horizontal
inline constexpr int Bottom = 0, Top = 1;                                         // vertical
inline constexpr int BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3;  // radial 90
inline constexpr int Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3;        // radial 180
inline constexpr int Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3;        // radial 360
}  // namespace FillOrigin

// The picture is painted in the graphic's look, or its material's when that has one; a material's
// alpha multiplies in (fade materials).
class Image : public Graphic, public ILayoutElement {
public:
    SpritePtr sprite;  // null draws a flat colour
    MaterialPtr material;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;  // sliced: draw the middle piece
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    float pixelsPerUnitMultiplier = 1;  // sliced: larger makes borders thinner

    // The sprite's size in canvas units.
    Vec2 NativeSize() const;
    // Makes the rectangle the sprite's native size (anchors closed onto anchorMin).
    void SetNativeSize();

    void EmitGraphic(DrawList& out, const RenderContext& ctx, float alpha) override;
    LayoutSizes GetLayoutSizes(int axis) const override;

    // The filled part of the unit square as convex polygons (normalised positions, which are also
    // the sprite's uv); empty when nothing is filled.
    static std::vector<std::vector<Vec2>> FillPolygons(FillMethod method, int origin, bool clockwise, float amount);

private:
    float CanvasUnitsPerPixel() const;
    SpriteLookCache lookCache_;
    Rect DrawRect(const Rect& r) const;  // preserveAspect applied
};

}  // namespace engine
