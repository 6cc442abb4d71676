/*
 * Paints placeholder sprites into RGBA images in memory and checks single pixels, so no window or
 * renderer is needed. MakeSprite builds the input, PaintPlaceholderShape paints it, and At finds
 * the four bytes of a pixel to compare. The table covers which pixels each shape fills, the single
 * tests cover colour, soft edges, outline and alpha, and the last one holds the tiled painter to
 * the result of the pixel-by-pixel one.
 */
#include "engine/sdl/placeholder_art.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SpriteShape;

// Pixels lie row by row from the top, four bytes each: in an image 100 wide, column 50 of row 2
// starts at byte (200 + 50) * 4 = 1000. There is no bounds check, so callers must stay inside the
// image.
const uint8_t* At(const engine::PixelImage& img, int col, int row) {
    return img.rgba.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(col)) * 4;
}

// Sets shape and colour and leaves the rest at the defaults; a test that wants an outline adds it
// afterwards.
engine::Sprite MakeSprite(SpriteShape shape, engine::Color color = engine::Color::White()) {
    engine::Sprite s;
    s.shape = shape;
    s.color = color;
    return s;
}

// Points that must be fully opaque and points that must be fully clear, for one shape in a box of
// the given size.
struct ShapeCase {
    const char* name;
    SpriteShape shape;
    int width, height;
    std::vector<std::pair<int, int>> filled;  // (column, row from the top)
    std::vector<std::pair<int, int>> empty;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Alpha has to be exactly 255 or 0, so the listed points keep clear of the soft edge, where values
// in between are normal.
TEST_P(ShapeTest, FillsItsShapeOnly) {
    const ShapeCase& c = GetParam();
    engine::PixelImage img = engine::PaintPlaceholderShape(MakeSprite(c.shape), c.width, c.height);
    ASSERT_EQ(img.width, c.width);
    ASSERT_EQ(img.height, c.height);
    for (auto [col, row] : c.filled) EXPECT_EQ(At(img, col, row)[3], 255) << "filled at " << col << "," << row;
    for (auto [col, row] : c.empty) EXPECT_EQ(At(img, col, row)[3], 0) << "empty at " << col << "," << row;
}

// A circle keeps its proportions: in a 200 by 100 box it spans columns 50 to 150, so columns 20
// and 180 are empty, while the ellipse fills the box and covers column 10. None still returns an
// image of the asked size, entirely clear.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"rect", SpriteShape::Rect, 100, 60, {{0, 0}, {99, 59}, {50, 30}}, {}},
        ShapeCase{"round_rect", SpriteShape::RoundRect, 100, 100, {{50, 0}, {0, 50}, {50, 50}}, {{0, 0}, {99, 99}}},
        ShapeCase{"circle", SpriteShape::Circle, 100, 100, {{50, 50}, {50, 1}}, {{2, 2}, {97, 97}}},
        ShapeCase{"circle_in_wide_box", SpriteShape::Circle, 200, 100, {{100, 50}}, {{20, 50}, {180, 50}}},
        ShapeCase{"ellipse", SpriteShape::Ellipse, 200, 100, {{100, 50}, {10, 50}, {100, 2}}, {{3, 3}, {196, 96}}},
        ShapeCase{"triangle", SpriteShape::Triangle, 100, 100, {{50, 10}, {50, 95}, {10, 97}}, {{5, 5}, {95, 5}}},
        ShapeCase{"diamond", SpriteShape::Diamond, 100, 100, {{50, 50}, {50, 10}, {10, 50}}, {{5, 5}, {95, 95}}},
        ShapeCase{"star", SpriteShape::Star, 100, 100, {{50, 50}, {50, 8}}, {{5, 5}, {95, 5}, {50, 95}}},
        ShapeCase{"ring", SpriteShape::Ring, 100, 100, {{50, 10}, {10, 50}}, {{50, 50}, {3, 3}}},
        ShapeCase{"none", SpriteShape::None, 40, 40, {}, {{20, 20}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaceholderArt, FillColourIsTheSpriteColour) {
    engine::PixelImage img = engine::PaintPlaceholderShape(MakeSprite(SpriteShape::Circle, {0.2f, 0.4f, 0.6f, 1}), 64, 64);
    const uint8_t* c = At(img, 32, 32);
    // Channels scale by 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153.
    EXPECT_EQ(c[0], 51);
    EXPECT_EQ(c[1], 102);
    EXPECT_EQ(c[2], 153);
    EXPECT_EQ(c[3], 255);
}

TEST(PlaceholderArt, CurvedEdgesAreSoft) {
    engine::PixelImage img = engine::PaintPlaceholderShape(MakeSprite(SpriteShape::Circle), 100, 100);
    int partial = 0;
    // Starts at byte 3 and moves by 4, so it visits the alpha bytes alone. The circle's edge is
    // about 314 pixels long, which makes 50 an undemanding minimum.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4)
        if (img.rgba[i] > 0 && img.rgba[i] < 255) ++partial;
    EXPECT_GT(partial, 50);
}

TEST(PlaceholderArt, OutlineBandFollowsTheEdge) {
    engine::Sprite s = MakeSprite(SpriteShape::Circle, engine::Color::White());
    s.outline = {1, 0, 0, 1};
    engine::PixelImage img = engine::PaintPlaceholderShape(s, 100, 100);
    // Two rows inside the top of the circle, within the band. Green tells the colours apart: 0 in
    // the red outline, 255 in the white fill.
    const uint8_t* edge = At(img, 50, 2);
    EXPECT_EQ(edge[0], 255);
    EXPECT_EQ(edge[1], 0);
    EXPECT_EQ(edge[3], 255);
    const uint8_t* centre = At(img, 50, 50);
    EXPECT_EQ(centre[1], 255);
}

TEST(PlaceholderArt, TranslucentColourKeepsItsAlpha) {
    engine::PixelImage img = engine::PaintPlaceholderShape(MakeSprite(SpriteShape::Rect, {1, 1, 1, 0.5f}), 10, 10);
    // Half of 255 is 127.5, rounded up to 128. Red stays at 255, so the colour is not multiplied
    // by its alpha.
    EXPECT_EQ(At(img, 5, 5)[3], 128);
    EXPECT_EQ(At(img, 5, 5)[0], 255);
}

// Skipping whole tiles inside or outside a shape gives the very pixels of painting each one, for
// every shape, with and without an outline, at sizes that do and do not fill the last tiles.
TEST(PlaceholderArt, TilesPaintExactlyWhatEachPixelWould) {
    const SpriteShape shapes[] = {SpriteShape::Rect,    SpriteShape::RoundRect, SpriteShape::Circle,
                                  SpriteShape::Ellipse, SpriteShape::Triangle,  SpriteShape::Diamond,
                                  SpriteShape::Star,    SpriteShape::Ring,      SpriteShape::None};
    const std::pair<int, int> sizes[] = {{1, 1}, {7, 300}, {64, 64}, {333, 97}, {1080, 90}, {517, 519}};
    for (SpriteShape shape : shapes)
        for (bool outlined : {false, true})
            for (auto [w, h] : sizes) {
                // A translucent fill and an opaque outline differ in alpha as well as colour, so a
                // tile wrongly treated as all fill shows in the bytes.
                engine::Sprite s = MakeSprite(shape, {0.9f, 0.55f, 0.2f, 0.8f});
                if (outlined) s.outline = {0.3f, 0.1f, 0.05f, 1};
                const engine::PixelImage fast = engine::PaintPlaceholderShape(s, w, h);
                const engine::PixelImage each = engine::PaintPlaceholderShapeEachPixel(s, w, h);
                // Stops at the first mismatch among the 108 combinations and names the one that
                // failed.
                ASSERT_EQ(fast.rgba, each.rgba) << "shape " << static_cast<int>(shape) << (outlined ? " outlined " : " ")
                                                << w << "x" << h;
            }
}

}  // namespace
