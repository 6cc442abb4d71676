/*
 * Checks how a role finds its parts, reacts to taps, keeps its state and passes its speed to its
 * walker, and how a seat's facing is read. Two small roles call InitData from Awake, one counting
 * its taps and one keeping the base's behaviour. MakeFigure builds a figure while it is inactive
 * and then switches it on, so InitData finds the walker and the button already in place. Taps go
 * through the camera to the button's collider and from there to MyOnClick.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_query.h"
#include "framework/base/tag_constant.h"
#include "level/floor/path_finding.h"
#include "level/role/face_direction.h"
#include "level/role/role_object.h"
#include "support/headless_fixture.h"

namespace {

// A role as derived roles build it: set up when its object is created.
class TappableRole : public bistro::RoleObject {
public:
    int taps = 0;
    void MyOnClick() override { ++taps; }

protected:
    void Awake() override { InitData(); }
};

// A role that keeps the base's reactions.
class PlainRole : public bistro::RoleObject {
protected:
    void Awake() override { InitData(); }
};

class RoleObjectTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::SceneObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        hub = Make("EventCenter");
        // The hub is a bare object with the tag and no EventCenter component, which is all these
        // roles need to be set up.
        hub->SetTag(bistro::TagConstant::Event_Center);
    }

    // A figure with its walker and a tap area on the child "Button", built as a template is: the
    // components wake once the tree stands.
    template <class Role>
    Role* MakeFigure(engine::Vec2 at) {
        engine::SceneObject* root = Make("Figure");
        root->SetActive(false);
        root->transform().SetPosition({at.x, at.y, 0});
        engine::SceneObject* button = Make("Button", root);
        button->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        button->AddComponent<engine::Button>();
        root->AddComponent<bistro::PathFinding>();
        auto* role = root->AddComponent<Role>();
        root->SetActive(true);
        return role;
    }

    engine::SceneObject* hub = nullptr;
};

TEST_F(RoleObjectTest, InitDataFindsTheHubTheWalkerAndTheButton) {
    auto* role = MakeFigure<TappableRole>({1, 1});
    EXPECT_EQ(role->GetPathFinding(), role->sceneObject()->GetComponent<bistro::PathFinding>());
    EXPECT_EQ(role->GetButton(), role->sceneObject()->Find("Button")->GetComponent<engine::Button>());
    EXPECT_EQ(role->GetTimerManager().Count(), 0);
}

TEST_F(RoleObjectTest, TapOnTheFigureCallsItsReaction) {
    auto* role = MakeFigure<TappableRole>({1, 1});
    Step();
    // The point is worked out after a frame has run, and it serves for both taps because the
    // figure is never told to walk.
    const auto at = engine::ui::ScreenPositionOf(role->sceneObject()->Find("Button"));
    ASSERT_TRUE(at.has_value());
    Tap(*at);
    EXPECT_EQ(role->taps, 1);
    Tap(*at);
    EXPECT_EQ(role->taps, 2);
}

TEST_F(RoleObjectTest, TapOnABaseRoleDoesNothing) {
    auto* role = MakeFigure<PlainRole>({-2, 2});
    // A state is set first, so that a base reaction that switched it would show after the tap.
    role->SetState(3);
    Step();
    const auto at = engine::ui::ScreenPositionOf(role->sceneObject()->Find("Button"));
    ASSERT_TRUE(at.has_value());
    Tap(*at);
    EXPECT_EQ(role->GetMyState(), 3);
}

TEST_F(RoleObjectTest, StateSwitchesRunNoEntryAction) {
    auto* role = MakeFigure<PlainRole>({0, 0});
    role->SwiftMyState(4);
    EXPECT_TRUE(role->IsState(4));
    // Next means the number plus one, so 4 becomes 5.
    role->SwiftMyStateToNext();
    EXPECT_EQ(role->GetMyState(), 5);
    role->SetState(0);
    EXPECT_TRUE(role->IsState(0));
}

TEST_F(RoleObjectTest, SpeedAndFlagsReachTheWalker) {
    auto* role = MakeFigure<PlainRole>({0, 0});
    // The speed is kept by the walker, and GetInsideSpeed reads it back from there, so both
    // getters must agree.
    role->SetInsideSpeed(0.08f);
    EXPECT_FLOAT_EQ(role->GetPathFinding()->GetSpeed(), 0.08f);
    EXPECT_FLOAT_EQ(role->GetInsideSpeed(), 0.08f);
    role->SetArrived(true);
    role->SetRandomRun(true);
    role->SetSpeedFlag(true);
    EXPECT_TRUE(role->IsArrived());
    EXPECT_TRUE(role->IsRandomRun());
    EXPECT_TRUE(role->IsSpeedFlag());
    EXPECT_FALSE(role->IsWaiter());
    EXPECT_FALSE(role->IsCustomer());
}

TEST_F(RoleObjectTest, RoleWithoutItsPartsIsLoggedAndStillWorks) {
    engine::Log::Clear();
    engine::SceneObject* bare = Make("Bare");
    // The object is active, so Awake runs inside AddComponent and the missing parts are already
    // logged when the checks begin, without a frame in between.
    auto* role = bare->AddComponent<PlainRole>();
    EXPECT_EQ(role->GetPathFinding(), nullptr);
    EXPECT_EQ(role->GetButton(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("no PathFinding"));
    // Each of these calls would use the walker; with none they must do nothing instead of
    // following a null pointer.
    role->PathFindingUpdate();
    role->ResetRoleState();
    role->SetInsideSpeed(1);
    // There is no walker to hold the 1 just set, so the speed reads as 0.
    EXPECT_EQ(role->GetInsideSpeed(), 0.0f);
}

TEST_F(RoleObjectTest, FaceDirectionReadsTheObjectAndLogsABadValue) {
    engine::SceneObject* seat = Make("Seat_4");
    auto* face = seat->AddComponent<bistro::FaceDirection>();
    face->faceDirection = -1;
    EXPECT_EQ(bistro::FaceDirection::GetFaceDirection(seat), -1);
    EXPECT_EQ(face->GetFaceDirection(), -1);
    // Emptied here so that the entries found below can only come from reading the bad value.
    engine::Log::Clear();
    face->faceDirection = 0;
    // A bad value is logged with the object's name and the number but still returned as it is; the
    // caller gets 0, not a replacement direction.
    EXPECT_EQ(bistro::FaceDirection::GetFaceDirection(seat), 0);
    EXPECT_TRUE(engine::Log::Contains("Seat_4"));
    EXPECT_TRUE(engine::Log::Contains("faceDirection = 0"));
}

}  // namespace
