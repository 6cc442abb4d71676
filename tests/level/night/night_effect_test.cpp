// Night fall and closing over the real scene pictures: each scene's way of shading, the closing
// order with and without an owed fever, a pause that holds the sequence, and low-end devices.
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/sprite_renderer.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_constant.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/night/night_effect.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/fever/fever_controller.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::EventCenter;
using bistro::NightEffect;
using engine::SceneObject;

// A fever stage that runs until the test ends it, as the top bar's countdown would.
class HeldFever : public bistro::FeverController {
public:
    // ShowView only adds to this count and opens nothing, so the fever lasts until a test calls
    // OnEndFever on the hub.
    int shown = 0;
    void ShowView(const bistro::MVCInputData*) override { ++shown; }
};

class NightTest : public bistro_test::HeadlessFixture {
protected:
    // Content is registered before a test can call Build, which instantiates the scene picture by
    // its resource path.
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
    }

    // A level hub, a chef, and the night effect over the picture of that scene number.
    void Build(int sceneNumber, bool lowEnd = false) {
        // The hub, the chefs, the picture and the night effect are all wired to each other between
        // BeginBuild and EndBuild, so the references are complete before the first Step runs.
        app().BeginBuild();
        SceneObject* coreObj = Make("GameManager");
        core = coreObj->AddComponent<bistro::GameManager>();
        SceneObject* hubObj = Make("EventCenter");
        hub = hubObj->AddComponent<EventCenter>();
        time = hubObj->AddComponent<bistro::GameTimeManager>();
        chefs = Make("GameChefManager")->AddComponent<bistro::GameChefManager>();
        chef = Make("Chef_1");
        chefs->chefObjList.emplace_back(chef);
        hub->gameChefManager = chefs;
        SceneObject* view = Make("SceneObjectView");
        picture = engine::Resources::Current().Instantiate(
            std::string(bistro::GameSceneConstant::Scene_Path) + "Scene_" + std::to_string(sceneNumber), view);
        // The picture gets the same name for each scene number, so the number reaches the night
        // effect only through the name that a test passes to Show.
        picture->SetName("Scene");
        night = Make("NightEffect")->AddComponent<NightEffect>();
        night->sceneObjectView = view;
        night->nightShade = Shade("NightShade");
        night->lightShade = Shade("LightShade");
        hub->nightEffect = night;
        app().EndBuild();
        // The flag is set before any test calls Show or CloseRestaurant, so both see the wanted
        // kind of device from the start.
        core->isLowEndDevice = lowEnd;
        Step();
    }

    // The shade is parented to the night effect's object, so Build must have assigned night before
    // calling this. It starts inactive and fully transparent, which means that a shade found
    // active or opaque later was changed by the effect.
    SceneObject* Shade(const std::string& name) {
        SceneObject* obj = Make(name, night->sceneObject());
        obj->AddComponent<engine::SpriteRenderer>()->color.a = 0;
        obj->SetActive(false);
        return obj;
    }

    static float Alpha(SceneObject* obj) { return obj->GetComponent<engine::SpriteRenderer>()->color.a; }
    // The index counts from 0 in child order under "Lights"; the tests reach the child called
    // "Light" by its path instead.
    SceneObject* Lamp(int i) { return picture->Find("Lights")->GetChild(i); }
    // Time passes in frames of a sixtieth of a second. The added half rounds to the nearest frame
    // before the cast cuts off the fraction: 1.1 s gives 66 frames even if the product lands just
    // below 66.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

    bistro::GameManager* core = nullptr;
    EventCenter* hub = nullptr;
    bistro::GameTimeManager* time = nullptr;
    bistro::GameChefManager* chefs = nullptr;
    SceneObject* chef = nullptr;
    SceneObject* picture = nullptr;
    NightEffect* night = nullptr;
};

TEST_F(NightTest, SceneNumberIsTheNumberAfterTheLastUnderscore) {
    // The function is static and needs no Build. "Scene_12" must give 12 and not 2, and a name
    // without an underscore or without digits after it gives 0 instead of failing.
    EXPECT_EQ(NightEffect::SceneNumber("Scene_3"), 3);
    EXPECT_EQ(NightEffect::SceneNumber("Scene_12"), 12);
    EXPECT_EQ(NightEffect::SceneNumber("Scene"), 0);
    EXPECT_EQ(NightEffect::SceneNumber("Scene_x"), 0);
}

TEST_F(NightTest, LampScenesShadeTheirFirstTwoLampsTheSecondToFourFifths) {
    Build(5);
    night->Show("Scene_5");
    EXPECT_TRUE(night->IsInNight());
    EXPECT_EQ(night->sceneID, 5);
    EXPECT_TRUE(Lamp(0)->activeSelf());
    // The waits add up from Show: the second lamp is still off at 0.5 s and on at 1.1 s, and both
    // fades have reached their final alpha by 3.3 s.
    Seconds(0.5f);
    EXPECT_FALSE(Lamp(1)->activeSelf()) << "the second lamp waits a second";
    Seconds(0.6f);
    EXPECT_TRUE(Lamp(1)->activeSelf());
    Seconds(2.2f);
    EXPECT_FLOAT_EQ(Alpha(Lamp(0)), 1.0f);
    EXPECT_NEAR(Alpha(Lamp(1)), 0.8f, 1e-4);
    EXPECT_FALSE(picture->Find("Lights/Light")->activeSelf()) << "no night step lights the rest";
    EXPECT_FALSE(night->nightShade->activeSelf());
}

TEST_F(NightTest, OtherScenesDarkenThenRaiseTheLampLightAndTheirOwnStep) {
    Build(1);
    night->Show("Scene_1");
    EXPECT_TRUE(night->nightShade->activeSelf());
    EXPECT_FALSE(night->lightShade->activeSelf());
    // At 1.1 s the delayed light shade and the scene's own step have both begun; at 3.2 s all
    // three fades must be complete.
    Seconds(1.1f);
    EXPECT_TRUE(night->lightShade->activeSelf());
    // Scene 1's own step lights every lamp a second after night falls.
    for (int i = 0; i < picture->Find("Lights")->childCount(); ++i) EXPECT_TRUE(Lamp(i)->activeSelf());
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(Alpha(night->nightShade.get()), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(night->lightShade.get()), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(picture->Find("Lights/Light")), 1.0f);
}

TEST_F(NightTest, TheSeasideDinersStreetDoorsSwingAtNight) {
    Build(2);
    night->Show("Scene_2");
    // No Step runs after Show, so the animation has to be set on track 0 within the call itself.
    for (const char* door : {"Bottom/Outside_DoorDer", "Bottom/Outside_Der_1"}) {
        auto* skeleton = picture->Find(door)->GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        ASSERT_NE(skeleton->state().GetCurrent(0), nullptr) << door;
        EXPECT_EQ(skeleton->state().GetCurrent(0)->animationName(), "Idle");
    }
}

TEST_F(NightTest, ClosingHidesTheChefsPutsOutTheLightsAndEndsThreeSecondsLater) {
    Build(5);
    night->Show("Scene_5");
    // By now the lamp fades are over, so what is measured next comes from closing alone. In this
    // scene the night shade stayed inactive through the night, and it is closing that raises it.
    Seconds(3.5f);
    night->CloseRestaurant();
    EXPECT_FALSE(chef->activeSelf()) << "no fever owed: the chefs leave at once";
    // The lights are out and the shade is opaque at 2.1 s, but the end is due only at three
    // seconds: still open here, ended at 3.1 s.
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(Alpha(picture->Find("Lights/Light")), 0.0f);
    EXPECT_TRUE(night->nightShade->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(night->nightShade.get()), 1.0f);
    EXPECT_FALSE(night->IsEnded());
    Seconds(1.0f);
    EXPECT_TRUE(night->IsEnded());
}

TEST_F(NightTest, APauseDuringClosingDelaysTheEndByItsLength) {
    Build(3);
    // Closing works without a Show before it. Running time is 1.0 + 1.8 = 2.8 s at the first check
    // and 3.2 s at the second. If the five paused seconds counted, the first check would already
    // find the sequence ended.
    night->CloseRestaurant();
    Seconds(1.0f);
    time->PauseTimeScale();
    Seconds(5.0f);
    time->ResumeTimeScale();
    Seconds(1.8f);
    EXPECT_FALSE(night->IsEnded());
    Seconds(0.4f);
    EXPECT_TRUE(night->IsEnded());
}

TEST_F(NightTest, WithAFeverOwedTheChefsLeaveOnlyAfterTheFever) {
    Build(4);
    auto* fever = Make("FeverHeaven")->AddComponent<HeldFever>();
    hub->feverController = fever;
    // The controller must be on the hub before the fever is requested. The request alone leaves
    // the chefs in place; they are still there five seconds into closing, longer than a whole
    // closing without a fever.
    hub->DoFeverAfterEndGame(nullptr);
    night->CloseRestaurant();
    EXPECT_EQ(fever->shown, 1);
    Seconds(5.0f);
    EXPECT_TRUE(chef->activeSelf());
    EXPECT_FALSE(night->IsEnded());
    // The top bar ends the fever: time runs again and the closing goes on.
    time->ResumeTimeScale();
    // The chefs are hidden inside this call, with no frame in between, and the three seconds to
    // the end count from here rather than from CloseRestaurant.
    hub->OnEndFever();
    EXPECT_FALSE(chef->activeSelf());
    Seconds(3.1f);
    EXPECT_TRUE(night->IsEnded());
}

TEST_F(NightTest, ALowEndDeviceSkipsTheShadesButStillCloses) {
    Build(5, /*lowEnd=*/true);
    night->Show("Scene_5");
    EXPECT_TRUE(night->IsInNight());
    // Night is recorded, yet the scene number stays 0 although the name says 5, and the first
    // lamp, which other devices switch on at once, stays off.
    EXPECT_EQ(night->sceneID, 0);
    Seconds(1.5f);
    EXPECT_FALSE(Lamp(0)->activeSelf());
    EXPECT_FALSE(night->nightShade->activeSelf());
    night->CloseRestaurant();
    EXPECT_FALSE(chef->activeSelf());
    // Skipping the shades does not shorten closing: 2.9 s is too early and 3.1 s is enough, as on
    // other devices.
    Seconds(2.9f);
    EXPECT_FALSE(night->IsEnded());
    EXPECT_FALSE(night->nightShade->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(night->IsEnded());
}

}  // namespace
