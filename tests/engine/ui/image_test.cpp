/*
 * Checks the geometry and colour that an Image hands to the renderer. The first half tests the
 * fill shapes by themselves, as polygons in the unit square, through a table of cases that give
 * the filled area and sample points. The second half puts an image on a 1080 x 1920 overlay
 * canvas, steps a frame and reads the draw command it produced. Images are centred on (540, 960)
 * unless moved, which the expected boxes build on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/canvas.h"
#include "ui_test_util.h"

namespace {
using namespace engine;
using namespace ui_test;

// Shoelace formula. The sign depends on the winding, so the absolute value is taken and polygons
// may run either way. An empty polygon gives 0, as the loop body is not entered.
float PolyArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

// A point is inside a polygon when it lies on the same side of each edge, left or right depending
// on the winding. This holds for convex polygons only, so a fill shape must come as convex pieces.
// The small tolerance counts points on an edge as covered.
bool Covers(const std::vector<std::vector<Vec2>>& polys, Vec2 q) {
    for (const auto& p : polys) {
        bool allLeft = true, allRight = true;
        for (std::size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[i], b = p[(i + 1) % p.size()];
            float c = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
            if (c < -1e-6f) allLeft = false;
            if (c > 1e-6f) allRight = false;
        }
        if (allLeft || allRight) return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    FillMethod method;
    // A plain int, because the origin's meaning depends on the method: Left for Horizontal,
    // BottomLeft for Radial90.
    int origin;
    bool clockwise;
    float amount;
    float area;              // share of the unit square
    std::vector<Vec2> in;    // points that must be filled
    std::vector<Vec2> out;   // points that must not
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

// The areas are added up, so pieces that overlap would make the sum too large. Area alone cannot
// tell left from right; the sample points do that.
TEST_P(FillTest, FilledRegion) {
    const FillCase& c = GetParam();
    auto polys = Image::FillPolygons(c.method, c.origin, c.clockwise, c.amount);
    float area = 0;
    for (const auto& p : polys) area += PolyArea(p);
    EXPECT_NEAR(area, c.area, 1e-4f);
    for (Vec2 p : c.in) EXPECT_TRUE(Covers(polys, p)) << "(" << p.x << ", " << p.y << ") should be filled";
    for (Vec2 p : c.out) EXPECT_FALSE(Covers(polys, p)) << "(" << p.x << ", " << p.y << ") should be empty";
}

// The sample points keep clear of the fill edges, where the tolerance would blur the answer. Three
// quarters clockwise from the bottom passes the lower left, upper left and upper right, leaving
// (0.8, 0.2) empty. The case name becomes part of the test name, so it must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Image, FillTest,
    ::testing::Values(
        FillCase{"HorizontalLeftQuarter", FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, 0.25f, {{0.1f, 0.5f}}, {{0.3f, 0.5f}}},
        FillCase{"HorizontalRight", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, 0.25f, {{0.9f, 0.5f}}, {{0.7f, 0.5f}}},
        FillCase{"VerticalTop", FillMethod::Vertical, FillOrigin::Top, true, 0.4f, 0.4f, {{0.5f, 0.9f}}, {{0.5f, 0.5f}}},
        FillCase{"Nothing", FillMethod::Horizontal, FillOrigin::Left, true, 0, 0, {}, {{0.01f, 0.5f}}},
        FillCase{"Full", FillMethod::Radial360, FillOrigin::Bottom360, true, 1, 1, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}},
        // Half a turn clockwise from the bottom covers the left half.
        FillCase{"Radial360HalfClockwise", FillMethod::Radial360, FillOrigin::Bottom360, true, 0.5f, 0.5f,
                 {{0.2f, 0.5f}, {0.4f, 0.9f}}, {{0.8f, 0.5f}}},
        FillCase{"Radial360HalfCounter", FillMethod::Radial360, FillOrigin::Bottom360, false, 0.5f, 0.5f,
                 {{0.8f, 0.5f}}, {{0.2f, 0.5f}}},
        // A quarter turn clockwise from the top covers the upper right quarter.
        FillCase{"Radial360QuarterTop", FillMethod::Radial360, FillOrigin::Top360, true, 0.25f, 0.25f,
                 {{0.8f, 0.8f}}, {{0.2f, 0.8f}, {0.8f, 0.2f}}},
        FillCase{"Radial360ThreeQuarters", FillMethod::Radial360, FillOrigin::Bottom360, true, 0.75f, 0.75f,
                 {{0.2f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}, {{0.8f, 0.2f}}},
        // Radial 90 from the lower left corner: half the sweep is the triangle under or over the diagonal.
        FillCase{"Radial90HalfClockwise", FillMethod::Radial90, FillOrigin::BottomLeft, true, 0.5f, 0.5f,
                 {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        FillCase{"Radial90HalfCounter", FillMethod::Radial90, FillOrigin::BottomLeft, false, 0.5f, 0.5f,
                 {{0.8f, 0.2f}}, {{0.2f, 0.8f}}},
        FillCase{"Radial180HalfFromBottom", FillMethod::Radial180, FillOrigin::Bottom180, true, 0.5f, 0.5f,
                 {{0.2f, 0.5f}}, {{0.8f, 0.5f}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

class ImageDrawTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay);
    }
    // Steps a frame and returns its single draw command. The size check does not stop the test, so
    // at() is used: it throws on an empty list instead of reading past the end. The reference
    // points into the last draw list, so read it before the next frame.
    const DrawCommand& Only() {
        Step();
        const auto& cmds = app().lastDrawList().commands;
        EXPECT_EQ(cmds.size(), 1u);
        return cmds.at(0);
    }
    Canvas* canvas = nullptr;
};

// The bar starts at 540 - 200 = 340 and keeps that left edge while it shrinks: at 0.1 it is 40
// wide with an area of 1600.
TEST_F(ImageDrawTest, FilledBarShrinksInScreenPixels) {
    Image* img = MakeImage("Bar", canvas->sceneObject(), {400, 40});
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Horizontal;
    img->fillOrigin = FillOrigin::Left;
    for (float amount : {1.0f, 0.5f, 0.1f}) {
        img->fillAmount = amount;
        const DrawCommand& cmd = Only();
        EXPECT_NEAR(Area(cmd), 400 * 40 * amount, 0.5f) << amount;
        EXPECT_EQ(Box(cmd).x, 340);
        EXPECT_NEAR(Box(cmd).width, 400 * amount, 1e-3f);
    }
    // Nothing filled means no draw command at all, unlike an image with zero alpha.
    img->fillAmount = 0;
    Step();
    EXPECT_TRUE(app().lastDrawList().commands.empty());
}

TEST_F(ImageDrawTest, SlicedKeepsBordersAndShrinksThemWhenTooWide) {
    Image* img = MakeImage("Panel", canvas->sceneObject(), {300, 100});
    img->sprite = MakeSprite("Frame", {60, 60}, 20);
    img->type = ImageType::Sliced;
    const DrawCommand& cmd = Only();
    // Nine pieces, each two triangles of three vertices.
    ASSERT_EQ(cmd.vertices.size(), 9u * 6u);
    EXPECT_NEAR(Area(cmd), 300 * 100, 0.5f);
    // The lower-left piece is the 20 x 20 corner of the sprite.
    EXPECT_EQ(Box(cmd, 0, 6), (Rect{390, 910, 20, 20}));
    EXPECT_NEAR(cmd.vertices[2].uv.x, 1.0f / 3, 1e-5f);
    // Two borders of 20 do not fit into a width of 20, so both are scaled down to 10.
    img->sceneObject()->GetComponent<RectTransform>()->sizeDelta = {20, 100};
    const DrawCommand& narrow = Only();
    EXPECT_EQ(Box(narrow, 0, 6).width, 10);
    img->fillCenter = false;
    img->sceneObject()->GetComponent<RectTransform>()->sizeDelta = {300, 100};
    EXPECT_EQ(Only().vertices.size(), 8u * 6u);
}

// The 50 x 50 sprite grows to 100 x 100, the largest square in 200 x 100. The pivot decides where
// the spare width goes: centred it starts at 490, with a left pivot at the rectangle's own edge,
// 440.
TEST_F(ImageDrawTest, PreserveAspectFitsTheSpriteByPivot) {
    Image* img = MakeImage("Icon", canvas->sceneObject(), {200, 100});
    img->sprite = MakeSprite("Sq", {50, 50});
    img->preserveAspect = true;
    EXPECT_EQ(Box(Only()), (Rect{490, 910, 100, 100}));
    img->sceneObject()->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    img->sceneObject()->transform().SetLocalPosition({-100, 0, 0});
    EXPECT_EQ(Box(Only()), (Rect{440, 910, 100, 100}));
}

TEST_F(ImageDrawTest, NativeSizeLooksAndInvisibleImagesStillDraw) {
    Image* img = MakeImage("Icon", canvas->sceneObject(), {10, 10});
    auto sprite = MakeSprite("Big", {128, 64});
    sprite->pixelsPerUnit = 200;  // half as many canvas units per pixel as the canvas's 100
    img->sprite = sprite;
    // 128 x 64 pixels at 200 per unit, on a canvas with 100, gives 64 x 32.
    img->SetNativeSize();
    EXPECT_EQ(img->sceneObject()->GetComponent<RectTransform>()->size(), (Vec2{64, 32}));
    img->color = {1, 0.5f, 1, 0.5f};
    img->look = MaterialLook::Silhouette;
    // The silhouette turns the colour black but keeps the image's alpha of 0.5.
    const DrawCommand& cmd = Only();
    EXPECT_EQ(cmd.color, (Color{0, 0, 0, 0.5f}));
    // A placeholder is recoloured for the look, so the backend paints it flat black.
    ASSERT_TRUE(cmd.sprite);
    EXPECT_EQ(cmd.sprite->name, "Big");
    EXPECT_EQ(cmd.sprite->color, (Color{0, 0, 0, 1}));
    img->look = MaterialLook::Normal;
    img->color = {1, 1, 1, 0};
    // With the normal look the command carries the very sprite that was set, not a recoloured one,
    // and zero alpha still draws.
    const DrawCommand& plain = Only();
    EXPECT_EQ(plain.color.a, 0);
    EXPECT_EQ(plain.sprite, sprite);
    // A material's look and alpha apply on top of the image's own.
    img->color = {1, 1, 1, 1};
    img->material = Material::Make("FillMaterial", MaterialLook::Silhouette, 0.5f);
    const DrawCommand& mat = Only();
    EXPECT_EQ(mat.color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(mat.sprite->color, (Color{0, 0, 0, 1}));
}

// A quarter turn about the centre swaps the sides, so 100 x 20 becomes 20 x 100 with its corner at
// (530, 910).
TEST_F(ImageDrawTest, RotatedImageEmitsRotatedCorners) {
    Image* img = MakeImage("R", canvas->sceneObject(), {100, 20});
    img->sceneObject()->transform().SetLocalRotation(90);
    EXPECT_TRUE(RectNear(Box(Only()), {530, 910, 20, 100}));
}

}  // namespace
