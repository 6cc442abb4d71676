/*
 * Plays pointer input to buttons, toggles and sliders and checks their state, callbacks and
 * graphics. The fixture puts up one overlay canvas on which each test hangs its controls, so a
 * control's offset from the centre plus (540, 960) is the pixel to touch. Listeners write to local
 * counters and vectors, which the assertions read after the input has been played.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_test_util.h"

namespace {
using namespace engine;
using namespace ui_test;

class ControlsTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay);
    }
    Canvas* canvas = nullptr;
    static constexpr Vec2 kCentre{540, 960};
};

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractable) {
    Image* img = MakeImage("Start", canvas->sceneObject(), {200, 100});
    auto* b = img->sceneObject()->AddComponent<Button>();
    int clicks = 0;
    int token = b->onClick.AddListener([&] { ++clicks; });
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    b->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    b->interactable = true;
    auto* group = canvas->sceneObject()->AddComponent<CanvasGroup>();
    // The group blocks the button although the button's own flag is true again.
    group->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // Switched back on first, so that the last tap can go uncounted only because the listener is
    // gone.
    group->interactable = true;
    b->onClick.RemoveListener(token);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ButtonTintsItsGraphicWithoutTouchingItsColour) {
    Image* img = MakeImage("Start", canvas->sceneObject(), {200, 100});
    img->color = {1, 0, 0, 1};
    auto* b = img->sceneObject()->AddComponent<Button>();
    // With no fade the full tint is in place after the step that changes the state, so exact
    // colours can be compared.
    b->colors.fadeDuration = 0;
    Step();
    app().InjectInput(InputEvent::Down(kCentre));
    Step();
    EXPECT_EQ(b->currentState(), SelectionState::Pressed);
    EXPECT_EQ(img->tint, b->colors.pressedColor);
    EXPECT_EQ(img->color, (Color{1, 0, 0, 1}));
    Step();
    // The image's own red is 1, so the drawn red equals the tint's red.
    EXPECT_FLOAT_EQ(app().lastDrawList().commands.at(0).color.r, b->colors.pressedColor.r);
    app().InjectInput(InputEvent::Up(kCentre));
    Step();
    // The pointer is released but still over the image. Moving it to (10, 10) leaves the box, x
    // 440 to 640 and y 910 to 1010, and brings back the normal tint.
    EXPECT_EQ(b->currentState(), SelectionState::Highlighted);
    app().InjectInput(InputEvent::Move({10, 10}));
    Step();
    EXPECT_EQ(img->tint, b->colors.normalColor);
    b->interactable = false;
    Step();
    EXPECT_EQ(img->tint, b->colors.disabledColor);
}

TEST_F(ControlsTest, ButtonTintFadesOverItsDuration) {
    Image* img = MakeImage("Start", canvas->sceneObject(), {200, 100});
    auto* b = img->sceneObject()->AddComponent<Button>();
    b->colors.fadeDuration = 0.1f;
    Step();
    b->interactable = false;
    Step(3);  // the fade starts in the first frame's update, then runs 2 frames of 1/60 s
    EXPECT_LT(img->tint.a, 1);
    EXPECT_GT(img->tint.a, b->colors.disabledColor.a);
    // 0.2 s is twice the fade, so the tint has to have reached its target exactly.
    StepSeconds(0.2f);
    EXPECT_EQ(img->tint, b->colors.disabledColor);
}

TEST_F(ControlsTest, TogglesInAGroupLeaveOneOn) {
    auto* groupObj = MakeRect("Tabs", canvas->sceneObject(), {600, 100})->sceneObject();
    auto* group = groupObj->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes;
    for (int i = 0; i < 3; ++i) {
        Image* img = MakeImage("Tab_" + std::to_string(i), groupObj, {100, 100}, {-200.0f + 200 * i, 0});
        auto* t = img->sceneObject()->AddComponent<Toggle>();
        Image* check = MakeImage("Check", img->sceneObject(), {20, 20});
        // The check mark lies on top of the tab and must not take the pointer meant for it.
        check->raycastTarget = false;
        t->graphic = check;
        t->SetGroup(group);
        // Records the tab number from 1, negative for off, because an index of 0 could not carry a
        // sign.
        t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(on ? i + 1 : -(i + 1)); });
        toggles.push_back(t);
    }
    Step();  // the group turns its first toggle on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    EXPECT_FALSE(toggles[1]->graphic->enabled());
    changes.clear();
    // The tabs are centred at x 340, 540 and 740, so this hits the third.
    Tap({740, 960});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The old tab reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<int>{-1, 3}));
    Tap({740, 960});  // the one that is on cannot be switched off
    EXPECT_TRUE(toggles[2]->isOn());
    group->allowSwitchOff = true;
    Tap({740, 960});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(toggles[2]->graphic->enabled());
}

TEST_F(ControlsTest, SliderShowsItsValueAndFollowsThePointer) {
    Image* bg = MakeImage("ImpatientTime", canvas->sceneObject(), {400, 40});
    auto* s = bg->sceneObject()->AddComponent<Slider>();
    RectTransform* area = MakeRect("Fill Area", bg->sceneObject(), {400, 40});
    Image* fill = MakeImage("Fill", area->sceneObject(), {0, 0});
    fill->sceneObject()->GetComponent<RectTransform>()->Stretch();
    s->fillRect = fill->sceneObject()->GetComponent<RectTransform>();
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    s->SetValue(0.25f);
    Step();
    // The fill spans the first quarter of its area.
    Vec3 c[4];
    s->fillRect->GetWorldCorners(c);
    // The area runs from 340 to 740, so a quarter of its 400 ends at 440.
    EXPECT_NEAR(c[0].x, 340, 0.01f);
    EXPECT_NEAR(c[2].x, 440, 0.01f);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    s->SetValue(0.5f);
    // A Filled image shows the value through its fill amount, here without waiting for a Step().
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    Drag({440, 960}, {640, 960}, 2);
    // (640 - 340) / 400 = 0.75.
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
    s->wholeNumbers = true;
    s->maxValue = 10;
    s->SetValue(3.4f);
    EXPECT_EQ(s->value(), 3);
    // Three SetValue calls and the drag give at least four entries; the drag may report more than
    // one.
    EXPECT_GE(values.size(), 4u);
    EXPECT_FLOAT_EQ(values.front(), 0.25f);
}

}  // namespace
