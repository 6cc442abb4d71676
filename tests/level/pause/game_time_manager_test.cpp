// Pause and game time on a small level hub: what the player's pause and the pop-up pause hold, what
// keeps moving, the self-ending timed pause, and pauses that overlap.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/pause/game_time_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::EventCenter;
using bistro::GameChefManager;
using bistro::GameTimeManager;
using engine::SceneObject;

// The hub and the time manager share one scene object, and one animation stands for each of the
// three ignore lists, so a test can read from pauseProof which lists a pause has touched.
class PauseTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        app().BeginBuild();
        SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<EventCenter>();
        time = root->AddComponent<GameTimeManager>();
        chefs = Make("GameChefManager")->AddComponent<GameChefManager>();
        // The chef manager lives on an object of its own. The hub's reference to it is set before
        // EndBuild, so the wiring is complete before the first frame runs.
        hub->gameChefManager = chefs;
        floorAnim = Animated("SceneEffect");
        feverAnim = Animated("ChefDish");
        chefAnim = Animated("ChefButton");
        app().EndBuild();
        Step();
        hub->AddIgnoreTimeObj(EventCenter::Default_Type, floorAnim->sceneObject());
        hub->AddIgnoreTimeObj(EventCenter::Fever_Type, feverAnim->sceneObject());
        hub->AddIgnoreTimeObj(EventCenter::Chef_Type, chefAnim->sceneObject());
    }

    engine::SkeletonAnimation* Animated(const std::string& name) {
        return Make(name)->AddComponent<engine::SkeletonAnimation>();
    }

    // Reads the engine's time scale and not the manager's IsPause(), so the tests can check that
    // the two agree.
    bool Paused() const { return engine::Time::timeScale() == 0.0f; }

    // A one-second timer on game time and one on real time, started now.
    void StartProbes() {
        gameTimerDone = false;
        realTimerDone = false;
        // Both timers last 60 frames of 1/60 s when their clock runs, which is why the tests step
        // 61 frames to see one finish.
        engine::Timer(hub->sceneObject(), 1.0f).OnComplete([this] { gameTimerDone = true; });
        engine::Timer(hub->sceneObject(), 1.0f).SetUpdate(true).OnComplete([this] { realTimerDone = true; });
    }

    EventCenter* hub = nullptr;
    GameTimeManager* time = nullptr;
    GameChefManager* chefs = nullptr;
    engine::SkeletonAnimation* floorAnim = nullptr;
    engine::SkeletonAnimation* feverAnim = nullptr;
    engine::SkeletonAnimation* chefAnim = nullptr;
    bool gameTimerDone = false;
    bool realTimerDone = false;
};

TEST_F(PauseTest, AddingToAListMakesTheAnimationIgnoreThePauseAtOnce) {
    EXPECT_TRUE(floorAnim->pauseProof);
    EXPECT_TRUE(feverAnim->pauseProof);
    EXPECT_TRUE(chefAnim->pauseProof);
    hub->RemoveTimeObj(EventCenter::Fever_Type, feverAnim->sceneObject());
    EXPECT_FALSE(feverAnim->pauseProof);
    // Off the list, the bulk switch no longer reaches it.
    hub->GamePauseAffectAnimation(EventCenter::Fever_Type, false);
    // Passing false means that a pause does not affect the list, which turns pauseProof on for its
    // members. The removed animation must therefore still read false here.
    EXPECT_FALSE(feverAnim->pauseProof);
}

TEST_F(PauseTest, PlayerPauseHoldsGameTimeChefsCoinsAndFeverListButNotTheFloorList) {
    StartProbes();
    time->PauseGame();
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(time->IsPause());
    EXPECT_TRUE(chefs->chefsPaused);
    EXPECT_FALSE(feverAnim->pauseProof) << "kind 2 obeys the player's pause";
    EXPECT_FALSE(chefAnim->pauseProof) << "kind 3 obeys the player's pause";
    EXPECT_TRUE(floorAnim->pauseProof) << "the floor list keeps moving";

    // Two seconds of real time, twice the length of either probe, so a game timer that still ran
    // would have finished.
    Step(120);
    EXPECT_FALSE(gameTimerDone) << "game time stands still in pause";
    EXPECT_TRUE(realTimerDone) << "what runs on real time keeps moving";

    time->ResumeGame();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(time->IsPause());
    EXPECT_FALSE(chefs->chefsPaused);
    EXPECT_TRUE(floorAnim->pauseProof);
    EXPECT_TRUE(feverAnim->pauseProof);
    EXPECT_TRUE(chefAnim->pauseProof);
    // The pause began before any frame had passed, so the game timer still has its whole second to
    // run.
    Step(61);
    EXPECT_TRUE(gameTimerDone);
}

// The hub's own pause differs from the player's in the fever list: the player's turns pauseProof
// off there, this one leaves it on. The chef list is held by both.
TEST_F(PauseTest, PopUpPauseHoldsChefsButLeavesTheFeverList) {
    hub->PauseGame();
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(chefAnim->pauseProof);
    EXPECT_TRUE(feverAnim->pauseProof);
    hub->ResumeGame();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(chefAnim->pauseProof);
}

TEST_F(PauseTest, TimedPauseEndsByItselfAfterItsLengthInPauseProofSteps) {
    engine::Time::SetFixedDeltaTime(0.02f);
    // Given a length, the pause counts it down itself. Called without one, as in PlainPause below,
    // it stays until ResumeTimeScale.
    time->PauseTimeScale(3.0f);
    EXPECT_TRUE(Paused());
    int frames = 0;
    // The limit of 400 frames ends the loop if the pause never does; the check after it then
    // fails.
    while (Paused() && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(Paused());
    // One pause-proof step of 0.02 s per frame: about 150 frames, whatever the time scale.
    EXPECT_GE(frames, 149);
    // 3.0 / 0.02 = 150 steps; the margin allows for rounding in the sum and for the frame on which
    // the count starts or ends. At 60 frames a second that is about 2.5 s of real time, so the
    // length is counted in steps and not by the wall clock.
    EXPECT_LE(frames, 152);
}

// Two holders of the pause in turn; the game must run again only when both have let go.
struct OverlapCase {
    // Becomes the last part of the test's name, so it must be unique and made only of characters
    // gtest accepts there, which rules out spaces and dashes.
    std::string name;
    std::function<void(EventCenter&, GameTimeManager&)> first;
    std::function<void(EventCenter&, GameTimeManager&)> second;
    // Names the order of letting go, not the holder: in PopUpThenPlayerPlayerClosesFirst the pause
    // taken second is the one released here.
    std::function<void(EventCenter&, GameTimeManager&)> releaseFirst;
    std::function<void(EventCenter&, GameTimeManager&)> releaseSecond;
};

// These wrappers give the hub's and the manager's calls one common signature, so that a case can
// hold any of them.
void PlayerPause(EventCenter&, GameTimeManager& t) { t.PauseGame(); }
void PlayerResume(EventCenter&, GameTimeManager& t) { t.ResumeGame(); }
void PopUpPause(EventCenter& h, GameTimeManager&) { h.PauseGame(); }
void PopUpResume(EventCenter& h, GameTimeManager&) { h.ResumeGame(); }
void PlainPause(EventCenter&, GameTimeManager& t) { t.PauseTimeScale(); }
void PlainResume(EventCenter&, GameTimeManager& t) { t.ResumeTimeScale(); }

class PauseOverlapTest : public PauseTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(PauseOverlapTest, OneResumeDoesNotRestartTheGameUnderAPauseStillOpen) {
    const OverlapCase& c = GetParam();
    StartProbes();
    c.first(*hub, *time);
    c.second(*hub, *time);
    c.releaseFirst(*hub, *time);
    EXPECT_TRUE(Paused()) << "released one pause while another is open";
    EXPECT_TRUE(time->IsPause());
    // One and a half seconds, longer than the one-second probe, so a game clock restarted by the
    // first release would be noticed.
    Step(90);
    EXPECT_FALSE(gameTimerDone);
    c.releaseSecond(*hub, *time);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(time->IsPause());
    EXPECT_FALSE(chefs->chefsPaused);
    EXPECT_TRUE(chefAnim->pauseProof);
    // The probes were started before both pauses and no game time has passed since, so the full
    // second is still left.
    Step(61);
    EXPECT_TRUE(gameTimerDone);
}

// TwoPopUps takes the same kind of pause twice and so needs a count; a plain flag would be cleared
// by the first release. The other cases mix two kinds and let go in either order.
INSTANTIATE_TEST_SUITE_P(
    Overlaps, PauseOverlapTest,
    ::testing::Values(
        OverlapCase{"PopUpThenPlayerPopUpClosesFirst", PopUpPause, PlayerPause, PopUpResume, PlayerResume},
        OverlapCase{"PopUpThenPlayerPlayerClosesFirst", PopUpPause, PlayerPause, PlayerResume, PopUpResume},
        OverlapCase{"PlayerThenPopUp", PlayerPause, PopUpPause, PlayerResume, PopUpResume},
        OverlapCase{"TwoPopUps", PopUpPause, PopUpPause, PopUpResume, PopUpResume},
        OverlapCase{"PlainPauseUnderThePlayersWindow", PlayerPause, PlainPause, PlainResume, PlayerResume},
        OverlapCase{"PlayersWindowOverAPlainPause", PlainPause, PlayerPause, PlayerResume, PlainResume}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

TEST_F(PauseTest, TimedPauseEndingUnderThePlayersWindowKeepsTheGamePaused) {
    time->PauseTimeScale(0.5f);
    time->PauseGame();
    // Within these frames the timed pause reaches its end. It may drop only its own hold, and the
    // player's hold keeps the time scale at zero until ResumeGame.
    Step(60);
    EXPECT_TRUE(Paused()) << "the announcement's timer ran out while the pause window is open";
    time->ResumeGame();
    EXPECT_FALSE(Paused());
}

TEST_F(PauseTest, AResumeWithoutItsOwnPauseReleasesNothing) {
    hub->PauseGame();
    time->ResumeGame();  // the player never paused
    EXPECT_TRUE(Paused());
    hub->ResumeGame();
    // The holds go 1, 0 and stay at 0. Were this release counted as -1, the next PauseGame would
    // only bring the count back to 0 and the game would run on.
    hub->ResumeGame();  // one more than was taken
    EXPECT_FALSE(Paused());
    hub->PauseGame();
    EXPECT_TRUE(Paused()) << "an extra release is not banked against the next pause";
    hub->ResumeGame();
    EXPECT_FALSE(Paused());
}

TEST_F(PauseTest, LeavingTheLevelLetsGoOfEveryPause) {
    hub->PauseGame();
    time->PauseGame();
    time->PauseTimeScale(10.0f);
    // Three kinds of hold are open here, the pop-up's, the player's and a timed one; a single call
    // must drop them all without their own resumes.
    time->ReleaseAllPauses();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(time->IsPause());
}

TEST_F(PauseTest, DestroyingAPausedLevelDoesNotFreezeWhatComesNext) {
    time->PauseGame();
    // The time scale belongs to the engine and outlives the level, so the manager has to give up
    // its hold when it goes. It sits on the hub's object, so both pointers are dead after the step
    // and only the time scale is read.
    engine::Destroy(hub->sceneObject());
    Step();
    EXPECT_FALSE(Paused());
}

}  // namespace
