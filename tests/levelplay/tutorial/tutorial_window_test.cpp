// The tutorial overlay through the player's taps: the step's tap methods called by name with the
// type + 1, a name without method leaving everything as it was, the spotlight letting only its
// hole through, the spotlight following a moving object, the character pictures, and the finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/content.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameTutorialManager;
using bistro::TutorialType;
using bistro::TutorialWindow;
using engine::SceneObject;
using engine::Vec3;
namespace P = bistro::ui_parts;

// Tap methods of purpose-built steps, published on the overlay's object as the step scripts do.
class StepTaps : public engine::Component {
public:
    // Names in the order they were called. Tests compare the whole vector, so an extra, repeated
    // or wrongly ordered call fails as surely as a missing one.
    std::vector<std::string> calls;
    // The callback keeps its own copy of the name, so a temporary string is fine here, but it also
    // holds this component's address and must not be called after the component is gone.
    void Add(const std::string& name) {
        Publish(name, std::function<void()>([this, name] { calls.push_back(name); }));
    }
};

// Puts the real tutorial overlay above a counting button, so a test can tell three outcomes of a
// tap apart: the step's method ran (taps->calls), the game below got it (belowTaps), or the
// overlay swallowed it (neither changed).
class TutorialWindowTest : public bistro_test::HeadlessFixture {
protected:
    // The hub, the manager and the window are linked to each other before EndBuild, so the wiring
    // is complete when the first frame runs. Active() then leaves the overlay holding nothing, the
    // state in which taps reach the button below.
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        camera = P::MakeMainCamera({0, 0, 0, 1});
        engine::Canvas* c = P::MakeCanvas("Canvas", nullptr, camera, 10);
        canvas = c->sceneObject();
        // What lies under the overlay: a full-screen button.
        SceneObject* below = P::Stretched("Below", canvas);
        P::Flat(below, {1, 1, 1, 1}, true);
        below->AddComponent<engine::Button>()->onClick.AddListener([this] { ++belowTaps; });
        SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        hub->canvasTransform = canvas;
        tutorial = Make("GameTutorialManager")->AddComponent<GameTutorialManager>();
        hub->gameTutorialManager = tutorial;
        SceneObject* obj = engine::Resources::Current().Instantiate(GameTutorialManager::Tutorial_Window_Path, canvas);
        window = obj->GetComponent<TutorialWindow>();
        taps = obj->AddComponent<StepTaps>();
        tutorial->tutorialWindow = window;
        app().EndBuild();
        Step();
        window->Active();
        Step();
    }

    // For things that stand in the scene, such as the chef or the walker, whose positions are in
    // world units. Points given in the overlay's layout units go through ScreenOfLocal instead.
    engine::Vec2 ScreenOf(Vec3 world) const { return camera->WorldToScreenPoint(world); }
    // A point of the overlay given in its local layout units.
    engine::Vec2 ScreenOfLocal(Vec3 local) const {
        // A short-lived child of the window does the conversion: its local position is in the
        // overlay's units, and its world position then includes the canvas's own scale and
        // placement. It is destroyed at once so that nothing extra hangs under the window when the
        // tap comes.
        SceneObject* probe = SceneObject::Create("Probe", window->sceneObject());
        probe->transform().SetLocalPosition(local);
        const engine::Vec2 at = ScreenOf(probe->transform().position());
        engine::DestroyImmediate(probe);
        return at;
    }
    // Paths start below the window's object, with slashes between the levels, as in
    // "ProcessPanel/Effect".
    SceneObject* Part(const std::string& path) const { return window->sceneObject()->Find(path); }
    // Sets the step that the next tap is resolved against. With FirstLevel and 3, the spotlight's
    // button calls Click2_3 and the full-screen mask calls NormalMaskClick2_3.
    void At(int type, int id) {
        tutorial->tutorialType = type;
        tutorial->tutorialID = id;
    }

    engine::Camera* camera = nullptr;
    SceneObject* canvas = nullptr;
    bistro::EventCenter* hub = nullptr;
    GameTutorialManager* tutorial = nullptr;
    TutorialWindow* window = nullptr;
    StepTaps* taps = nullptr;
    // Runs on through a whole test and is not reset between taps, so later expectations include
    // the taps that passed earlier.
    int belowTaps = 0;
};

// In the overlay's layout units and off the centre on both axes, so that a spotlight left at the
// origin would not pass for one placed correctly.
const Vec3 kSpot{200, 300, 0};

// One step, with the method expected for a tap on the spotlight's button and the one expected for
// a tap on the full-screen mask.
struct TapCase {
    int type;
    int id;
    std::string click;
    std::string maskClick;
};

TEST_F(TutorialWindowTest, TapsCallTheStepsMethodsNamedWithTypePlusOne) {
    // The expected names also pin the values of the type constants: Click4_9 for SecondLevel means
    // the constant is 3, and Click5_9 for WheelCooking means it is 4.
    const std::vector<TapCase> cases = {
        // Step ids no tutorial uses, so that the installed tap methods stay out of it.
        {TutorialType::Begin, 9, "Click1_9", "NormalMaskClick1_9"},
        {TutorialType::FirstLevel, 3, "Click2_3", "NormalMaskClick2_3"},
        {TutorialType::SecondLevel, 9, "Click4_9", "NormalMaskClick4_9"},
        {TutorialType::WheelCooking, 9, "Click5_9", "NormalMaskClick5_9"},
    };
    // The methods of every case are published before the first tap. A tap resolved to another
    // case's step would then find a method and show up in calls, where otherwise it would just do
    // nothing.
    for (const TapCase& c : cases) {
        taps->Add(c.click);
        taps->Add(c.maskClick);
    }
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.click);
        // The record is shared by the cases, and the comparisons below expect this case's names
        // alone.
        taps->calls.clear();
        At(c.type, c.id);
        window->ShowMask(kSpot, true, false);
        window->ButtonOnclick(true);
        Step();
        Tap(ScreenOfLocal(kSpot));
        EXPECT_EQ(taps->calls, std::vector<std::string>{c.click});
        // The character speaks over the full-screen mask: a tap anywhere but the button goes on.
        window->HideMask();
        window->ShowCharacterPanel({0, -560, 0}, "", "TutorialIcon1-1", 0, "Tips_1", true);
        Step();
        // This point is at the upper left, far from both the panel at y = -560 and the spot at
        // (200, 300), so just the full-screen mask can take the tap.
        Tap(ScreenOfLocal({-400, 700, 0}));
        EXPECT_EQ(taps->calls, (std::vector<std::string>{c.click, c.maskClick}));
        // A tap on the panel itself, where the player reads, goes on too.
        Tap(ScreenOfLocal({0, -560, 0}));
        EXPECT_EQ(taps->calls, (std::vector<std::string>{c.click, c.maskClick, c.maskClick}));
        // Takes the full-screen mask away again; left up, it would still be there when the next
        // case taps its spotlight.
        window->HideCharacterPanel(true);
    }
    EXPECT_EQ(belowTaps, 0) << "nothing under the overlay saw a tap";
}

// The one published method belongs to step 5 while the tutorial stands at step 6, so the lookup of
// Click2_6 finds nothing. The tap must still be swallowed, and mask, button and finger must stay
// so that the player is not left without guidance.
TEST_F(TutorialWindowTest, ATapWhoseStepHasNoTapMethodChangesNothing) {
    taps->Add("Click2_5");
    At(TutorialType::FirstLevel, 6);
    window->ShowMask(kSpot, true, false);
    window->ButtonOnclick(true);
    window->ShowFinger(kSpot, 1);
    Step();
    Tap(ScreenOfLocal(kSpot));
    EXPECT_TRUE(taps->calls.empty());
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(window->IsMaskShown());
    EXPECT_TRUE(Part(TutorialWindow::Mask_Button_Name)->activeSelf());
    EXPECT_TRUE(window->IsFingerShown());
    EXPECT_EQ(belowTaps, 0);
}

TEST_F(TutorialWindowTest, TheSpotlightLetsOnlyItsHoleThrough) {
    taps->Add("Click2_8");
    At(TutorialType::FirstLevel, 8);
    // Invisible spotlight without button: taps outside are caught, the hole reaches the game.
    window->ShowMask(kSpot, false, true);
    Step();
    // Seen from the spot at (200, 300), the points lie far to the lower left, 200 units straight
    // above and 220 units to the right. The last two share one coordinate with the spot, so a hole
    // that was a full column or row would let them through.
    for (Vec3 outside : {Vec3{-300, -600, 0}, Vec3{200, 500, 0}, Vec3{420, 300, 0}}) Tap(ScreenOfLocal(outside));
    EXPECT_EQ(belowTaps, 0);
    EXPECT_TRUE(taps->calls.empty());
    // 60 units beside the centre is still inside, so the hole is an area around the spot and not a
    // single point.
    Tap(ScreenOfLocal(kSpot + Vec3{60, 0, 0}));
    EXPECT_EQ(belowTaps, 1) << "the hole lets the tap through to what the spotlight shows";

    // With the button, the hole's tap is the step's; a disabled button takes it without calling.
    window->ShowMask(kSpot, true, false);
    window->ButtonOnclick(false);
    Step();
    Tap(ScreenOfLocal(kSpot));
    EXPECT_TRUE(taps->calls.empty());
    // Still the one tap from the open hole before: a disabled button blocks the game as well as
    // the step's method.
    EXPECT_EQ(belowTaps, 1);
    window->ButtonOnclick(true);
    EXPECT_TRUE(window->IsButtonEnabled());
    Tap(ScreenOfLocal(kSpot));
    EXPECT_EQ(taps->calls, std::vector<std::string>{"Click2_8"});
    Tap(ScreenOfLocal({-300, -600, 0}));
    EXPECT_EQ(belowTaps, 1);

    // Once the overlay holds nothing, taps reach the game again.
    window->Active();
    Step();
    // The same point was caught a moment ago while the spotlight was up, so the overlay's state
    // alone makes the difference.
    Tap(ScreenOfLocal({-300, -600, 0}));
    EXPECT_EQ(belowTaps, 2);
}

// A step points at an object of the scene: the spotlight placed at the object's point in the
// overlay's coordinates lets a tap on the object through, wherever the object stands.
TEST_F(TutorialWindowTest, TheSpotlightPlacedAtAnObjectsPointOpensOverThatObject) {
    SceneObject* chef = Make("Chef");
    // The two places lie on opposite sides of the centre on both axes, so a conversion with a lost
    // sign or a constant offset could not satisfy both.
    for (Vec3 at : {Vec3{-3, -2, 0}, Vec3{2.5f, 1.5f, 0}}) {
        chef->transform().SetPosition(at);
        // The object's point has to be taken after the object was moved: this spotlight stays
        // where it was placed, unlike the one from ShowLockedMask.
        window->ShowMask(window->LocalPointOf(chef), false, true);
        Step();
        const int before = belowTaps;
        Tap(ScreenOf(at));
        EXPECT_EQ(belowTaps, before + 1) << "a tap on the object at " << at.x << ", " << at.y << " passes";
        // The miss goes back across the centre, away from the object: from (-3, -2) it lands at
        // (1, 2), and from (2.5, 1.5) at (-1.5, -2.5).
        Tap(ScreenOf(at + Vec3{-4, -4, 0} * (at.x < 0 ? -1.0f : 1.0f)));
        EXPECT_EQ(belowTaps, before + 1) << "a tap away from it is caught";
    }
    // Without an object the offset comes back unchanged, so a step can also give a plain point in
    // the overlay's units.
    const Vec3 offset = window->LocalPointOf(nullptr, {10, -20, 0});
    EXPECT_EQ(offset.x, 10);
    EXPECT_EQ(offset.y, -20);
}

TEST_F(TutorialWindowTest, TheLockedSpotlightFollowsAWalkingObjectFrameByFrame) {
    SceneObject* walker = Make("Customer");
    walker->transform().SetPosition({-3, -2, 0});
    // Linear, 6 units along x in 2 seconds. At that steady speed a spotlight lagging one frame
    // behind would be off by far more than the 0.001 allowed below.
    engine::MoveTo(walker->transform(), {3, 1, 0}, 2.0f).SetEase(engine::Ease::Linear);
    window->ShowLockedMask(walker);
    EXPECT_TRUE(window->IsMaskShown());
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        SCOPED_TRACE(frame);
        // World positions are compared because the mask and the walker have different parents,
        // which makes their local coordinates incomparable.
        const Vec3 spot = window->mask->transform().position();
        const Vec3 at = walker->transform().position();
        ASSERT_NEAR(spot.x, at.x, 1e-3f);
        ASSERT_NEAR(spot.y, at.y, 1e-3f);
    }
    // Half of the way from -3 to 3 is x = 0. Without this check the loop would also pass for a
    // walker and a spotlight that both stood still.
    EXPECT_GT(walker->transform().position().x, 0.0f) << "it did walk";
    // The hole moves with it: a tap on the walker passes, a tap where it stood is caught.
    Tap(ScreenOf(walker->transform().position()));
    EXPECT_EQ(belowTaps, 1);
    window->HideLockedMask();
    EXPECT_FALSE(window->IsMaskShown());
    // Hiding must also let go of the object, or the overlay would stay tied to something it no
    // longer points at.
    EXPECT_EQ(window->lockedObject.get(), nullptr);
}

TEST_F(TutorialWindowTest, TheCharacterPanelShowsOnePictureAtATime) {
    // Reads each picture's own switch, not whether it can be seen. After the panel is hidden the
    // list would be empty for a visibility check in any case; this way it proves that the pictures
    // themselves were turned off.
    auto shown = [&] {
        std::vector<std::string> out;
        for (const char* name : TutorialWindow::Character_Pictures)
            if (Part(fmt::format("CharacterPanel/Character/{}", name))->activeSelf()) out.push_back(name);
        return out;
    };
    // The fourth argument picks the character's side, 1 for right and 0 for left, and the text
    // moves to the other side. The last one decides whether the mask behind is dimmed.
    window->ShowCharacterPanel({0, -500, 0}, "", "TutorialIcon1-1", 1, "Tips_1", true);
    EXPECT_TRUE(window->IsCharacterPanelShown());
    EXPECT_EQ(shown(), std::vector<std::string>{"TutorialIcon1-1"});
    EXPECT_EQ(window->picName, "TutorialIcon1-1");
    EXPECT_EQ(Part("CharacterPanel/Character")->transform().localPosition(), TutorialWindow::Character_Right);
    EXPECT_LT(Part("CharacterPanel/Text")->transform().localPosition().x, 0.0f) << "the text stands clear of the character";
    auto* dim = Part(TutorialWindow::Normal_Mask_Name)->GetComponent<engine::Image>();
    EXPECT_TRUE(dim->sceneObject()->activeSelf());
    EXPECT_NEAR(dim->color.a, 0.78431374f, 1e-6f);

    // There is no hide in between, so showing a second picture must turn the first one off by
    // itself.
    window->ShowCharacterPanel({0, -500, 0}, "", "TutorialIcon2-3", 0, "Tips_1", false);
    EXPECT_EQ(shown(), std::vector<std::string>{"TutorialIcon2-3"});
    EXPECT_EQ(Part("CharacterPanel/Character")->transform().localPosition(), TutorialWindow::Character_Left);
    EXPECT_GT(Part("CharacterPanel/Text")->transform().localPosition().x, 0.0f);
    EXPECT_TRUE(dim->sceneObject()->activeSelf()) << "an undimmed mask still takes the taps";
    EXPECT_EQ(dim->color.a, 0.0f);

    // An unknown name leaves no picture at all, and picName is emptied too instead of keeping the
    // previous picture or the name that was not found.
    window->ShowCharacterPanel({0, -500, 0}, "", "NoSuchPicture", 0, "Tips_1", false);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(window->picName, "");

    // Puts a picture up again, since the unknown name left none and the hide below would have
    // nothing to clear.
    window->ShowPicByName("TutorialIcon1-2");
    window->HideCharacterPanel(false);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(window->picName, "");
    EXPECT_FALSE(window->IsCharacterPanelShown());
    EXPECT_FALSE(dim->sceneObject()->activeSelf());
    window->HidePic();  // nothing shown: nothing happens
    EXPECT_EQ(window->picName, "");
}

TEST_F(TutorialWindowTest, TheFingerTapsHitsAndKeepsItsLastAnimationForAnUnknownType) {
    auto* finger = window->fingerEffect.get();
    ASSERT_NE(finger, nullptr);
    window->ShowFinger({10, 20, 0}, 2);
    EXPECT_EQ(finger->CurrentAnimationName(0), "Tap2");
    EXPECT_EQ(finger->transform().localPosition(), (Vec3{10, 20, 0}));
    // The hit finger takes a world position, which is why position() is checked here, while
    // ShowFinger above takes the overlay's local units.
    window->ShowHitFinger({1, 2, 0});
    EXPECT_EQ(finger->CurrentAnimationName(0), "Hit");
    EXPECT_NEAR(finger->transform().position().x, 1, 1e-4f);
    // Type 0 has no animation of its own, so "Hit" stays. The call with type 1 afterwards shows
    // that a known type still switches.
    window->ShowFinger({0, 0, 0}, 0);
    EXPECT_EQ(finger->CurrentAnimationName(0), "Hit");
    window->ShowFinger({0, 0, 0}, 1);
    EXPECT_EQ(finger->CurrentAnimationName(0), "Tap");
    window->HideFinger();
    EXPECT_FALSE(window->IsFingerShown());
    window->HideFinger();
    EXPECT_FALSE(window->IsFingerShown());
}

TEST_F(TutorialWindowTest, TheDraggingFingerLoopsAndStopsWhereItIsWhenHidden) {
    const Vec3 src{-300, -600, 0}, dest{300, 0, 0};
    SceneObject* finger = Part(TutorialWindow::Finger_Name);
    window->MoveFinger(src, dest);
    EXPECT_TRUE(window->IsFingerMoving());
    // The slide runs from x = -300 to 300, so its middle is 0; the 15 units allow for the finger
    // not being exactly there on a whole frame.
    StepSeconds(0.6f);
    EXPECT_NEAR(finger->transform().localPosition().x, 0.0f, 15.0f) << "half way after 0.6 s";
    StepSeconds(0.65f);  // the slide's end, the release, a rest at the end
    EXPECT_NEAR(finger->transform().localPosition().x, dest.x, 1e-3f);
    // Then a new press at the start and the next slide.
    float least = dest.x;
    // The frame of the jump back is not pinned down. The smallest x over 20 frames is enough:
    // below -240 means that the finger was near the start again.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        least = std::min(least, finger->transform().localPosition().x);
    }
    EXPECT_LT(least, src.x + 60) << "it went back to the start";
    StepSeconds(0.3f);
    const float mid = finger->transform().localPosition().x;
    // Between -240 and 240 the finger is in the middle of a slide. Hiding it while it rests at an
    // end would not show whether the movement was stopped.
    EXPECT_GT(mid, src.x + 60);
    EXPECT_LT(mid, dest.x - 60);
    window->HideMoveFinger();
    EXPECT_FALSE(window->IsFingerShown());
    // A second is long enough for a loop still running to move the finger, and the exact
    // comparison then allows no drift at all.
    StepSeconds(1.0f);
    EXPECT_EQ(finger->transform().localPosition().x, mid) << "stopped where it was";
}

}  // namespace

namespace {

using bistro::TutorialWindow;
using engine::Vec3;

// Same set-up under a suite name of its own, for the tests that deal with the engine's time scale.
// That scale is global, so each of them has to end with it back at 1.
class TutorialWindowTimeTest : public TutorialWindowTest {};

TEST_F(TutorialWindowTimeTest, WhileTheGameStandsStillTheMarkedStepStillMovesTheFinger) {
    auto* finger = window->fingerEffect.get();
    window->ShowFinger({0, 0, 0}, 1);
    engine::Time::SetTimeScale(0);
    Step(6);
    EXPECT_FLOAT_EQ(finger->state().GetCurrent(0)->trackTime(), 0.0f) << "game time stands still";
    // The window reads this mark by name and from then on moves the finger's animation itself. The
    // track stood at 0 before, so six frames must give exactly six fixed steps, whatever the time
    // scale is.
    window->SetUserData("UpdateFingerEffect");
    Step(6);
    EXPECT_NEAR(finger->state().GetCurrent(0)->trackTime(), 6 * engine::Time::fixedDeltaTime(), 1e-4f);
    engine::Time::SetTimeScale(1);
}

TEST_F(TutorialWindowTimeTest, TheProgressPanelSlidesInAndOutOnGameTime) {
    SceneObject* panel = Part(TutorialWindow::Process_Panel_Name);
    window->ShowProcessPanel(1, "TutorialProcessWord_1");
    EXPECT_TRUE(window->IsProcessPanelShown());
    // The panel is placed at its outer position by the call itself, before a frame has run, so it
    // cannot flash up at its inner place.
    EXPECT_EQ(panel->transform().localPosition(), (Vec3{700, 600, 0}));
    engine::Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(panel->transform().localPosition(), (Vec3{700, 600, 0})) << "waits for game time";
    engine::Time::SetTimeScale(1);
    // Sixteen frames cover the whole slide from x = 700 to 395, and the same number is enough for
    // the way back below.
    Step(16);
    EXPECT_NEAR(panel->transform().localPosition().x, 395, 1e-3f);
    window->UpdateProcessPanel(2, "TutorialProcessWord_2");
    EXPECT_TRUE(Part("ProcessPanel/Effect")->activeSelf());
    Step(40);
    EXPECT_FALSE(Part("ProcessPanel/Effect")->activeSelf()) << "the effect hides when it has played";
    window->HideProcessPanel();
    // The panel counts as hidden from the call on, although its slide out still takes some frames.
    EXPECT_FALSE(window->IsProcessPanelShown());
    Step(16);
    EXPECT_NEAR(panel->transform().localPosition().x, 700, 1e-3f);
}

}  // namespace

namespace {

TEST_F(TutorialWindowTimeTest, TheCharacterPanelStopsTheLevelsTimeUntilAHideThatResumes) {
    // The shared set-up gives the hub no time manager, and this test needs one for the panel to
    // stop and resume the game through.
    hub->gameTimeManager = hub->sceneObject()->AddComponent<bistro::GameTimeManager>();
    Step();
    window->ShowCharacterPanel({0, -500, 0}, "", "TutorialIcon1-1", 1, "Tips_1", true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    window->HideCharacterPanel(false);
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the next text follows on a stopped game";
    // Shown a second time on a game already stopped. One resuming hide then has to be enough, so
    // the stops must not add up.
    window->ShowCharacterPanel({0, -500, 0}, "", "TutorialIcon1-2", 1, "Tips_1", true);
    window->HideCharacterPanel(true);
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
