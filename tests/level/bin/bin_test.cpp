// The bin: made from its template when the scene gives none, sliding in while a dish is held and
// out again, never stopping between its two places, and switched off for the fever stage.
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/serve/dishes_target_obj.h"
#include "support/headless_fixture.h"

namespace bistro_test {
namespace {

using bistro::GameBinTipManager;

// Starts a bin manager with no bin of its own in the scene, so each test works on the bin it made
// from the template.
class BinTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        bin = Make("GameBinTipManager")->AddComponent<GameBinTipManager>();
        // One step lets the manager start up and make its bin before a test reads binTipTransform.
        Step();
    }
    // The position is that of the manager's own object, which is what slides, not that of
    // binTipTransform.
    float X() const { return bin->transform().position().x; }
    // Reads track 0 and falls back to an empty string when there is no skeleton or nothing is
    // playing.
    std::string Animation() const {
        auto* skeleton = bin->binTipTransform->GetComponent<engine::SkeletonAnimation>();
        auto entry = skeleton ? skeleton->state().GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : std::string();
    }

    GameBinTipManager* bin = nullptr;
};

TEST_F(BinTest, TheBinIsMadeFromItsTemplateAsADropTargetOutOfSight) {
    ASSERT_NE(bin->binTipTransform.get(), nullptr);
    engine::SceneObject* obj = bin->binTipTransform.get();
    EXPECT_NE(obj->name().find("BinTips"), std::string::npos) << "targets are recognised by name";
    EXPECT_NE(obj->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_NE(obj->GetComponent<bistro::DishesTargetObj>(), nullptr);
    EXPECT_FLOAT_EQ(X(), GameBinTipManager::Hide_X);
}

TEST_F(BinTest, ItSlidesInAndOpensThenClosesAndSlidesOut) {
    bin->ShowWindow();
    // Hide_X is the larger of the two places. At 0.15 s the bin must be strictly between them, and
    // 0.4 s after the call it must have arrived.
    StepSeconds(0.15f);
    EXPECT_GT(X(), GameBinTipManager::Show_X);
    EXPECT_LT(X(), GameBinTipManager::Hide_X);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(X(), GameBinTipManager::Show_X);
    EXPECT_EQ(Animation(), "Open");
    bin->HideWindow();
    // Checked without a step, so HideWindow itself has to switch the animation rather than wait
    // for the slide to end.
    EXPECT_EQ(Animation(), "Close");
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(X(), GameBinTipManager::Hide_X);
}

TEST_F(BinTest, APickUpDuringASlideRestartsItAndTheBinEndsAtOneOfItsPlaces) {
    bin->ShowWindow();
    StepSeconds(0.1f);
    // Each call comes 0.1 s into the previous slide. If an interrupted slide kept running, two of
    // them would pull on the same position and the bin could stop short of Show_X.
    bin->HideWindow();
    StepSeconds(0.1f);
    bin->ShowWindow();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(X(), GameBinTipManager::Show_X);
    bin->HideWindow();
    StepSeconds(0.05f);
    // Hiding again during a hide must also finish at Hide_X.
    bin->HideWindow();
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(X(), GameBinTipManager::Hide_X);
}

TEST_F(BinTest, TheFeverStageSwitchesTheBinsColliderOffAndOn) {
    auto* box = bin->binTipTransform->GetComponent<engine::BoxCollider2D>();
    // The flag says "closed", so true disables the collider and false enables it.
    bin->CloseAllDishesBoxCollider(true);
    EXPECT_FALSE(box->enabled());
    bin->CloseAllDishesBoxCollider(false);
    EXPECT_TRUE(box->enabled());
}

}  // namespace
}  // namespace bistro_test
