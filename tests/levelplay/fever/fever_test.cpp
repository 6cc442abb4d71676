// The fever stage at closing (owed by the five letters, played over the standing restaurant on
// real time, ended by the top bar's 15-second countdown), its clouds and angels, and the flying
// fever letter.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/content.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics2d.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_view.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/fever/angel.h"
#include "levelplay/fever/fever_controller.h"
#include "levelplay/fever/fever_input_data.h"
#include "levelplay/fever/fever_view.h"
#include "levelplay/fever/zappz_word.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "shell/game_manager.h"
#include "shell/save/player_tutorial_data.h"
#include "support/headless_fixture.h"

namespace {

using bistro::CloudState;
using bistro::FeverView;

// The fixture wires a small scene by hand: a game manager, the event center with its time,
// tutorial and top bar parts, a pool for the letters and a canvas. Tests owe a fever, call Close()
// to start it and then step to the countdown.
class FeverTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        core = Make("GameManager")->AddComponent<bistro::GameManager>();
        core->ClearCounterData();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        time = root->AddComponent<bistro::GameTimeManager>();
        hub->gameTimeManager = time;
        tutorial = Make("GameTutorialManager")->AddComponent<bistro::GameTutorialManager>();
        hub->gameTutorialManager = tutorial;
        pool = Make("GameOtherObjectManager")->AddComponent<bistro::GameOtherObjectManager>();
        engine::SceneObject* canvas = Make("Canvas");
        canvas->AddComponent<engine::Canvas>();
        hub->canvasTransform = canvas;
        // The bar is made under the canvas. A missing template leaves a null controller, which is
        // caught by the ASSERT after the build and before the first use.
        engine::SceneObject* bar = engine::Resources::Current().Instantiate(bistro::TopbarController::TemplatePath, canvas);
        // The argument true lets the search find the controller on an inactive object too.
        hub->topbarController = bar ? bar->GetComponentInChildren<bistro::TopbarController>(true) : nullptr;
        app().EndBuild();
        Step();
        ASSERT_NE(hub->topbarController, nullptr);
        hub->topbarController->ShowView();
        Step();
    }

    bistro::TopbarController& Topbar() { return *hub->topbarController; }
    bool InFever() { return Topbar().IsInFever(); }
    // With the flag set the stage is not taken for the player's first, so the tutorial finger
    // stays out of the test.
    void FirstFeverDone() { core->GetplayerTutorialData()->hasEnterTheFever = 1; }

    // The five letters handed over by paying customers, each lit in the bar after its flight.
    void CollectTheFiveLetters() {
        // P and Z each come twice, and both of each are needed to fill the five places. The 2 s
        // after each message let a letter finish, since it lights its place at 1.2 s and is back
        // in the pool by about 1.4 s.
        for (const char* letter : {"Z", "A", "P", "P", "Z"}) {
            Topbar().HandleMessage("GetZappzLetter", std::string(letter) + "_16_9");
            StepSeconds(2.0f);
        }
    }

    // The restaurant closes: the owed stage plays, then the rest of the closing.
    FeverView* Close() {
        // The callback stands for the rest of the closing. It is counted and not just flagged, so
        // that a second call would show.
        hub->DoFever([this] { ++closingsContinued; });
        // With no fever owed there is no controller and the result is null, though the callback
        // has then already run.
        if (!hub->feverController || !hub->feverController->view) return nullptr;
        return hub->feverController->view.As<FeverView>().get();
    }

    // Frames until the top bar's countdown has started; the real seconds that took.
    float StepUntilCountdown() {
        // Unscaled time is needed because the stage holds the time scale at 0, where scaled time
        // would not advance.
        const float from = engine::Time::unscaledTime();
        // The limit of 600 frames, 10 s at 60 frames a second, ends the loop if the countdown does
        // not start. The returned time alone doesn't prove a start, so InFever() has to be checked
        // as well.
        for (int i = 0; i < 600 && !InFever(); ++i) Step();
        return engine::Time::unscaledTime() - from;
    }

    bistro::GameManager* core = nullptr;
    bistro::EventCenter* hub = nullptr;
    bistro::GameTimeManager* time = nullptr;
    bistro::GameTutorialManager* tutorial = nullptr;
    bistro::GameOtherObjectManager* pool = nullptr;
    int closingsContinued = 0;
};

TEST_F(FeverTest, FiveLettersOweAFeverThatRunsFifteenSecondsOfRealTimeWhileTheRestaurantStandsStill) {
    FirstFeverDone();
    CollectTheFiveLetters();
    ASSERT_TRUE(Topbar().IsFeverReady());
    ASSERT_TRUE(hub->isFerverOnGameEnd) << "the fifth letter owes the fever";
    FeverView* view = Close();
    ASSERT_NE(view, nullptr) << "the fever window template is installed";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the restaurant stands still";
    // Sign, then the backdrop widens (0.5 s + 0.6 s) before the countdown starts.
    EXPECT_NEAR(StepUntilCountdown(), 1.1f, 2.5f * kFrame);
    ASSERT_TRUE(InFever());
    // The countdown runs on real time: the time scale is 0 all along.
    StepSeconds(14.9f);
    // At 14.9 s the countdown is still on and the restaurant still stands; the 0.2 s that follow
    // carry it past 15 s.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(InFever());
    EXPECT_EQ(closingsContinued, 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(InFever());
    EXPECT_EQ(closingsContinued, 1) << "the closing goes on once, after the stage";
    // The time scale is back as soon as the countdown ends, while the stage itself still has its
    // fade to play.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hub->isFerverOnGameEnd);
    StepSeconds(0.6f);
    // The reference turns false when its object is destroyed, so this checks the end of the stage
    // and not merely that it is hidden.
    EXPECT_FALSE(hub->feverController) << "the stage is destroyed after its fade";
}

TEST_F(FeverTest, ThePlayersPauseHoldsTheCountdownAndTheStage) {
    FirstFeverDone();
    // This owes the stage directly, without the five letters. Null means that no input data goes
    // with it.
    hub->DoFeverAfterEndGame(nullptr);
    FeverView* view = Close();
    ASSERT_NE(view, nullptr);
    StepUntilCountdown();
    StepSeconds(5.0f);
    time->PauseFever();
    ASSERT_TRUE(view->IsPaused());
    // Only 10 s were left when the pause began, so a countdown that ran on would have ended within
    // these 20 s.
    StepSeconds(20.0f);
    EXPECT_TRUE(InFever()) << "paused: the countdown stands";
    EXPECT_EQ(closingsContinued, 0);
    time->ResumeFever();
    // The 5 s before the pause and these 9.9 s make 14.9 s counted; the next 0.2 s bring it to
    // 15.1 s and end the fever.
    StepSeconds(9.9f);
    EXPECT_TRUE(InFever());
    StepSeconds(0.2f);
    EXPECT_FALSE(InFever());
    EXPECT_EQ(closingsContinued, 1);
}

TEST_F(FeverTest, WithNoFeverOwedTheClosingGoesStraightOn) {
    // The null result and the single callback belong together: nothing is put up, and the closing
    // is continued within the call itself.
    EXPECT_EQ(Close(), nullptr);
    EXPECT_EQ(closingsContinued, 1);
    EXPECT_FALSE(InFever());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FeverTest, TheParadesFeverPlaysTheSameStage) {
    FirstFeverDone();
    auto data = std::make_shared<bistro::FeverInputData>();
    data->Angle_Type = bistro::FeverInputData::Parade_Type;
    hub->DoFeverAfterEndGame(data);
    FeverView* view = Close();
    ASSERT_NE(view, nullptr);
    // The type set in the input data has to reach the view; the parade's value is 1.
    EXPECT_EQ(view->Angle_Type, 1);
    StepUntilCountdown();
    engine::SceneObject* clouds = view->FindChildInDict("Clouds");
    ASSERT_NE(clouds, nullptr);
    // The cloud skeletons move on the fixed step whoever owes the stage.
    StepSeconds(0.3f);
    int moving = 0;
    // A cloud without a skeleton or without a running track is passed over and not counted, so the
    // comparison with Cloud_Count below fails for it.
    for (int i = 0; i < FeverView::Cloud_Count; ++i)
        if (auto* s = clouds->GetChild(i)->GetComponent<engine::SkeletonGraphic>())
            if (engine::TrackEntryPtr entry = s->state().GetCurrent(0))
                if (entry->trackTime() > 0.25f) ++moving;
    EXPECT_EQ(moving, FeverView::Cloud_Count);
}

TEST_F(FeverTest, ThreeCloudsComeInWithTheirAngelsWhereTheDishesCanReachThem) {
    FirstFeverDone();
    hub->DoFeverAfterEndGame(nullptr);
    FeverView* view = Close();
    ASSERT_NE(view, nullptr);
    StepUntilCountdown();
    // The countdown has just started, so the three clouds are still on their way in; half a second
    // later the same three count as shown.
    EXPECT_EQ(view->CountClouds(CloudState::HideToShow), 3) << "exactly three come in at the backdrop's end";
    EXPECT_EQ(view->CountClouds(CloudState::Hidden), 2);
    StepSeconds(0.5f);
    ASSERT_EQ(view->CountClouds(CloudState::Showed), 3);
    for (int i = 0; i < FeverView::Cloud_Count; ++i) {
        engine::SceneObject* angel = view->GetAngel(i);
        // Only a cloud that is shown has an angel, so for the others the check is that GetAngel()
        // gives null.
        if (view->cloudsState[static_cast<std::size_t>(i)] != CloudState::Showed) {
            EXPECT_EQ(angel, nullptr) << "cloud " << i;
            continue;
        }
        ASSERT_NE(angel, nullptr) << "cloud " << i;
        const engine::Vec3 at = angel->transform().position();
        // The angel is compared in world coordinates, while its cloud further down is compared in
        // local ones against cloudsDestPos.
        const engine::Vec3 want = FeverView::angelPos[static_cast<std::size_t>(i)];
        EXPECT_NEAR(at.x, want.x, 1e-3f);
        EXPECT_NEAR(at.y, want.y, 1e-3f);
        // A dish released over the angel finds it by its collider, and its name holds "Angel".
        engine::Collider2D* hit = engine::Physics2D::OverlapPoint({want.x, want.y + 0.5f});
        // OverlapPoint gives null when no collider covers the point, half a unit above the angel's
        // position.
        ASSERT_NE(hit, nullptr) << "cloud " << i;
        EXPECT_NE(hit->sceneObject()->name().find("Angel"), std::string::npos);
        // The angels on clouds 1 and 3 face the other way, which is done by flipping the skeleton.
        const bool mirrored = i == 1 || i == 3;
        EXPECT_EQ(angel->GetComponent<engine::SkeletonAnimation>()->flipX, mirrored) << "cloud " << i;
        // Cloud 2 pops in place, the others glide to their shown place.
        engine::SceneObject* cloud = view->FindChildInDict("Clouds")->GetChild(i);
        const engine::Vec3 local = cloud->transform().localPosition();
        EXPECT_NEAR(local.x, FeverView::cloudsDestPos[static_cast<std::size_t>(i)].x, 1e-3f);
        EXPECT_NEAR(local.y, FeverView::cloudsDestPos[static_cast<std::size_t>(i)].y, 1e-3f);
        EXPECT_NEAR(cloud->transform().localScale().x, 1.0f, 1e-3f);
    }
}

TEST_F(FeverTest, AFedAngelFliesOffOnceAndItsCloudIsReplacedByAnotherHiddenOne) {
    FirstFeverDone();
    hub->DoFeverAfterEndGame(nullptr);
    FeverView* view = Close();
    ASSERT_NE(view, nullptr);
    StepUntilCountdown();
    StepSeconds(0.5f);
    int fed = -1;
    // The loop takes the first shown cloud and then stops. If there is none, fed stays -1 and the
    // ASSERT below keeps it from being used as an index.
    for (int i = 0; i < FeverView::Cloud_Count && fed < 0; ++i)
        if (view->cloudsState[static_cast<std::size_t>(i)] == CloudState::Showed) fed = i;
    ASSERT_GE(fed, 0);
    // A Ref is held instead of a plain pointer, because the last check asks whether the angel has
    // been destroyed.
    engine::Ref<engine::SceneObject> angel(view->GetAngel(fed));
    ASSERT_TRUE(angel);
    // The hidden clouds are noted before the angel is fed, since feeding brings one of them in and
    // the set would no longer show which it was.
    const std::set<int> hiddenBefore = [&] {
        std::set<int> out;
        for (int i = 0; i < FeverView::Cloud_Count; ++i)
            if (view->cloudsState[static_cast<std::size_t>(i)] == CloudState::Hidden) out.insert(i);
        return out;
    }();
    // Angel names count from 1 and clouds from 0, so the angel of cloud 0 is Angel_1.
    const std::string name = "Angel_" + std::to_string(fed + 1);
    hub->feverController->HandleMessage("AteDone", name);
    EXPECT_EQ(angel->name(), FeverView::Hidden_Angel_Name);
    EXPECT_FALSE(angel->GetComponent<engine::Collider2D>()->enabled()) << "no second dish can hit it";
    // The time of the flight's first part is read from the angel itself, and the waits below are
    // built on it.
    const float fly1 = angel->GetComponent<bistro::Angel>()->flyTime_1;
    EXPECT_GT(fly1, 0.0f);
    EXPECT_EQ(angel->GetComponent<bistro::Angel>()->num, fed + 1);
    // A second report for the same angel changes nothing.
    hub->feverController->HandleMessage("AteDone", name);
    // The cloud starts to leave 0.5 s after the first part of the flight. This stops 0.1 s short
    // of that, and the next step goes 0.1 s past it.
    StepSeconds(fly1 + 0.5f - 0.1f);
    EXPECT_EQ(view->cloudsState[static_cast<std::size_t>(fed)], CloudState::Showed);
    StepSeconds(0.2f);
    EXPECT_EQ(view->cloudsState[static_cast<std::size_t>(fed)], CloudState::ShowToHide);
    StepSeconds(0.45f);
    EXPECT_EQ(view->cloudsState[static_cast<std::size_t>(fed)], CloudState::Hidden);
    // One of the clouds hidden before has come in instead; never more than three at a time.
    int incoming = -1;
    // The fed cloud is hidden by now but is not in this set, so it cannot be mistaken for its own
    // replacement.
    for (int i : hiddenBefore)
        if (view->cloudsState[static_cast<std::size_t>(i)] != CloudState::Hidden) incoming = i;
    EXPECT_GE(incoming, 0);
    // Two hidden again means the number out is unchanged: one cloud left and one came in.
    EXPECT_EQ(view->CountClouds(CloudState::Hidden), 2);
    StepSeconds(5.0f);
    EXPECT_FALSE(angel) << "the angel is gone once its flight has ended";
}

TEST_F(FeverTest, OnTheFirstFeverTheFingerPointsAtACloudAndMovesOnWhenItsAngelIsFed) {
    // The finger depends on this saved flag being 0, so the test makes sure of it before the stage
    // starts.
    ASSERT_EQ(core->GetplayerTutorialData()->hasEnterTheFever, 0);
    hub->DoFeverAfterEndGame(nullptr);
    FeverView* view = Close();
    ASSERT_NE(view, nullptr);
    StepUntilCountdown();
    ASSERT_TRUE(view->IsFirstFever());
    const int first = view->tutorialCloudIndex;
    ASSERT_GE(first, 0);
    // The finger is given its target while that cloud is still coming in, not after it has
    // arrived.
    EXPECT_EQ(view->cloudsState[static_cast<std::size_t>(first)], CloudState::HideToShow);
    bistro::TutorialWindow* window = tutorial->GetTutorialWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(window->IsFingerMoving());
    engine::SceneObject* finger = window->sceneObject()->Find(bistro::TutorialWindow::Finger_Name);
    ASSERT_NE(finger, nullptr);
    // It slides from (-270, -800) to the cloud's shown place in 1.2 s of real time.
    // Half way after 0.6 s (within a frame's travel).
    StepSeconds(0.6f);
    const engine::Vec3 dest = FeverView::cloudsDestPos[static_cast<std::size_t>(first)];
    // At half of the 1.2 s the finger should be at the midpoint between its start and the cloud's
    // shown place.
    const engine::Vec3 half = (FeverView::Finger_Start + dest) * 0.5f;
    EXPECT_NEAR(finger->transform().localPosition().x, half.x, 25.0f);
    EXPECT_NEAR(finger->transform().localPosition().y, half.y, 25.0f);
    // Feeding the very angel pointed at forces a new target. The finger's index counts from 0,
    // hence the 1 added for the name.
    hub->feverController->HandleMessage("AteDone", "Angel_" + std::to_string(first + 1));
    EXPECT_NE(view->tutorialCloudIndex, first);
    const CloudState now = view->cloudsState[static_cast<std::size_t>(view->tutorialCloudIndex)];
    // The new target has to be a cloud that is there or on its way in, not one that is hidden or
    // leaving.
    EXPECT_TRUE(now == CloudState::Showed || now == CloudState::HideToShow);
    // Sixteen seconds are more than the whole countdown, so the stage has ended; the flag is then
    // set and the finger's window is closed.
    StepSeconds(16.0f);
    EXPECT_FALSE(InFever());
    EXPECT_EQ(core->GetplayerTutorialData()->hasEnterTheFever, 1);
    EXPECT_FALSE(window->IsShown());
}

// A case holds the place an angel starts from and the x it is expected to leave by.
struct FlightCase {
    float x, y;
    float leaveX;
};

// The functions tested are static and work on plain numbers, so no scene is built.
class AngelFlightTest : public ::testing::TestWithParam<FlightCase> {};

TEST_P(AngelFlightTest, AnAngelLeavesForTheFarSideTakingATenthOfASecondPerUnit) {
    const FlightCase c = GetParam();
    // Starts left of x 16 leave at 37 and starts from 16 on leave at -5, so an angel always
    // crosses towards the far side.
    EXPECT_EQ(bistro::Angel::LeaveX(c.x), c.leaveX);
    // The second term is the angel's height plus 8.
    const float expected = 0.1f * std::sqrt((c.x - c.leaveX) * (c.x - c.leaveX) + (c.y + 8) * (c.y + 8));
    // From (4, 25) the way is 33 across and 33 in height, about 46.7 units, which takes 4.67 s.
    // From (28, 3) it is 33 and 11, about 34.8 units or 3.48 s.
    EXPECT_NEAR(bistro::Angel::FlightSeconds(c.x, c.y), expected, 1e-4f);
}

// The values 15.99 and 16 stand on either side of the switch, so a change from less-than to
// less-or-equal would be noticed.
INSTANTIATE_TEST_SUITE_P(Sides, AngelFlightTest,
                         ::testing::Values(FlightCase{4, 25, 37}, FlightCase{15.99f, 3, 37}, FlightCase{16, 15, -5},
                                           FlightCase{28, 3, -5}));

TEST_F(FeverTest, ALetterLightsItsPlaceOnePointTwoSecondsAfterItShowsAndIsBackInThePoolSoonAfter) {
    engine::SceneObject* letter = pool->SpawnPrefabObj(bistro::GameOtherConstant::ZappzWord);
    ASSERT_NE(letter, nullptr);
    auto* word = letter->GetComponent<bistro::ZappzWord>();
    ASSERT_NE(word, nullptr);
    letter->transform().SetLocalScale({0, 0, 0});  // as a letter comes back from the pool
    // The place number decides the word index, the skin W3 and the place Word_3 in the bar. The
    // call also has to set the scale back to 1, or a reused letter would stay at size 0.
    word->ShowAnimation(3);
    EXPECT_EQ(word->GetWordIndex(), 3);
    EXPECT_EQ(letter->transform().localScale().x, 1.0f);
    auto* skeleton = letter->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->skinName(), "W3");
    EXPECT_EQ(skeleton->CurrentAnimationName(), "Jump");
    engine::SceneObject* place = Topbar().view->sceneObject()->FindDeep("Word_3");
    ASSERT_NE(place, nullptr);
    // The place has to be dark at first, otherwise finding it lit at the end would prove nothing.
    EXPECT_FALSE(place->activeSelf());
    Step(70);  // 1.17 s
    EXPECT_TRUE(letter->activeSelf());
    // This brings the time to about 1.67 s, past both the lighting at 1.2 s and the return to the
    // pool at 1.4 s.
    StepSeconds(0.5f);
    EXPECT_FALSE(letter->activeSelf()) << "back in the pool 0.2 s after it lit its place";
    EXPECT_TRUE(place->activeSelf()) << "the bar shows place 3";
}

TEST_F(FeverTest, ALetterTellsTheBarAtOnePointTwoSecondsAndNotBefore) {
    engine::SceneObject* letter = pool->SpawnPrefabObj(bistro::GameOtherConstant::ZappzWord);
    ASSERT_NE(letter, nullptr);
    letter->GetComponent<bistro::ZappzWord>()->ShowAnimation(2);
    // The list of lit places belongs to the concrete view, so the controller's general view
    // reference is cast to it first.
    auto* bar = Topbar().view.As<bistro::TopbarView>().get();
    ASSERT_NE(bar, nullptr);
    // The letter is due at frame 72, which is 1.2 s at 60 frames a second; frames 71 and 73
    // enclose it.
    Step(71);  // 1.18 s
    EXPECT_TRUE(bar->showZappzWordList.empty()) << "not yet";
    Step(2);  // 1.22 s
    // The whole list is compared, so a letter reported twice or under another place would fail.
    EXPECT_EQ(bar->showZappzWordList, std::vector<int>{2});
    Step(11);  // 1.40 s: still shrinking
    // These three frames lead to frame 87, 1.45 s, just after the shrinking is over at 1.4 s.
    Step(3);
    EXPECT_FALSE(letter->activeSelf());
}

// This needs no scene, because LetterOfSlot() is called on the class itself.
TEST(ZappzWordTest, TheFivePlacesSpellTheFeverWord) {
    std::string word;
    for (int place = 1; place <= 5; ++place) word += bistro::ZappzWord::LetterOfSlot(place);
    EXPECT_EQ(word, "ZAPPZ");
    // Places count from 1 to 5; the numbers just outside are accepted and give no letter.
    EXPECT_EQ(bistro::ZappzWord::LetterOfSlot(0), "");
    EXPECT_EQ(bistro::ZappzWord::LetterOfSlot(6), "");
}

}  // namespace
