/*
 * Runs the tween helpers on images, texts, sprites, groups, sliders and rectangles, and checks the
 * values they leave behind. The tests start tweens between frames, step the engine past a known
 * time, then read the component the tween writes to. The last test covers the tie between a tween
 * and its component.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test_util.h"

namespace {
using namespace engine;
using namespace ui_test;

class UiTweensTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay);
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiTweensTest, FadesChangeOnlyAlphaAndEndOnTime) {
    Image* img = MakeImage("Black", canvas->sceneObject(), {10, 10});
    img->color = {0.2f, 0.3f, 0.4f, 0};
    // Linear, so that the halfway value can be computed: after 0.2 of 0.4 s it is (0 + 0.5) / 2 =
    // 0.25. The other fades are checked only at their end.
    FadeTo(*img, 0.5f, 0.4f).SetEase(Ease::Linear);
    auto* rt = MakeRect("Label", canvas->sceneObject(), {10, 10});
    auto* text = rt->sceneObject()->AddComponent<Text>();
    FadeTo(*text, 0, 0.4f);
    auto* sr = Make("Num_1")->AddComponent<SpriteRenderer>();
    FadeTo(*sr, 0.25f, 0.4f);
    auto* group = canvas->sceneObject()->AddComponent<CanvasGroup>();
    FadeTo(*group, 0.1f, 0.4f);
    Step(12);  // made between frames, the tweens count from the next frame: 0.2 s
    EXPECT_NEAR(img->color.a, 0.25f, 1e-4f);
    EXPECT_EQ(img->color.r, 0.2f);
    Step(12);
    // Exact equality: the tween must land on its target, and the fade of the group above must
    // leave the image's own colour alone.
    EXPECT_EQ(img->color, (Color{0.2f, 0.3f, 0.4f, 0.5f}));
    EXPECT_EQ(text->color.a, 0);
    EXPECT_EQ(text->color.r, 0);
    EXPECT_EQ(sr->color.a, 0.25f);
    EXPECT_EQ(group->alpha, 0.1f);
}

TEST_F(UiTweensTest, FillColourSliderAndAnchorMoves) {
    Image* bar = MakeImage("Gauge", canvas->sceneObject(), {10, 10});
    bar->type = ImageType::Filled;
    bar->fillAmount = 0;
    // Two tweens run on one image at once, on different properties, and neither may disturb the
    // other.
    FillAmountTo(*bar, 1, 2);
    ColorTo(*bar, Color{1, 1, 1, 0.6f}, 0.5f);
    auto* s = MakeRect("ImpatientTime", canvas->sceneObject(), {10, 10})->sceneObject()->AddComponent<Slider>();
    ValueTo(*s, 0.5f, 1);
    RectTransform* top = MakeRect("Top", canvas->sceneObject(), {10, 10});
    top->SetAnchoredPosition({500, 1530});
    AnchorMoveYTo(*top, 1000, 0.5f);
    // One frame to start the tweens, then the 2 s of the longest one.
    Step();
    StepSeconds(2);
    EXPECT_EQ(bar->fillAmount, 1);
    EXPECT_EQ(bar->color, (Color{1, 1, 1, 0.6f}));
    EXPECT_EQ(s->value(), 0.5f);
    // x must still be 500, as only y was tweened.
    EXPECT_TRUE(VecNear(top->anchoredPosition(), {500, 1000}, 1e-3f));
}

TEST_F(UiTweensTest, TweensDieWithTheirComponentAndAreFoundByIt) {
    Image* img = MakeImage("Icon", canvas->sceneObject(), {10, 10});
    Tween t = FadeTo(*img, 0, 1);
    EXPECT_TRUE(IsTweening(img));
    EXPECT_EQ(KillTweensOf(img), 1);
    EXPECT_FALSE(t.IsActive());
    Tween u = FadeTo(*img, 0, 1);
    // Three frames into a tween of 1 s, so it can't have ended by itself when its object is
    // destroyed.
    Step(3);
    Destroy(img->sceneObject());
    Step(2);
    EXPECT_FALSE(u.IsActive());
}

}  // namespace
