// Announcements pause the game for exactly their "Play" animation behind the raised mask and go
// 0.1 s after play resumes; scenery decorations play on their interval or on a tap until nightfall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/content.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_renderer.h"
#include "level/announce/animation_broad.h"
#include "level/announce/animation_event_constant.h"
#include "level/announce/animation_event_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/game_mask_manager.h"
#include "level/hub/layer_utils.h"
#include "level/night/night_effect.h"
#include "level/pause/game_time_manager.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::AnimationEventConstant;

// Builds the small scene the announcements need: hub, time manager, mask and announcement manager,
// wired together by hand. DecorationTest derives from it, so scenery decorations run against the
// same hub and clock.
class AnnounceTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        engine::SceneObject* hubObj = Make("EventCenter");
        // The hub object is made inactive and is not activated in SetUp; the hub holds the
        // references that SetUp and the tests put into it.
        hubObj->SetActive(false);
        hub = hubObj->AddComponent<bistro::EventCenter>();
        // The static instance is set by hand, so code that reaches the hub through it finds this
        // test's hub.
        bistro::EventCenter::instance = hub;
        time = Make("GameTimeManager")->AddComponent<bistro::GameTimeManager>();
        hub->gameTimeManager = time;

        engine::SceneObject* maskObj = Make("GameMaskManager");
        // The mask object stays inactive until its MapMask child exists, has a sorting order and
        // is stored in mapMask. Activated earlier, the manager would start without the mask it has
        // to raise and put back.
        maskObj->SetActive(false);
        mask = maskObj->AddComponent<bistro::GameMaskManager>();
        engine::SceneObject* mapMask = Make("MapMask", maskObj);
        mapMask->AddComponent<engine::SpriteRenderer>()->sortingOrder = 5;
        mapMask->SetActive(false);
        mask->mapMask = mapMask;
        maskObj->SetActive(true);

        manager = Make("AnimationEventManager")->AddComponent<bistro::AnimationEventManager>();
    }

    void TearDown() override {
        // The static reference would outlive the test, so it is cleared before the base fixture's
        // TearDown runs.
        bistro::EventCenter::instance.Reset();
        HeadlessFixture::TearDown();
    }

    // The pause is read from the global time scale: 0 while an announcement holds the game, 1
    // while play runs.
    float Scale() const { return engine::Time::timeScale(); }

    engine::Ref<bistro::EventCenter> hub;
    bistro::GameTimeManager* time = nullptr;
    bistro::GameMaskManager* mask = nullptr;
    bistro::AnimationEventManager* manager = nullptr;
};

TEST_F(AnnounceTest, AnAnnouncementPausesForItsLengthAndGoesAfterPlayResumes) {
    engine::SceneObject* obj = manager->Broad(AnimationEventConstant::Thief_Animation);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->parent(), manager->sceneObject());
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_TRUE(mask->mapMask->activeSelf());
    // The mask moves to order 22 for the announcement, away from the 5 it was given in SetUp.
    EXPECT_EQ(bistro::LayerUtils::GetObjectOrder(mask->mapMask.get()), 22);
    EXPECT_EQ(Scale(), 0.0f);

    // 2.4 s of pause-proof steps, one per frame.
    const int frames = static_cast<int>(std::ceil(2.4f / engine::Time::fixedDeltaTime()));
    // The pause has to end inside a window of three steps: the scale is still 0 after frames - 2
    // steps and back at 1 after frames + 1. The slack absorbs the rounding up in frames.
    Step(frames - 2);
    EXPECT_EQ(Scale(), 0.0f);
    Step(3);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(obj->activeSelf()) << "still shown right after the pause";
    // 0.2 s is twice the 0.1 s delay between the end of the pause and the hiding, so both the
    // announcement and the mask must be gone afterwards.
    StepSeconds(0.2f);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(mask->mapMask->activeSelf());
    // Compared with the order the manager remembered, not with a number, because the raise must be
    // undone to whatever the mask had before.
    EXPECT_EQ(bistro::LayerUtils::GetObjectOrder(mask->mapMask.get()), mask->mapMaskInitOrder);
}

TEST_F(AnnounceTest, EveryAnnouncementIsANewObject) {
    engine::SceneObject* a = manager->Broad(AnimationEventConstant::Bastard_Animation);
    // No step runs between the two calls, so the first announcement is still up when the second is
    // asked for and must not be handed out again.
    engine::SceneObject* b = manager->Broad(AnimationEventConstant::FeverSign_Animation);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
}

TEST_F(AnnounceTest, ATypeWithoutTemplateShowsNothingAndDoesNotPause) {
    // The cast passes a raw type number instead of a named constant. A null result has to go with
    // an untouched time scale, since there is no announcement whose end could resume play.
    EXPECT_EQ(manager->Broad(static_cast<uint8_t>(9)), nullptr);
    EXPECT_EQ(Scale(), 1.0f);
}

// Adds a scenery decoration with a skeleton and a button, plus helpers to read its animation and
// tap it.
class DecorationTest : public AnnounceTest {
protected:
    bistro::AnimationBroad* MakeDecoration(bistro::BroadState state, float interval = 10.0f) {
        engine::SceneObject* obj = Make("Decoration");
        // Kept inactive until the button child, state and interval are in place, so that the
        // component meets its final settings when it is activated. Setting them after activation
        // could leave it running on its defaults.
        obj->SetActive(false);
        auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
        skeleton->LoadSkeletonData("Level/Announce/EventAnimation_1");
        engine::SceneObject* button = Make("Button", obj);
        button->AddComponent<engine::Button>();
        auto* broad = obj->AddComponent<bistro::AnimationBroad>();
        broad->state = state;
        broad->Interval_Time = interval;
        obj->SetActive(true);
        return broad;
    }

    // An empty string means that no animation is current, which is how the tests express "has not
    // played".
    static std::string Playing(bistro::AnimationBroad* broad) {
        return broad->sceneObject()->GetComponent<engine::SkeletonAnimation>()->CurrentAnimationName();
    }

    // Invokes the click handlers directly, without going through input or hit testing, so these
    // tests don't depend on where the button lies on screen.
    static void TapOn(bistro::AnimationBroad* broad) {
        broad->sceneObject()->Find("Button")->GetComponent<engine::Button>()->onClick.Invoke();
    }
};

TEST_F(DecorationTest, AnAutomaticDecorationPlaysOnItsIntervalOfGameTime) {
    bistro::AnimationBroad* broad = MakeDecoration(bistro::BroadState::Auto, 3.0f);
    // The two waits straddle the 3 s interval: nothing at 2.9 s, playing by 3.1 s.
    StepSeconds(2.9f);
    EXPECT_EQ(Playing(broad), "");
    StepSeconds(0.2f);
    EXPECT_EQ(Playing(broad), "Play");
}

TEST_F(DecorationTest, AnOnClickDecorationOnlyPlaysWhenTapped) {
    bistro::AnimationBroad* broad = MakeDecoration(bistro::BroadState::OnClick);
    // 12 s is longer than the default interval of 10 s, so a decoration that wrongly ran on its
    // interval would have played by now.
    StepSeconds(12.0f);
    EXPECT_EQ(Playing(broad), "");
    EXPECT_EQ(broad->timer, nullptr);
    TapOn(broad);
    EXPECT_EQ(Playing(broad), "Play");
}

TEST_F(DecorationTest, AfterNightfallATapPlaysNoAnimation) {
    engine::SceneObject* nightObj = Make("NightEffect");
    nightObj->SetActive(false);
    auto* night = nightObj->AddComponent<bistro::NightEffect>();
    night->isInNight = true;
    // Night is already set on the hub before the decoration is made, so it is in force from the
    // decoration's activation on.
    hub->nightEffect = night;
    Make("GameManager")->AddComponent<bistro::GameManager>()->isLowEndDevice = false;
    bistro::AnimationBroad* broad = MakeDecoration(bistro::BroadState::OnClick);
    TapOn(broad);
    // The same tap gives "Play" in the test above; here the skeleton must stay without an
    // animation.
    EXPECT_EQ(Playing(broad), "");
}

}  // namespace
