/*
 * Checks where a canvas and its children end up in the world and on a 1080 x 1920 screen, with and
 * without a camera. The tests build a small scene, call Step() where a frame has to lay the canvas
 * out, then compare positions and sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_query.h"
#include "ui_test_util.h"

namespace {
using namespace engine;
using namespace ui_test;

using CanvasTest = bistro_test::HeadlessFixture;

TEST_F(CanvasTest, CameraCanvasSharesTheWorldWithTheScene) {
    Camera* cam = MakeCamera();
    cam->sceneObject()->transform().SetLocalPosition({2, 1, -10});
    Canvas* c = MakeCanvas("Level", RenderMode::ScreenSpaceCamera);
    RectTransform* rt = MakeRect("Hit", c->sceneObject(), {100, 100}, {300, -200});
    Step();
    // The canvas centres itself on the camera and sits 100 units in front of it: -10 + 100 = 90.
    Vec3 root = c->transform().position();
    EXPECT_NEAR(root.x, 2, 1e-5f);
    EXPECT_NEAR(root.y, 1, 1e-5f);
    EXPECT_NEAR(root.z, 90, 1e-5f);
    EXPECT_EQ(c->rectTransform()->size(), (Vec2{1080, 1920}));
    // 1080 x 1920 reference units fill a view 19.2 units high: one unit is 0.01 world units.
    Vec3 w = rt->transform().position();
    EXPECT_NEAR(w.x, 5, 1e-4f);
    EXPECT_NEAR(w.y, -1, 1e-4f);
    EXPECT_TRUE(VecNear(*ui::ScreenPositionOf(rt->sceneObject()), {840, 760}));
    // A camera zoomed out on a tall screen scales the canvas with it.
    cam->orthographicSize = 34;
    Step();
    // The orthographic size is half the view height, so 68 world units now span 1920 canvas units.
    // View and canvas grow together, which is why the child keeps its pixel.
    EXPECT_NEAR(c->transform().localScale().x, 68.0f / 1920, 1e-6f);
    EXPECT_TRUE(VecNear(*ui::ScreenPositionOf(rt->sceneObject()), {840, 760}));
    // An object placed at a world position under the canvas shows where a world object there would.
    auto* marker = MakeRect("Marker", c->sceneObject(), {10, 10})->sceneObject();
    marker->transform().SetPosition({2, 1, 0});
    EXPECT_TRUE(VecNear(*ui::ScreenPositionOf(marker), cam->WorldToScreenPoint({2, 1, 0})));
}

TEST_F(CanvasTest, CameraCanvasWithoutAnyCameraActsAsAnOverlay) {
    Canvas* c = MakeCanvas("Lonely", RenderMode::ScreenSpaceCamera);
    RectTransform* rt = MakeRect("A", c->sceneObject(), {10, 10}, {100, 0});
    // No Step() has run yet, so the fallback must show as soon as the mode is asked for.
    EXPECT_EQ(c->effectiveMode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(VecNear(*ui::ScreenPositionOf(rt->sceneObject()), {640, 960}));
    EXPECT_TRUE(c->renderSortKey().overlay);
}

TEST_F(CanvasTest, ScalerMatchesWidthOrHeight) {
    Canvas* c = MakeCanvas("Menu", RenderMode::ScreenSpaceOverlay);
    auto* s = c->sceneObject()->AddComponent<CanvasScaler>();
    s->referenceResolution = {720, 1440};
    s->matchWidthOrHeight = 0;
    Step();
    // 1080 / 720 = 1.5, which leaves 1920 / 1.5 = 1280 units of height.
    EXPECT_FLOAT_EQ(c->scaleFactor(), 1.5f);
    EXPECT_EQ(c->rectTransform()->size(), (Vec2{720, 1280}));
    s->matchWidthOrHeight = 1;
    Step();
    EXPECT_NEAR(c->scaleFactor(), 1920.0f / 1440, 1e-5f);
    s->matchWidthOrHeight = 0.5f;
    // Halfway means the geometric mean of 1.5 and 1.333, about 1.414; the arithmetic mean, 1.417,
    // would miss the tolerance.
    EXPECT_NEAR(c->scaleFactor(), std::sqrt(1.5f * 1920.0f / 1440), 1e-5f);
    // A stretched child fills the canvas on screen whatever the factor.
    RectTransform* full = MakeRect("Full", c->sceneObject(), {0, 0});
    full->Stretch();
    Step();
    Vec3 corners[4];
    full->GetWorldCorners(corners);
    EXPECT_TRUE(VecNear(corners[0].xy(), {0, 0}, 0.05f));
    EXPECT_TRUE(VecNear(corners[2].xy(), {1080, 1920}, 0.05f));
}

TEST_F(CanvasTest, RectContainsScreenPointThroughACamera) {
    Camera* cam = MakeCamera();
    auto* o = Make("Remembered");
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = {2, 1};
    o->transform().SetLocalPosition({1, 0, 0});
    // The turned 2 x 1 rect covers x 0.5 to 1.5 and y -1 to 1. Without the turn both camera
    // results below would be reversed.
    o->transform().SetLocalRotation(90);
    EXPECT_TRUE(ui::RectContainsScreenPoint(*rt, {640, 1040}, cam));   // world (1, 0.8)
    EXPECT_FALSE(ui::RectContainsScreenPoint(*rt, {720, 960}, cam));   // world (1.8, 0)
    // With no camera the point is compared with the rect in world coordinates as it stands.
    EXPECT_TRUE(ui::RectContainsScreenPoint(*rt, {1.0f, 0.8f}, nullptr));
}

}  // namespace
