// Street figures: the Passby walking between its two turning points on game time, with a new speed
// and look at each turn and alternating shouts when tapped; the Passer walking its positions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/anim/skeleton_animator.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_query.h"
#include "level/passby/passby.h"
#include "level/passby/passer.h"
#include "support/headless_fixture.h"

namespace {

using bistro::Passby;
using bistro::Passer;

class PassbyTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        engine::SceneObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        // The camera is centred on (16, 16), close to the figure's start at (20, 16), so that the
        // tap test can turn the button's place into a point on the screen.
        cam->transform().SetPosition({16, 16, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 20;
        obj = engine::Resources::Current().Instantiate("prefabs/ModelPrefab/Passby");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests below use obj
        // without checking it again.
        ASSERT_NE(obj, nullptr);
        passby = obj->GetComponent<Passby>();
        obj->transform().SetLocalPosition({20, 16, 0});
        Step();  // its first frame: speed, look and the shout
    }

    std::string Skin() const {
        return obj->Find("Animator")->GetComponent<engine::SkeletonAnimator>()->skinName();
    }

    engine::SceneObject* obj = nullptr;
    Passby* passby = nullptr;
};

TEST_F(PassbyTest, StartsWithAWholeSpeedFromTwoToFiveAndACustomerSkin) {
    EXPECT_GE(passby->speed, 2.0f);
    EXPECT_LE(passby->speed, 5.0f);
    // The cast drops the fraction, so only a whole speed equals itself afterwards: 3.0 gives 3 and
    // matches, while 3.4 would also give 3 and fail.
    EXPECT_EQ(passby->speed, static_cast<float>(static_cast<int>(passby->speed)));
    const std::string skin = Skin();
    // This has to be fatal, because the lines below index both characters of the name.
    ASSERT_EQ(skin.size(), 2u);
    EXPECT_EQ(skin[0], 'C');
    EXPECT_GE(skin[1], '1');
    EXPECT_LE(skin[1], '8');
}

TEST_F(PassbyTest, TurnsLeftAtTheRightTurningPoint) {
    passby->speed = 5;
    passby->way = true;
    // One frame is 1/60 s, so at 5 units a second the figure moves about 0.083: 44.95 becomes
    // 45.033, past a turn at x = 45. From 44.9 it gets to 44.983 first and to 45.067 on the next
    // frame.
    obj->transform().SetLocalPosition({44.95f, 16, 0});
    Step();
    EXPECT_FALSE(passby->way);
    const engine::Vec3 s = obj->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 1.3f);
    EXPECT_FLOAT_EQ(s.y, 1.3f);
    // From 44.9 one frame of 5 units a second is not yet there; the second is.
    passby->speed = 5;
    // The turn above cleared the flag and drew a new speed, so both are set again before the
    // second approach.
    passby->way = true;
    obj->transform().SetLocalPosition({44.9f, 16, 0});
    Step();
    EXPECT_TRUE(passby->way);
    Step();
    EXPECT_FALSE(passby->way);
}

TEST_F(PassbyTest, TurnsRightMirroredAtTheLeftTurningPoint) {
    passby->speed = 4;
    passby->way = false;
    // At 4 units a second a frame covers about 0.067, which takes -11.95 to -12.017, just past a
    // turn at x = -12.
    obj->transform().SetLocalPosition({-11.95f, 16, 0});
    Step();
    EXPECT_TRUE(passby->way);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, -1.3f);
    // Taken after the turn, so the next frame shows only the new direction; the comparison holds
    // whatever speed the turn has drawn.
    const float x = obj->transform().localPosition().x;
    Step();
    EXPECT_GT(obj->transform().localPosition().x, x);
}

TEST_F(PassbyTest, WalksSpeedUnitsASecondAndStandsStillInPause) {
    passby->speed = 3;
    passby->way = true;
    obj->transform().SetLocalPosition({10, 16, 0});
    // Sixty frames make one second, so speed 3 carries the figure from 10 to 13, far enough from
    // both turning points that no turn can change the speed on the way.
    Step(60);
    EXPECT_NEAR(obj->transform().localPosition().x, 13.0f, 0.01f);
    engine::Application::Current().clock().timeScale = 0;
    Step(60);
    EXPECT_NEAR(obj->transform().localPosition().x, 13.0f, 0.01f);
}

TEST_F(PassbyTest, TapsShoutCustomerTwoThenOneThenTwo) {
    engine::SceneObject* button = obj->Find("Button");
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // The figure walks on between taps, so the button's place is asked for again each time;
        // the first point would soon be stale.
        const auto at = engine::ui::ScreenPositionOf(button);
        ASSERT_TRUE(at.has_value());
        Tap(*at);
        Step();
        heard.push_back(passby->lastYell);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Customer_2", "Customer_1", "Customer_2"}));
}

class PasserTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        obj = engine::Resources::Current().Instantiate("prefabs/ModelPrefab/Passer");
        ASSERT_NE(obj, nullptr);
        passer = obj->GetComponent<Passer>();
        // Known positions replace those of the prefab, so that each leg has an end the test can
        // name.
        passer->posArray = {0, 10, 20};
    }

    // Steps until the passer arrives at its current target; answers the x it reached.
    float WalkLeg() {
        // Arrival is seen as a change of the target index. The limit of 840 frames is 14 s, while
        // the longest leg, 20 units at the slowest speed of 7, takes under 3 s of walking. If the
        // limit is hit, the x returned is simply where the figure stands, and the caller's
        // comparison fails.
        const int index = passer->crtPosIndex;
        for (int i = 0; i < 60 * 14 && passer->crtPosIndex == index; ++i) Step();
        return obj->transform().localPosition().x;
    }

    engine::SceneObject* obj = nullptr;
    Passer* passer = nullptr;
};

TEST_F(PasserTest, WalksItsPositionsRoundAndTurnsAtEach) {
    passer->ResetState();
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 0.0f);
    passer->StartMove();
    EXPECT_EQ(passer->crtPosIndex, 1);
    EXPECT_GE(passer->speed, 7.0f);
    EXPECT_LE(passer->speed, 12.9f);
    std::vector<float> reached;
    std::vector<bool> faces;
    // Four legs over three positions: the third goes from the last one back to the first, and the
    // fourth shows that the round then continues with index 1.
    for (int leg = 0; leg < 4; ++leg) {
        reached.push_back(WalkLeg());
        faces.push_back(passer->walkFace);
    }
    EXPECT_NEAR(reached[0], 10.0f, 0.01f);
    EXPECT_NEAR(reached[1], 20.0f, 0.01f);
    EXPECT_NEAR(reached[2], 0.0f, 0.01f);
    EXPECT_NEAR(reached[3], 10.0f, 0.01f);
    // The face flips at each arrival and does not follow the direction of travel: the legs to 10
    // and to 20 both run to the right, yet the two values must differ.
    for (std::size_t i = 1; i < faces.size(); ++i) EXPECT_NE(faces[i], faces[i - 1]) << "leg " << i;
}

TEST_F(PasserTest, StandsStillInPause) {
    passer->ResetState();
    passer->StartMove();
    // Half a second at 7 to 12.9 units a second covers 3.5 to about 6.5 units, so the pause
    // catches the figure in the middle of its first leg of 10.
    Step(30);
    const float x = obj->transform().localPosition().x;
    engine::Application::Current().clock().timeScale = 0;
    Step(120);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, x);
}

}  // namespace
