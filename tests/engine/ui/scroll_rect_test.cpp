/*
 * Drives a vertical scroll view by injected touches and by code, and checks where its content
 * comes to rest. Each test starts from the same masked 400 x 400 viewport at the screen centre
 * with 1000 high content, and reads the result through the content's top edge. Input is injected
 * first and takes effect in the following Step, so the two alternate.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_query.h"
#include "ui_test_util.h"

namespace {
using namespace engine;
using namespace ui_test;

class ScrollRectTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Canvas* canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay);
        Image* bg = MakeImage("Scroll", canvas->sceneObject(), {400, 400});
        bg->sceneObject()->AddComponent<RectMask2D>();
        scroll = bg->sceneObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // The top edge starts at the viewport's own, 400 / 2 = 200. The content is 1000 - 400 =
        // 600 higher than the viewport, so the top may travel from 200 (normalized 1) to 800
        // (normalized 0).
        content = MakeRect("Content", bg->sceneObject(), {400, 1000}, {0, 200});
        // With the pivot on the top edge, the local y is the height of that edge, which Top()
        // relies on.
        content->pivot = {0.5f, 1};
        scroll->content = content;
        Step();
    }
    float Top() const { return content->transform().localPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    static constexpr Vec2 kCentre{540, 960};
};

TEST_F(ScrollRectTest, DragFollowsTheFingerThenGlidesAndSettlesAtTheEnd) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);
    app().InjectInput(InputEvent::Down(kCentre));
    Step();
    for (int i = 1; i <= 6; ++i) {
        app().InjectInput(InputEvent::Move({540, 960 + 50.0f * i}));
        Step();
        EXPECT_NEAR(Top(), 200 + 50.0f * i, 0.01f) << i;
    }
    // The finger moved 50 pixels a frame, about 3000 a second at 60 frames a second, so the bound
    // leaves room for smoothing.
    EXPECT_GT(scroll->velocity().y, 1000);
    app().InjectInput(InputEvent::Up({540, 1260}));
    Step();
    float afterRelease = Top();
    Step(5);
    EXPECT_GT(Top(), afterRelease);  // inertia carries it on
    StepSeconds(4);
    // It overshot the bottom end and sprang back to exactly the end.
    EXPECT_NEAR(Top(), 800, 0.01f);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
    EXPECT_EQ(content->transform().localPosition().x, 0);  // horizontal scrolling is off
}

TEST_F(ScrollRectTest, ElasticPullPastTheEdgeGivesLessAndSpringsBack) {
    // The finger goes 200 down from the resting position. Content that followed it fully would
    // have its top at 200 - 200 = 0.
    Drag(kCentre, {540, 760}, 4);
    // The release frame already springs back a little; the pull was rubbery.
    EXPECT_LT(Top(), 200);
    EXPECT_GT(Top(), 100);
    StepSeconds(2);
    EXPECT_NEAR(Top(), 200, 0.01f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdge) {
    scroll->movementType = MovementType::Clamped;
    app().InjectInput(InputEvent::Down(kCentre));
    Step();
    // This asks for 200 - 260 = -60 and is held at 200; the next move asks for 200 + 740 = 940 and
    // is held at 800.
    app().InjectInput(InputEvent::Move({540, 700}));
    Step();
    EXPECT_NEAR(Top(), 200, 0.01f);
    app().InjectInput(InputEvent::Move({540, 1700}));
    Step();
    EXPECT_NEAR(Top(), 800, 0.01f);
    app().InjectInput(InputEvent::Up({540, 1700}));
    Step();
    StepSeconds(1);
    EXPECT_NEAR(Top(), 800, 0.01f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndReportsChanges) {
    std::vector<float> seen;
    scroll->onValueChanged.AddListener([&](Vec2 p) { seen.push_back(p.y); });
    // The content moves within the call, with no Step: 200 + (1 - 0.5) * 600 = 500.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Top(), 500, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
    Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-4f);
    Step();
    EXPECT_EQ(seen.size(), 1u);  // nothing moved
    // Content set by code far past the end is pulled back by the spring.
    content->transform().SetLocalPosition({0, 2000, 0});
    StepSeconds(2);
    EXPECT_NEAR(Top(), 800, 0.01f);
}

TEST_F(ScrollRectTest, StopMovementHaltsAGlide) {
    // The drag ends near 400, well inside the range, so no spring acts and only inertia is there
    // to be stopped.
    Drag(kCentre, {540, 1160}, 4);
    Step();
    ASSERT_GT(scroll->velocity().y, 0);
    scroll->StopMovement();
    float here = Top();
    Step(10);
    EXPECT_NEAR(Top(), here, 0.01f);
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsAndDoesNotClick) {
    Image* cell = MakeImage("Cell", content->sceneObject(), {300, 100}, {0, -100});
    int clicks = 0;
    cell->sceneObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // The cell lies 100 below the content's top, at 200 - 100 = 100 above the screen centre.
    Vec2 onCell{540, 960 + 100};
    Drag(onCell, {540, 1160}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Top(), 250);
    // The glide has to lift the cell's centre past the viewport's top edge, which means a Top()
    // above 300.
    StepSeconds(3);
    // Scrolled out of the viewport, it cannot be tapped; back in view, it can.
    auto p = ui::ScreenPositionOf(cell->sceneObject());
    ASSERT_TRUE(p);
    Tap(*p);
    EXPECT_EQ(clicks, 0);
    scroll->SetVerticalNormalizedPosition(1);
    // The position is asked for again because the content has moved since the first tap.
    p = ui::ScreenPositionOf(cell->sceneObject());
    Tap(*p);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
