// The closing panel: it plays its opening; when that ends the level's close-at-end objects go and,
// 0.4 s later, the results window opens; the level then counts as over. The results open once,
// whatever the opening does afterwards.
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/results/dishes_unlock_controller.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/results/game_over_window.h"
#include "support/headless_fixture.h"

namespace {

// Plays the closing panel in a hand-built level and counts frames to learn when the level's
// objects go and when the results open. SetUp instantiates the panel from its template and hands
// it to the hub; a test then calls ShowView and steps. The expected times come from the length of
// the panel's own animation, so they follow it if it changes. Counting the windows under the
// window parent reveals a second opening.
class ClosingPanelTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        root->AddComponent<bistro::GameTimeManager>();
        over = Make("GameOverManager")->AddComponent<bistro::GameOverManager>();
        hub->gameOverManager = over;
        engine::SceneObject* canvas = Make("Canvas");
        hub->canvasTransform = canvas;
        hub->windowTransform = Make("WindowTransform", canvas);
        closeAtEnd = Make("Topbar", canvas);
        hub->closeObjList.emplace_back(closeAtEnd);
        panel = engine::Resources::Current().Instantiate(bistro::DishesUnlockController::Template_Path, canvas);
        // A template that fails to load leaves null here; the assertion after EndBuild reports it,
        // and the test body is then skipped.
        hub->dishesUnlockController = panel ? panel->GetComponent<bistro::DishesUnlockController>() : nullptr;
        app().EndBuild();
        Step();
        ASSERT_NE(hub->dishesUnlockController, nullptr);
    }

    engine::SkeletonGraphic* Opening() {
        engine::SceneObject* background = panel->Find("Content/Background");
        return background ? background->GetComponent<engine::SkeletonGraphic>() : nullptr;
    }

    // Frames the panel's "Start" lasts.
    int OpeningFrames() {
        engine::SkeletonGraphic* skeleton = Opening();
        const engine::SkeletonAnimationData* start =
            skeleton && skeleton->skeletonData() ? skeleton->skeletonData()->FindAnimation("Start") : nullptr;
        // Seconds to frames at 60 a second, rounded to the nearest: 1.51 s is 90.6 frames and
        // gives 91. A missing skeleton or animation gives 0.
        return start ? static_cast<int>(start->duration * 60.0f + 0.5f) : 0;
    }

    // The results windows made under the level's window parent.
    int ResultsWindows() {
        int count = 0;
        engine::SceneObject* parent = hub->windowTransform.get();
        // Looks at direct children only and counts a child once, however many matches lie beneath
        // it.
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->GetComponentInChildren<bistro::GameOverWindow>(true)) ++count;
        return count;
    }

    bistro::EventCenter* hub = nullptr;
    bistro::GameOverManager* over = nullptr;
    engine::SceneObject* closeAtEnd = nullptr;
    engine::SceneObject* panel = nullptr;
};

TEST_F(ClosingPanelTest, TheResultsOpenFourTenthsOfASecondAfterThePanelsOpening) {
    const int opening = OpeningFrames();
    // Also catches the 0 that stands for a missing animation, which would make the timing checks
    // below meaningless.
    ASSERT_GT(opening, 30) << "the panel has an opening of its own to play";
    // A message sent before the panel is shown must not end the level.
    hub->dishesUnlockController->HandleMessage(bistro::DishesUnlockMessage::CacheSatisfaction, "");
    EXPECT_FALSE(hub->IsGameOver());
    hub->dishesUnlockController->ShowView();
    EXPECT_TRUE(panel->Find("Content")->activeSelf());

    // Through the opening the level's objects stay and no results show.
    int ended = -1;
    int results = -1;
    // Stops at the first frame the level counts as over; the 60 spare frames leave ample room for
    // the 24 the delay takes.
    for (int frame = 1; frame <= opening + 60 && results < 0; ++frame) {
        Step();
        if (ended < 0 && !closeAtEnd->activeSelf()) ended = frame;
        if (results < 0 && hub->IsGameOver()) results = frame;
    }
    ASSERT_GE(ended, 0);
    ASSERT_GE(results, 0);
    EXPECT_NEAR(ended, opening, 1) << "the close-at-end objects go when the opening ends";
    // 0.4 s at 60 frames a second is 24 frames, with one frame allowed for rounding.
    EXPECT_NEAR(results - ended, 24, 1) << "the results 0.4 s after the opening";
    ASSERT_NE(over->GetGameOverWindow(), nullptr);
    EXPECT_EQ(over->GetGameOverWindow()->sceneObject()->parent(), hub->windowTransform.get());
    // The panel shows once.
    hub->dishesUnlockController->ShowView();
    // Long enough for a whole second opening and its delay, so a repeated ShowView that took
    // effect would have added a window by now.
    Step(opening + 60);
    EXPECT_EQ(ResultsWindows(), 1);
}

TEST_F(ClosingPanelTest, ALoopingOpeningDoesNotReopenTheResults) {
    engine::SkeletonGraphic* skeleton = Opening();
    ASSERT_NE(skeleton, nullptr);
    // Set before ShowView, so the opening starts as a loop and its completion comes round again
    // and again.
    skeleton->startingLoop = true;
    const int opening = OpeningFrames();
    hub->dishesUnlockController->ShowView();
    int completions = 0;
    skeleton->state().onComplete.Add([&completions](engine::TrackEntry&) { ++completions; });
    // Time for five rounds and a second more; four are required below, which leaves room for
    // rounding. Each round is another chance to open the results again.
    Step(opening * 5 + 60);
    ASSERT_GE(completions, 4) << "the opening loops";
    EXPECT_TRUE(hub->IsGameOver());
    EXPECT_EQ(ResultsWindows(), 1);
}

}  // namespace
