// A reporting view built on the shared opening and closing animations: its controller hears of
// a finished show or hide only when the animation has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/mvc/mvc_controller.h"
#include "framework/mvc/mvc_message.h"
#include "framework/mvc/mvc_view.h"
#include "framework/mvc/view_animation.h"
#include "support/headless_fixture.h"

namespace {

using Trace = std::vector<std::string>;

class PopView : public bistro::MVCView {
public:
    // Both flags are read when a show or hide starts, so they must be set before it; changing them
    // later does not touch a running animation.
    bool unscaled = false;
    bool slide = false;
    // The closed place is `shown` plus `offset`: 100 and -800 put the panel at y -700.
    engine::Vec2 shown{0, 100};
    engine::Vec2 offset{0, -800};

    // Returns as soon as the animation has started. `done` sends the message at the end, and the
    // controller, not the view, turns it into OnShowedView.
    void ShowView(bistro::MVCOutputData*) override {
        auto done = [this] { DispatchMessage(bistro::MVCMessage::ShowedView); };
        if (slide)
            bistro::ViewAnimation::SlideIn(Panel()->GetComponent<engine::RectTransform>(), shown, offset, Group(),
                                           {done, unscaled});
        else
            bistro::ViewAnimation::PopIn(Panel(), Group(), {done, unscaled});
    }
    void HideView() override {
        auto done = [this] { DispatchMessage(bistro::MVCMessage::HiddenView); };
        if (slide)
            bistro::ViewAnimation::SlideOut(Panel()->GetComponent<engine::RectTransform>(), shown, offset, Group(),
                                            {done, unscaled});
        else
            bistro::ViewAnimation::PopOut(Panel(), Group(), {done, unscaled});
    }
    // Empty because this window has no model, so its controller passes no ordinary message on to
    // the view.
    void HandleMessage(const std::string&, const std::string&, bistro::MVCOutputData*) override {}

    engine::SceneObject* Panel() const { return sceneObject()->Find("Panel"); }
    // The group sits on the view's own object while the movement is applied to the child "Panel",
    // so the fade covers the whole window.
    engine::CanvasGroup* Group() const { return GetComponent<engine::CanvasGroup>(); }
};

class PopController : public bistro::MVCController {
public:
    Trace* trace = nullptr;
    void OnShowedView() override { trace->push_back("showed"); }
    void OnHiddenView() override { trace->push_back("hidden"); }
};

class ViewAnimationTest : public bistro_test::HeadlessFixture {
protected:
    // The controller's link to the view is set before the window wakes, so the way back can be
    // wired then. DispatchMessage needs it to report.
    void SetUp() override {
        HeadlessFixture::SetUp();
        app().resources().Build(
            [&](engine::SceneObject* parent) {
                engine::SceneObject* root = engine::SceneObject::Create("PopWindow", parent);
                root->AddComponent<engine::RectTransform>();
                root->AddComponent<engine::CanvasGroup>();
                engine::SceneObject* panel = engine::SceneObject::Create("Panel", root);
                panel->AddComponent<engine::RectTransform>()->sizeDelta = {600, 400};
                view = root->AddComponent<PopView>();
                controller = root->AddComponent<PopController>();
                controller->trace = &trace;
                controller->view = view;
                return root;
            },
            "PopWindow", nullptr);
    }

    Trace trace;
    PopView* view = nullptr;
    PopController* controller = nullptr;
};

TEST_F(ViewAnimationTest, ShowedIsReportedWhenTheOpeningEnds) {
    controller->ShowView();
    // Checked before any frame has run: the start values are set at once, so the window does not
    // flash up at full size.
    EXPECT_FLOAT_EQ(view->Group()->alpha, 0);
    EXPECT_FLOAT_EQ(view->Panel()->transform().localScale().x, bistro::ViewAnimation::kPopScale);
    // Stops 0.05 s short of the end, where nothing may be reported yet. The next 0.1 s passes the
    // end by about 0.05 s.
    StepSeconds(bistro::ViewAnimation::kOpenSeconds - 0.05f);
    EXPECT_TRUE(trace.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(trace, (Trace{"showed"}));
    EXPECT_FLOAT_EQ(view->Group()->alpha, 1);
    EXPECT_FLOAT_EQ(view->Panel()->transform().localScale().x, 1);
    EXPECT_TRUE(view->Group()->interactable);
}

// The hide comes a few frames into the opening. The wait of one second would be long enough for
// both animations, so a trace of "hidden" alone shows that the opening's callback was dropped.
TEST_F(ViewAnimationTest, HidingDuringTheOpeningStopsItAndReportsOnlyTheHide) {
    controller->ShowView();
    Step(5);
    controller->HideView();
    EXPECT_FALSE(view->Group()->interactable) << "a closing window takes no more taps";
    StepSeconds(1);
    EXPECT_EQ(trace, (Trace{"hidden"}));
    EXPECT_FLOAT_EQ(view->Group()->alpha, 0);
}

TEST_F(ViewAnimationTest, SlidesEndWhereTheyAreTold) {
    view->slide = true;
    auto* rt = view->Panel()->GetComponent<engine::RectTransform>();
    controller->ShowView();
    // The slide starts from its closed place at once: 100 - 800 = -700. Closing ends at the same
    // value.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -700);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 100);
    controller->HideView();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -700);
    EXPECT_EQ(trace, (Trace{"showed", "hidden"}));
}

struct PauseCase {
    const char* name;
    bool unscaled;
    bool reported;
};

class ViewAnimationPauseTest : public ViewAnimationTest, public ::testing::WithParamInterface<PauseCase> {};

// A time scale of 0 stops scaled time while the frames go on. After a second of frames the
// unscaled opening has ended and reported, but the scaled one has not moved on, so its trace stays
// empty.
TEST_P(ViewAnimationPauseTest, OnlyUnscaledAnimationsRunDuringThePause) {
    app().clock().timeScale = 0;
    view->unscaled = GetParam().unscaled;
    controller->ShowView();
    StepSeconds(1);
    EXPECT_EQ(!trace.empty(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Pause, ViewAnimationPauseTest,
                         ::testing::Values(PauseCase{"unscaled", true, true}, PauseCase{"scaled", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
