// The loading scene (the level loads in the background behind a progress bar that fills one percent
// a frame at most and lets the level in when full) and the busy overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/loading/game_loading_manager.h"
#include "shell/loading/loading.h"
#include "shell/loading/loading_animation_manager.h"
#include "shell/loading/mouse_bar.h"
#include "shell/startup_fixture.h"

namespace {

using bistro::GameLoadingManager;
using bistro::Loading;
using bistro::SceneConstant;
using shell_test::StartupFixture;

// Leaves one named object in the new scene, so that finding LevelRoot proves the level was really
// built and not merely made active.
void BuildTestLevel() { engine::SceneObject::Create("LevelRoot"); }

class LoadingSceneTest : public StartupFixture {
protected:
    // The base set-up comes first because app() is used right after it. The level goes under the
    // same index that the tests later pass to LoadScene.
    void SetUp() override {
        StartupFixture::SetUp();
        app().scenes().RegisterScene(SceneConstant::Scene_Operation, "Operation", BuildTestLevel);
    }
    // Looks the label up afresh on every call, since the loading scene goes away during the tests
    // and a kept pointer would outlive it. Gives null when the label is not found.
    engine::Text* Percent() {
        engine::SceneObject* label = Find("Canvas/MouseBar/Mouse/ProgressTip/Text");
        return label ? label->GetComponent<engine::Text>() : nullptr;
    }
};

// Samples the label after each frame of a whole load, then checks the series: it does not fall,
// grows by one at most and ends at 99.
TEST_F(LoadingSceneTest, TheBarFillsOnePercentAFrameAndTheLevelComesInWhenItIsFull) {
    StartGame();
    Step();
    Core().LoadScene(SceneConstant::Scene_Operation);
    Step();  // the request is carried out at the frame's end
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Loading);
    // The active scene is still the loading one, while GetSceneNum() already names the scene that
    // was asked for.
    EXPECT_EQ(Core().GetSceneNum(), SceneConstant::Scene_Operation);

    std::vector<int> shown;
    int framesInLoading = 0;
    // The cap of 400 frames ends the loop if the level does not come in, so the fault shows in the
    // assertion below instead of as a hanging test.
    while (app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Loading && framesInLoading < 400) {
        Step();
        ++framesInLoading;
        if (engine::Text* label = Percent()) {
            ASSERT_EQ(label->text.back(), '%');
            // stoi stops at the first character that is no digit, so "57%" gives 57.
            shown.push_back(std::stoi(label->text));
        }
    }
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Operation);
    EXPECT_NE(Find("LevelRoot"), nullptr);
    // An empty series would let the loop below pass without checking anything and would make
    // back() undefined.
    ASSERT_FALSE(shown.empty());
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LE(shown[i], 100);
        EXPECT_GE(shown[i] - shown[i - 1], 0);
        EXPECT_LE(shown[i] - shown[i - 1], 1) << "the bar jumped at frame " << i;
    }
    // The label shows up to 99 and is hidden at 100; the level comes in that same frame.
    EXPECT_EQ(shown.back(), 99);
    // From 0 to 100 at one percent a frame takes at least 100 frames; two more are allowed for.
    EXPECT_GE(framesInLoading, 100);
    EXPECT_LE(framesInLoading, 102);
}

// The run is measured from startX, and distanceX is a length, not a position: start plus distance
// gives the x of Aim.
TEST_F(LoadingSceneTest, TheMouseRunsFromItsStartToTheCheeseAndJumpsThere) {
    StartGame();
    Step();
    Core().LoadScene(SceneConstant::Scene_Operation);
    Step();
    bistro::MouseBar* bar = engine::FindFirst<bistro::MouseBar>();
    ASSERT_NE(bar, nullptr);
    engine::SceneObject* mouse = Find("Canvas/MouseBar/Mouse");
    const float aimX = Find("Canvas/MouseBar/Aim")->transform().localPosition().x;
    EXPECT_FLOAT_EQ(bar->startX, mouse->transform().localPosition().x);
    EXPECT_FLOAT_EQ(bar->startX + bar->distanceX, aimX);
    // Fifty frames at one percent each leave the bar about half full, so the mouse must be
    // strictly between its start and the cheese.
    Step(50);
    const float halfway = mouse->transform().localPosition().x;
    EXPECT_GT(halfway, bar->startX);
    EXPECT_LT(halfway, aimX);
    EXPECT_NE(bar->mouseObj->CurrentAnimationName(), "Jump");
    // The argument is a fraction, 1 being a full bar. The end is reached by a direct call because
    // in a normal run the level replaces this scene in the frame the bar fills.
    bar->CheckMouseMove(1);
    EXPECT_FLOAT_EQ(mouse->transform().localPosition().x, aimX);
    EXPECT_EQ(bar->mouseObj->CurrentAnimationName(), "Jump");
}

TEST_F(LoadingSceneTest, TheSleeperWakesAndTheTapHintSpeaksTheLanguage) {
    StartGame();
    // Set before the loading scene is asked for, so the language is already in place when the hint
    // is built.
    Core().curLanguageType = bistro::LanguageType::zh_CN;
    Step();
    Core().LoadScene(SceneConstant::Scene_Operation);
    Step();
    auto* animations = engine::FindFirst<bistro::LoadingAnimationManager>();
    ASSERT_NE(animations, nullptr);
    ASSERT_TRUE(animations->tapTipObj);
    EXPECT_FALSE(animations->tapTipObj->activeSelf()) << "hidden while the level loads";
    EXPECT_EQ(animations->sleepingChiAnimation->CurrentAnimationName(), "Sleep");
    // Called directly, so the change from sleeping to waking is checked without running the load
    // to its end.
    animations->ChangeAnimation();
    EXPECT_EQ(animations->sleepingChiAnimation->CurrentAnimationName(), "Wake1");
    // The skin is chosen by a number held as text: "2" goes with zh_CN here, and the overlay test
    // below finds "3" for zh_TW.
    EXPECT_EQ(animations->tapTipObj->GetComponent<engine::SkeletonGraphic>()->skinName(), "2");
}

TEST_F(LoadingSceneTest, WithoutALevelSceneTheHubFollowsInsteadOfWaitingForEver) {
    RelaunchGame();
    app().scenes().UnregisterScene(SceneConstant::Scene_Operation);  // a build without the level
    StartGame();
    Step();
    Core().LoadScene(SceneConstant::Scene_Operation);
    Step();
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Loading);
    // Ten frames more than the hundred a full bar needs, so the bar has filled and the fallback
    // scene has had time to come in.
    Step(110);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
}

// One step of the bar: current and next are percents from 0 to 100, while load is the loaded
// fraction from 0 to 1.
struct ProgressCase {
    float current;
    float load;
    float next;
};

class NextProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(NextProgressTest, GrowsByOneTowardsTheLoadWhichCountsAsDoneAtNinetyPercent) {
    EXPECT_FLOAT_EQ(GameLoadingManager::NextProgress(GetParam().current, GetParam().load), GetParam().next);
}

// A load of 0.9 lets the bar go on to 100, but 0.8999 holds it at 89. A load of 0.5 moves 10 to
// 11, not straight to 50, and a load of 0.05 leaves 10 where it is, so the bar does not run
// backwards.
INSTANTIATE_TEST_SUITE_P(Cases, NextProgressTest,
                         ::testing::Values(ProgressCase{0, 0.9f, 1}, ProgressCase{99, 0.9f, 100},
                                           ProgressCase{100, 0.9f, 100}, ProgressCase{0, 1.0f, 1},
                                           ProgressCase{10, 0.05f, 10}, ProgressCase{10, 0.5f, 11},
                                           ProgressCase{0, 0, 0}, ProgressCase{88, 0.8999f, 89},
                                           ProgressCase{89, 0.8999f, 89}));

// ---- The busy overlay ----

class BusyOverlayTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        MakeCamera();
        core = Make("GameManager")->AddComponent<bistro::GameManager>();
    }
    // The object's name matters: the scene change test compares the overlay's camera with the
    // object found as "Main Camera".
    engine::Camera* MakeCamera() {
        engine::SceneObject* cam = Make("Main Camera");
        return cam->AddComponent<engine::Camera>();
    }
    bistro::GameManager* core = nullptr;
};

TEST_F(BusyOverlayTest, ShowsAtOnceAndHidesOneSecondAfterItIsAskedTo) {
    Loading* overlay = Loading::GetInstance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsShowing());
    overlay->ShowLoading();
    EXPECT_TRUE(overlay->IsShowing());
    Step();
    overlay->HideLoading();
    // The two steps stand on either side of the one-second mark: still shown at 0.95, gone at
    // 1.05.
    StepSeconds(0.95f);
    EXPECT_TRUE(overlay->IsShowing());
    StepSeconds(0.1f);
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_EQ(Loading::GetInstance(), overlay) << "one overlay for the process";
}

TEST_F(BusyOverlayTest, AShowWithinTheSecondDoesNotCancelThePendingHide) {
    Loading* overlay = Loading::GetInstance();
    overlay->ShowLoading();
    overlay->HideLoading();
    StepSeconds(0.5f);
    overlay->ShowLoading();
    // This is 1.05 seconds after the hide but only 0.55 after the second show, so the overlay
    // being gone means the first timer ran on undisturbed.
    StepSeconds(0.55f);
    EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(BusyOverlayTest, AfterASceneChangeTheOverlayTakesTheNewScenesCamera) {
    Loading* overlay = Loading::GetInstance();
    auto* canvas = overlay->sceneObject()->Find("Canvas")->GetComponent<engine::Canvas>();
    ASSERT_TRUE(canvas->worldCamera);
    app().scenes().LoadScene(SceneConstant::Scene_Pass);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
    EXPECT_FALSE(canvas->worldCamera) << "the old camera went with its scene";
    // This call is what gives the canvas the new camera, so it has to come after the check for the
    // lost one and before the checks below.
    EXPECT_EQ(Loading::GetInstance(), overlay);
    ASSERT_TRUE(canvas->worldCamera);
    EXPECT_EQ(canvas->worldCamera->sceneObject(), Find("Main Camera"));
}

TEST_F(BusyOverlayTest, ItsAnimatedWordIsInTheCurrentLanguage) {
    // Set before the overlay is first asked for, as the word's skin follows the language.
    core->curLanguageType = bistro::LanguageType::zh_TW;
    Loading* overlay = Loading::GetInstance();
    Step();
    engine::SceneObject* word = overlay->loadingWindow->Find("Loading");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetComponent<engine::SkeletonGraphic>()->skinName(), "3");
}

}  // namespace
