/*
 * Checks the press feedback of three button components: two tint a group of graphics, and one
 * switches an overlay object on and off. A test builds its small scene under an overlay canvas,
 * steps one frame with the components in place, then holds and lets go of the pointer at one
 * screen point. Press and Release each step a frame after injecting their event, so it has been
 * handled by the time colours or active flags are read.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/common_gray_button.h"
#include "framework/ui/gray_button.h"
#include "framework/ui/gray_button_with_parent.h"
#include "support/headless_fixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;

constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};
// Half of the 1080 x 1920 headless screen. The images are given a size but no position, so they
// have to lie under this point to be hit.
constexpr engine::Vec2 kCentre{540, 960};

class GrayButtonTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        canvas = Make("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    }
    Image* MakeImage(const std::string& name, SceneObject* parent, engine::Vec2 size) {
        SceneObject* o = Make(name, parent);
        o->AddComponent<engine::RectTransform>()->sizeDelta = size;
        return o->AddComponent<Image>();
    }
    void Press() {
        app().InjectInput(engine::InputEvent::Down(kCentre));
        Step();
    }
    void Release() {
        app().InjectInput(engine::InputEvent::Up(kCentre));
        Step();
    }

    SceneObject* canvas = nullptr;
};

TEST_F(GrayButtonTest, GrayButtonTintsItselfAndItsLabelsWhilePressed) {
    Image* button = MakeImage("Button", canvas, {300, 120});
    // Starts half transparent and off white, so that restoring the old colour and resetting to
    // white give different results after the release.
    button->color = {1, 0.5f, 0.5f, 0.5f};
    button->sceneObject()->AddComponent<bistro::GrayButton>();
    SceneObject* label = Make("Label", button->sceneObject());
    auto* skeletonLabel = label->AddComponent<engine::SkeletonGraphic>();
    Step();

    Press();
    EXPECT_EQ(button->color, kGrey);
    EXPECT_EQ(skeletonLabel->color, kGrey);
    Release();
    EXPECT_EQ(button->color, Color::White());  // back to white with alpha 1, not to the old colour
    EXPECT_EQ(skeletonLabel->color, Color::White());
}

TEST_F(GrayButtonTest, GrayButtonWithParentTintsTheParentAndStaysInvisible) {
    Image* card = MakeImage("Card", canvas, {400, 400});
    Image* icon = MakeImage("Icon", card->sceneObject(), {100, 100});
    // Keeps the icon out of hit testing, so the press goes to the hit area and not to a graphic
    // that is only there to be tinted.
    icon->raycastTarget = false;
    Image* hitArea = MakeImage("HitArea", card->sceneObject(), {400, 400});
    hitArea->color = Color::Clear();
    hitArea->sceneObject()->AddComponent<bistro::GrayButtonWithParent>();
    Step();

    Press();
    EXPECT_EQ(card->color, kGrey);
    EXPECT_EQ(icon->color, kGrey);
    EXPECT_EQ(hitArea->color, Color::Clear());
    Release();
    EXPECT_EQ(card->color, Color::White());
    EXPECT_EQ(icon->color, Color::White());
    EXPECT_EQ(hitArea->color, Color::Clear());
}

TEST_F(GrayButtonTest, CommonGrayButtonShowsItsOverlayWhilePressed) {
    Image* dish = MakeImage("Button", canvas, {300, 300});
    Image* black = MakeImage("Black", dish->sceneObject(), {300, 300});
    // Once shown, the overlay covers the button; as a raycast target it could take the release
    // that has to hide it again.
    black->raycastTarget = false;
    black->sceneObject()->SetActive(false);
    dish->sceneObject()->AddComponent<bistro::CommonGrayButton>()->InitData(black->sceneObject());
    Step();

    Press();
    EXPECT_TRUE(black->sceneObject()->activeSelf());
    Release();
    EXPECT_FALSE(black->sceneObject()->activeSelf());
}

TEST_F(GrayButtonTest, CommonGrayButtonWithoutOverlayOnlyTakesThePress) {
    Image* dish = MakeImage("Button", canvas, {300, 300});
    // InitData is not called here, so both pointer events have to be handled with no overlay set.
    dish->sceneObject()->AddComponent<bistro::CommonGrayButton>();
    Step();
    Press();
    Release();
    EXPECT_EQ(dish->color, Color::White());
}

}  // namespace
