/*
 * Drives an energy icon's flight by stepping the headless application and reads its position and a
 * callback counter along the way. InitData starts a flight from one point to another; on arrival
 * the icon swells, runs the callback and destroys its own object. The tests also cover several
 * flights at once and a flight under a stopped game clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "shell/energy/common_energy_fly_obj.h"
#include "support/headless_fixture.h"

namespace {

using bistro::CommonEnergyFlyObj;

class EnergyFlyTest : public bistro_test::HeadlessFixture {
protected:
    // The object starts inactive, so the first test can show that InitData is what switches it on.
    CommonEnergyFlyObj* Icon() {
        engine::SceneObject* obj = Make("EnergyIcon");
        obj->SetActive(false);
        return obj->AddComponent<CommonEnergyFlyObj>();
    }
};

TEST_F(EnergyFlyTest, AnIconReachesItsEndThenSwellsRunsItsCallbackOnceAndIsGone) {
    CommonEnergyFlyObj* icon = Icon();
    // The icon destroys its object, so the test holds a Ref, which then reads as null.
    engine::Ref<engine::SceneObject> obj(icon->sceneObject());
    int arrived = 0;
    icon->InitData({-300, 100}, {200, 400}, [&] { ++arrived; });
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_TRUE(icon->doani);
    const engine::Vec3 start = obj->transform().position();
    EXPECT_FLOAT_EQ(start.x, -300);
    EXPECT_FLOAT_EQ(start.y, 100);

    Step(15);  // a quarter second: on the way, not there
    engine::Vec3 mid = obj->transform().position();
    EXPECT_GT(std::hypot(mid.x - 200, mid.y - 400), 1.0f);
    Step(15);  // 0.5 s: at the end point, swelling
    const engine::Vec3 end = obj->transform().position();
    EXPECT_NEAR(end.x, 200, 1e-3f);
    EXPECT_NEAR(end.y, 400, 1e-3f);
    EXPECT_EQ(arrived, 0);
    // 0.5 s of steps plus 0.12 s gets past the swelling, which delays the callback beyond the
    // arrival.
    StepSeconds(0.12f);
    EXPECT_EQ(arrived, 1);
    Step(3);
    EXPECT_FALSE(obj.get()) << "the icon destroys itself after arrival";
    EXPECT_EQ(arrived, 1);
}

TEST_F(EnergyFlyTest, FiveIconsStartedTogetherArriveFiveTimes) {
    int arrivals = 0;
    for (int i = 0; i < 5; ++i) Icon()->InitData({0, static_cast<float>(i) * 50}, {300, 300}, [&] { ++arrivals; });
    StepSeconds(1.0f);
    EXPECT_EQ(arrivals, 5);
}

TEST_F(EnergyFlyTest, TheFlightStandsStillWhileTheGameIsPaused) {
    CommonEnergyFlyObj* icon = Icon();
    engine::Ref<engine::SceneObject> obj(icon->sceneObject());
    int arrived = 0;
    icon->InitData({0, 0}, {100, 0}, [&] { ++arrived; });
    Step(6);
    app().clock().timeScale = 0;
    // Read after the clock stops with no step between, so the exact comparison below holds.
    const engine::Vec3 held = obj->transform().position();
    StepSeconds(1.0f);
    EXPECT_EQ(obj->transform().position().x, held.x);
    EXPECT_EQ(arrived, 0);
    app().clock().timeScale = 1;
    StepSeconds(1.0f);
    EXPECT_EQ(arrived, 1);
}

}  // namespace
