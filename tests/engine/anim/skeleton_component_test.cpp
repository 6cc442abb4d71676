/*
 * Builds skeleton components on scene objects, runs whole frames with Step, and then reads back
 * the time on track 0, the current skin or animation name and the draw commands of the last frame.
 * The expected times follow from frames of 1/60 s, so 30 frames make 0.5 s. SkeletonAnimation is
 * placed in world units, SkeletonGraphic is emitted by hand or through a canvas, and
 * SkeletonAnimator takes its animation and time from an Animator. Time scale is global state, so a
 * test that changes it affects every component stepped afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_animator.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/resources/test_resources.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {
using namespace engine;

class SkeletonComponentTest : public bistro_test::ResourceFixture {
protected:
    // Load failures use EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value. Idle is left looping on track 0, which gives TrackTime an entry to read.
    SkeletonAnimation* MakeSkeleton(const std::string& name, bool pauseProof = false) {
        SkeletonAnimation* s = Make(name)->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(s->LoadSkeletonData("Test/Chef"));
        s->pauseProof = pauseProof;
        s->SetAnimation(0, "Idle", true);
        return s;
    }
    // The triangles the last frame drew for an object.
    std::vector<const DrawCommand*> Drawn(const SceneObject* o) {
        // The pointers lead into the backend's last frame, so they must be read before the next
        // Step draws another one.
        std::vector<const DrawCommand*> out;
        for (const auto& c : backend().lastFrame().commands)
            if (c.sourceId == o->GetInstanceID() && c.kind == DrawCommand::Kind::Triangles) out.push_back(&c);
        return out;
    }
    // The entry on track 0 is dereferenced unchecked: after ClearTracks, call SetAnimation before
    // using this.
    static float TrackTime(SkeletonPlayer* s) { return s->state().GetCurrent(0)->trackTime(); }
};

TEST_F(SkeletonComponentTest, PauseProofSkeletonKeepsMovingAtTimeScaleZeroWhileANormalOneStandsStill) {
    SkeletonAnimation* normal = MakeSkeleton("normal");
    SkeletonAnimation* proof = MakeSkeleton("proof", true);
    Step(30);
    EXPECT_NEAR(TrackTime(normal), 0.5f, 1e-4);
    EXPECT_NEAR(TrackTime(proof), 0.5f, 1e-4);
    // Both stand at 0.5 s here. The next 30 frames add 30/60 s to the pause-proof one only. Its
    // track time reads 1.0 after a full one-second Idle cycle, since track time counts on across
    // loops instead of wrapping to 0.
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(TrackTime(normal), 0.5f, 1e-4);
    EXPECT_NEAR(TrackTime(proof), 1.0f, 1e-4);  // one fixed step per frame
    // Switched back with the game: it stops too.
    proof->pauseProof = false;
    // The flag counts from frame to frame: once it is off, ten frames at time scale 0 add nothing.
    Step(10);
    EXPECT_NEAR(TrackTime(proof), 1.0f, 1e-4);
}

TEST_F(SkeletonComponentTest, PauseProofStepIgnoresTheTimeScaleButNotTheSkeletonsOwn) {
    SkeletonAnimation* proof = MakeSkeleton("proof", true);
    proof->timeScale = 0.5f;
    Time::SetTimeScale(3);
    // 60 frames of 1/60 s times the skeleton's own 0.5 give 0.5 s. If the global scale of 3
    // counted as well, the result would be 1.5 s.
    Step(60);
    EXPECT_NEAR(TrackTime(proof), 0.5f, 1e-4);
}

TEST_F(SkeletonComponentTest, UnscaledSkeletonFollowsRealTime) {
    SkeletonAnimation* s = MakeSkeleton("s");
    s->unscaledTime = true;
    Time::SetTimeScale(0.25f);
    // 30 frames of real time are 0.5 s; with the global scale applied they would be only 0.125 s.
    Step(30);
    EXPECT_NEAR(TrackTime(s), 0.5f, 1e-4);
}

TEST_F(SkeletonComponentTest, ManualUpdateAddsToTheScaledAdvanceAndFreezeStopsBoth) {
    SkeletonAnimation* s = MakeSkeleton("s");
    Time::SetTimeScale(0);
    // At time scale 0 the frames add nothing, so the six manual updates alone make up the 0.6 s.
    for (int i = 0; i < 6; ++i) {
        s->Update(0.1f);  // the game's pause list advances it by hand
        Step();
    }
    EXPECT_NEAR(TrackTime(s), 0.6f, 1e-4);
    Time::SetTimeScale(1);
    // Unfrozen, the manual 0.1 s and the ten frames at normal speed would both move the track on
    // from 0.6 s.
    s->freeze = true;
    s->Update(0.1f);
    Step(10);
    EXPECT_NEAR(TrackTime(s), 0.6f, 1e-4);
}

TEST_F(SkeletonComponentTest, CompleteFiresOnTheFrameTheAnimationEndsUnderTick) {
    SkeletonAnimation* s = MakeSkeleton("s");
    TrackEntryPtr up = s->SetAnimation(0, "Up", false);
    int completedOnFrame = -1;
    // The listener writes to a local by reference, which holds as long as it fires inside this
    // test's own Step.
    up->onComplete.Add([&](TrackEntry&) { completedOnFrame = Time::frameCount(); });
    const int start = app().frameCount();
    // Up lasts 0.5 s, so it ends on the 30th frame. The ten frames after that would show a second
    // firing, because it would overwrite completedOnFrame with a later number.
    Step(40);
    EXPECT_EQ(completedOnFrame - start, 30);
}

TEST_F(SkeletonComponentTest, SkinsByNameAndUnknownOnesChangeNothing) {
    SkeletonAnimation* s = MakeSkeleton("s");
    EXPECT_EQ(s->skinName(), "default");
    EXPECT_TRUE(s->HasSkin("C1"));
    EXPECT_FALSE(s->HasSkin("C9"));
    EXPECT_TRUE(s->SetSkin("3"));
    // A failed SetSkin returns false, logs the name it was given and leaves skin "3" in place.
    EXPECT_FALSE(s->SetSkin("C9"));
    EXPECT_EQ(s->skinName(), "3");
    EXPECT_TRUE(Log::Contains("C9"));
    EXPECT_FLOAT_EQ(s->Duration("Up"), 0.5f);
    // An unknown animation has a length of 0 rather than raising an error.
    EXPECT_FLOAT_EQ(s->Duration("Nothing"), 0);
    Step();
    auto drawn = Drawn(s->sceneObject());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->sprite->label, "3");
}

TEST_F(SkeletonComponentTest, DrawsTheSkinAndItsPartsWhereTheObjectIsWithTheMotion) {
    SkeletonAnimation* s = MakeSkeleton("s");
    s->SetSkin("C1");
    // With Idle still on the track its bob would shift the vertices; without tracks the corners
    // depend on the position and the picture size alone.
    s->ClearTracks();  // setup pose
    s->sceneObject()->transform().SetPosition({100, 200, 0});
    Step();
    auto drawn = Drawn(s->sceneObject());
    ASSERT_EQ(drawn.size(), 2u);  // body and hat
    // 200 x 300 pixels at 100 per unit, pivot at the bottom centre, no camera: 1 unit = 1 pixel.
    const auto& v = drawn[0]->vertices;
    // Two triangles make six vertices, with v[0] the lower-left and v[2] the upper-right corner.
    // The picture is 2 x 3 units around x = 100 and upward from y = 200, so x runs from 99 to 101
    // and y from 200 to 203.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[0].position.x, 99, 1e-4);
    EXPECT_NEAR(v[0].position.y, 200, 1e-4);
    EXPECT_NEAR(v[2].position.x, 101, 1e-4);
    EXPECT_NEAR(v[2].position.y, 203, 1e-4);
    EXPECT_EQ(drawn[1]->sprite->name, "C1/hat");
    // Idle bobs 10 pixels (0.1 units) at a quarter period.
    s->SetAnimation(0, "Idle", true);
    // The Step below adds the missing 1/60 s, so the frame is drawn at exactly 0.25 s and y is 200
    // + 0.1.
    s->Update(0.25f - 1.0f / 60);
    Step();
    EXPECT_NEAR(Drawn(s->sceneObject())[0]->vertices[0].position.y, 200.1f, 1e-4);
}

TEST_F(SkeletonComponentTest, FlipMirrorsAndTheRendererSwitchHidesWithoutStopping) {
    SkeletonAnimation* s = MakeSkeleton("s");
    s->ClearTracks();
    s->flipX = true;
    Step();
    // The vertices are copied, not referenced, because later steps replace the frame. Unflipped,
    // v[0].x would be -1, half of the 2 unit width to the left of the pivot.
    auto v = Drawn(s->sceneObject())[0]->vertices;
    EXPECT_NEAR(v[0].position.x, 1, 1e-4);  // the lower-left corner went right
    // The skeleton colour tints it (grey for an unowned chef); a fade motion takes the alpha.
    s->skeletonColor = Color(95 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1);
    s->SetAnimation(0, "Down", false);
    s->Update(0.25f - 1.0f / 60);  // half of Down: fully faded
    Step();
    Color c = Drawn(s->sceneObject())[0]->color;
    // The fade changes alpha alone; the red channel still carries the tint.
    EXPECT_FLOAT_EQ(c.r, 95 / 255.0f);
    EXPECT_NEAR(c.a, 0, 1e-5);
    // Hiding removes the draw commands but not the advance: the new Idle still gains 10/60 s.
    s->rendererEnabled = false;
    s->SetAnimation(0, "Idle", true);
    Step(10);
    EXPECT_TRUE(Drawn(s->sceneObject()).empty());
    EXPECT_NEAR(TrackTime(s), 10.0f / 60, 1e-4);
}

TEST_F(SkeletonComponentTest, InitializeShowsStartingSkinAndAnimationAndDropsOldListeners) {
    SkeletonAnimation* s = MakeSkeleton("s");
    int starts = 0;
    // MakeSkeleton has already started Idle, so a count above zero could only come from a start
    // after this point.
    s->state().onStart.Add([&](TrackEntry&) { ++starts; });
    s->initialSkinName = "C1";
    s->startingAnimation = "Up";
    s->startingLoop = false;
    s->flipX = true;
    s->Initialize(true);
    EXPECT_EQ(s->skinName(), "C1");
    EXPECT_EQ(s->CurrentAnimationName(0), "Up");
    EXPECT_TRUE(s->flipX);  // a setting of the component
    // This start would raise the count if the listener had survived Initialize.
    s->SetAnimation(0, "Idle", true);
    EXPECT_EQ(starts, 0);
}

TEST_F(SkeletonComponentTest, NewDataOnAnInactiveObjectShowsAtItsNextActivation) {
    SkeletonAnimation* s = MakeSkeleton("s");
    s->sceneObject()->SetActive(false);
    // Copies the data, because the loaded object is shared through the resource cache and the
    // edits below would otherwise reach its other users.
    auto other = std::make_shared<SkeletonData>(*app().resources().LoadSkeletonData("Test/Chef"));
    other->path = "Other";
    other->defaultSkin = "3";
    s->SetSkeletonData(other);
    // The starting animation is set after the data and still shows, because on an inactive object
    // the set-up waits for activation. The skin comes from the new data's default, as no initial
    // skin is named.
    s->startingAnimation = "Spin";
    s->startingLoop = true;
    s->sceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(s->skinName(), "3");
    EXPECT_EQ(s->CurrentAnimationName(0), "Spin");
}

TEST_F(SkeletonComponentTest, ChangeAndFreezeHoldsTheFirstFrame) {
    SceneObject* o = Make("graphic");
    auto* g = o->AddComponent<SkeletonGraphic>();
    g->SetSkeletonData(app().resources().LoadSkeletonData("Test/Chef"));
    g->initialSkinName = "C1";
    g->startingAnimation = "Idle";
    g->freeze = false;
    g->Initialize(true);
    // A zero-length update runs the animation without moving its time. It comes before freeze is
    // set, since a frozen skeleton ignores Update.
    g->Update(0);
    g->freeze = true;
    Step(30);
    EXPECT_FLOAT_EQ(g->state().GetCurrent(0)->trackTime(), 0);
    EXPECT_EQ(g->skinName(), "C1");
}

TEST_F(SkeletonComponentTest, GraphicDrawsInCanvasUnitsWithItsColourAndMaterial) {
    SceneObject* o = Make("graphic");
    auto* g = o->AddComponent<SkeletonGraphic>();
    g->SetSkeletonData(app().resources().LoadSkeletonData("Test/Chef"));
    g->color = Color(1, 1, 1, 0.5f);
    DrawList list;
    RenderContext ctx;
    // Called directly, without a canvas. The last argument is an inherited alpha that multiplies
    // the graphic's own: 0.5 * 0.5 = 0.25.
    g->EmitGraphic(list, ctx, 0.5f);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_FLOAT_EQ(list.commands[0].color.a, 0.25f);
    // The 300 pixel picture stays 300 high here, where SkeletonAnimation would divide by 100 and
    // draw it 3 units high.
    EXPECT_NEAR(list.commands[0].vertices[2].position.y, 300, 1e-3);  // data pixels = canvas units
    g->material = Material::Make("FillMaterial", MaterialLook::Silhouette);
    // Without clearing, commands[0] would still be the one from the first call.
    list.Clear();
    g->EmitGraphic(list, ctx, 1);
    ASSERT_EQ(list.commands.size(), 1u);
    // The silhouette look swaps in a plain black sprite with no label.
    EXPECT_EQ(list.commands[0].sprite->color, Color(0, 0, 0, 1));
    EXPECT_TRUE(list.commands[0].sprite->label.empty());
    // The cached data's own sprite is untouched.
    EXPECT_EQ(g->skeletonData()->FindSkin("default")->sprite->label, "Chef");
}

TEST_F(SkeletonComponentTest, MissingDataOrAnimationLogsAndDoesNothing) {
    SkeletonAnimation* s = Make("s")->AddComponent<SkeletonAnimation>();
    // After a failed load the component holds no data, and the calls below answer null, false or 0
    // instead of failing.
    EXPECT_FALSE(s->LoadSkeletonData("Test/Nobody"));
    EXPECT_EQ(s->SetAnimation(0, "Idle", true), nullptr);
    EXPECT_FALSE(s->SetSkin("C1"));
    EXPECT_FLOAT_EQ(s->Duration("Idle"), 0);
    Step(2);
    EXPECT_TRUE(Drawn(s->sceneObject()).empty());
}

TEST_F(SkeletonComponentTest, SkeletonAnimatorShowsTheAnimatorsClipAtItsTime) {
    SceneObject* o = Make("waiter");
    auto* anim = o->AddComponent<Animator>();
    anim->SetController(AnimatorControllerBuilder("Waiter")
                            .Int("Action")
                            .State("Stand", {"Idle", 1.0f, true})
                            .State("Serve", {"Up", 0.5f, false})
                            .Transition("Stand", "Serve")
                            .When("Action", ConditionMode::Equals, 1)
                            .Build());
    auto* sk = o->AddComponent<SkeletonAnimator>();
    sk->SetSkeletonData(app().resources().LoadSkeletonData("Test/Chef"));
    std::vector<std::string> seen;
    // 12 frames are 0.2 s, well short of Idle's 1 s, so Idle never completes. Up then ends within
    // the 40 frames that follow, which leaves "Up" as the single entry in seen.
    Step(12);
    EXPECT_EQ(sk->CurrentAnimationName(0), "Idle");
    sk->state().onComplete.Add([&](TrackEntry& e) { seen.push_back(e.animationName()); });
    anim->SetInteger("Action", 1);
    Step(40);
    EXPECT_EQ(sk->CurrentAnimationName(0), "Up");
    EXPECT_EQ(seen, (std::vector<std::string>{"Up"}));
    // Pause-proof through the animator's unscaled mode.
    anim->SetInteger("Action", 0);
    // No transition leads back from Serve, so Stand is entered directly. Action is set to 0 first,
    // as a value of 1 would meet the condition for Serve again.
    anim->Play("Stand");
    anim->updateMode = Animator::UpdateMode::UnscaledTime;
    Time::SetTimeScale(0);
    // 30 unscaled frames move the animator, and the skeleton with it, 0.5 s from the start of
    // Stand.
    Step(30);
    EXPECT_EQ(sk->CurrentAnimationName(0), "Idle");
    EXPECT_NEAR(sk->state().GetCurrent(0)->trackTime(), 0.5f, 1e-4);
}

// The skeleton catches up with a state its animator entered after the late hooks, on that frame,
// whether the frame's draw list is collected or not.
TEST_F(SkeletonComponentTest, SkeletonAnimatorCatchesUpAsTheFrameIsDrawnEvenWhenNoListIsCollected) {
    for (const bool onRead : {false, true}) {
        SCOPED_TRACE(onRead ? "list collected when read" : "list collected every frame");
        app().CollectDrawListsOnRead(onRead);
        SceneObject* o = Make("waiter");
        auto* anim = o->AddComponent<Animator>();
        anim->SetController(AnimatorControllerBuilder("Waiter")
                                .State("Stand", {"Idle", 1.0f, true})
                                .State("Serve", {"Up", 0.5f, false})
                                .Build());
        auto* sk = o->AddComponent<SkeletonAnimator>();
        sk->SetSkeletonData(app().resources().LoadSkeletonData("Test/Chef"));
        Step(3);
        ASSERT_EQ(sk->CurrentAnimationName(0), "Idle");
        const int hook = app().AddPhaseHook(FramePhase::Late, [&] { anim->Play("Serve"); });
        // One frame only: a second would let the skeleton catch up in its ordinary update and hide
        // a missed one.
        Step();
        // The hook calls through anim, so it has to go before the object is destroyed.
        app().RemovePhaseHook(hook);
        EXPECT_EQ(sk->CurrentAnimationName(0), "Up");
        // Destruction is carried out as a frame ends, so the Step below clears this waiter before
        // the next round makes its own.
        Destroy(o);
        Step();
    }
}

}  // namespace

namespace {
using namespace engine;

class SkeletonInCanvasTest : public bistro_test::ResourceFixture {};

TEST_F(SkeletonInCanvasTest, OverlayCanvasDrawsItsSkeletonGraphicAtTheObjectsPlace) {
    SceneObject* root = Make("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    SceneObject* child = Make("Coin", root);
    child->AddComponent<RectTransform>();
    auto* g = child->AddComponent<SkeletonGraphic>();
    g->SetSkeletonData(app().resources().LoadSkeletonData("Test/Chef"));
    // Initialize is never called here; the starting animation has to come up by itself within the
    // two frames.
    g->startingAnimation = "Idle";
    g->startingLoop = true;
    Step(2);
    int found = 0;
    for (const auto& c : backend().lastFrame().commands)
        if (c.sourceId == child->GetInstanceID() && c.kind == DrawCommand::Kind::Triangles) ++found;
    // Exactly one command: the default skin is a single picture, and the canvas must not draw it
    // twice.
    EXPECT_EQ(found, 1);
    EXPECT_EQ(g->CurrentAnimationName(0), "Idle");
    // Just a time above zero is asked for, which leaves open the frame on which the animation
    // starts.
    EXPECT_GT(g->state().GetCurrent(0)->trackTime(), 0);
}

}  // namespace

namespace {
TEST_F(SkeletonComponentTest, SkinsMadeInCodeWithoutPicturesDrawNothingInsteadOfFailing) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->path = "Code/Bare";
    engine::SkeletonSkin bare;
    bare.name = "bare";
    bare.parts.push_back({});  // a part without a picture either
    data->skins.push_back(bare);
    data->defaultSkin = "bare";
    engine::SceneObject* o = Make("bare");
    auto* s = o->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonData(data);
    Step(2);
    // An empty draw list passes too; what matters is that both frames run through and nothing is
    // drawn under this object's id.
    for (const auto& cmd : app().lastDrawList().commands) EXPECT_NE(cmd.sourceId, o->GetInstanceID());
}
}  // namespace
