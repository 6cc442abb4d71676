// Depth sorting: the order of a height, which renderer carries it, roles whose attached objects
// follow their picture every fifth frame, candles lifted over their table and the map mask.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite_renderer.h"
#include "level/hub/game_mask_manager.h"
#include "level/hub/layer_utils.h"
#include "level/hub/object_layer_manager.h"
#include "level/hub/role_layer_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::LayerUtils;
using engine::SceneObject;

struct OrderCase {
    float y;
    int order;
};

// Each case runs as its own test, so one wrong height is reported without hiding the others.
class OrderOfHeight : public ::testing::TestWithParam<OrderCase> {};

// The cast drops the fraction instead of rounding down: 3.456 gives -345.6 and becomes -345, where
// a floor would give -346. The sign flips for heights below zero, so -12.345 gives 1234. The float
// nearest 4.99 lies just under it, so its product falls short of 499 and is cut to -498.
TEST_P(OrderOfHeight, IsMinusHundredTimesTheHeightCutTowardZero) {
    EXPECT_EQ(LayerUtils::CalOrderInLayer(GetParam().y), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Heights, OrderOfHeight,
                         ::testing::Values(OrderCase{3.456f, -345}, OrderCase{-0.5f, 50}, OrderCase{0.004f, 0},
                                           OrderCase{4.99f, -498}, OrderCase{5.0f, -500}, OrderCase{4.75f, -475},
                                           OrderCase{0, 0}, OrderCase{-12.345f, 1234}));

class LayerTest : public bistro_test::HeadlessFixture {
protected:
    // Places the object after it is parented. Only the height varies between callers, as x is
    // fixed at 1 and z at 0, so differences in order come from y alone.
    SceneObject* At(const std::string& name, float y, SceneObject* parent = nullptr) {
        SceneObject* obj = Make(name, parent);
        obj->transform().SetPosition({1, y, 0});
        return obj;
    }
};

TEST_F(LayerTest, TheSpriteRendererWinsOverTheSkeletonAndTheSkeletonOverTheCanvas) {
    SceneObject* both = At("Both", 2.5f);
    auto* sprite = both->AddComponent<engine::SpriteRenderer>();
    auto* skeleton = both->AddComponent<engine::SkeletonAnimation>();
    // The call both stores the order and returns it: 2.5 times -100 is -250. The skeleton on the
    // same object must stay at 0, which shows that a single renderer is written.
    EXPECT_EQ(LayerUtils::CalAndSetupObjectOrder(both), -250);
    EXPECT_EQ(sprite->sortingOrder, -250);
    EXPECT_EQ(skeleton->sortingOrder, 0);
    LayerUtils::SetupObjectSortingLayerName(both, "Object");
    EXPECT_EQ(sprite->sortingLayerName, "Object");
    EXPECT_EQ(skeleton->sortingLayerName, "Default");

    SceneObject* skin = At("Skin", 1);
    auto* onlySkeleton = skin->AddComponent<engine::SkeletonAnimation>();
    // The canvas is here to compete with the skeleton. Reading 7 back from the skeleton shows that
    // it is chosen first.
    skin->AddComponent<engine::Canvas>();
    LayerUtils::SetupObjectOrder(skin, 7);
    EXPECT_EQ(onlySkeleton->sortingOrder, 7);
    EXPECT_EQ(LayerUtils::GetObjectOrder(skin), 7);

    SceneObject* ui = At("Ui", 1);
    auto* canvas = ui->AddComponent<engine::Canvas>();
    LayerUtils::SetupObjectOrder(ui, 9);
    EXPECT_EQ(canvas->sortingOrder, 9);

    SceneObject* bare = At("Bare", 1);
    LayerUtils::SetupObjectOrder(bare, 5);  // left alone
    // An object with no renderer reads as 0, the same value as a real order of 0, so the number
    // alone does not show that something is drawn.
    EXPECT_EQ(LayerUtils::GetObjectOrder(bare), 0);
}

TEST_F(LayerTest, AWalkingRolesObjectsFollowItsPictureAtTheirOffsetsEveryFifthFrame) {
    app().BeginBuild();
    SceneObject* role = At("Customer", 0);
    auto* layers = role->AddComponent<bistro::RoleLayerManager>();
    SceneObject* picture = At("Animator", 5.0f, role);
    picture->AddComponent<engine::SkeletonAnimation>();
    SceneObject* shadow = At("Shadow", 5.0f, role);
    // The sorting orders given before EndBuild act as offsets from the picture, not as final
    // orders. They have to be set while the scene is still being built.
    shadow->AddComponent<engine::SpriteRenderer>()->sortingOrder = -1;
    SceneObject* effect = At("SpecialEffect", 5.0f, role);
    effect->AddComponent<engine::SpriteRenderer>()->sortingOrder = 3;
    layers->animatorObj = picture;
    layers->needChangObjArray = {shadow, effect};
    app().EndBuild();
    // Five frames include a multiple of five whatever the frame count was at the start, so one
    // sort is certain.
    Step(5);
    EXPECT_EQ(LayerUtils::GetObjectOrder(picture), -500);
    EXPECT_EQ(LayerUtils::GetObjectOrder(shadow), -501);
    // The offset of 3 is lowered by one for this object: -500 + 3 - 1 = -498. The shadow takes its
    // offset unchanged: -500 - 1 = -501.
    EXPECT_EQ(LayerUtils::GetObjectOrder(effect), -498);

    role->transform().SetPosition({1, -0.25f, 0});  // the picture now stands at y 4.75
    while (engine::Time::frameCount() % 5 != 4) Step();
    // The loop stops at a remainder of 4, the last frame before the next sort, so the old order
    // must still stand although the role has moved.
    EXPECT_EQ(LayerUtils::GetObjectOrder(picture), -500) << "only fifth frames re-sort";
    Step();
    EXPECT_EQ(layers->animatorCrtOrder, -475);
    EXPECT_EQ(LayerUtils::GetObjectOrder(picture), -475);
    EXPECT_EQ(LayerUtils::GetObjectOrder(shadow), -476);
    EXPECT_EQ(LayerUtils::GetObjectOrder(effect), -473) << "a special effect sits one below its offset";
}

TEST_F(LayerTest, SceneryIsSortedOnceAndCandlesAreLifted) {
    app().BeginBuild();
    auto* sorter = Make("Scene")->AddComponent<bistro::ObjectLayerManager>();
    SceneObject* plant = At("Plant", 2);
    plant->AddComponent<engine::SpriteRenderer>();
    SceneObject* candle = At("Candle", 9.5f);
    candle->AddComponent<engine::SpriteRenderer>();
    // The two objects are built alike except for name and height, and both go through the same
    // array.
    sorter->objArray = {plant, candle};
    app().EndBuild();
    Step();
    EXPECT_EQ(LayerUtils::GetObjectOrder(plant), -200);
    // A height of 9.5 alone would give -950. The lift of 200 brings the candle to -750, while the
    // plant keeps its plain -200.
    EXPECT_EQ(LayerUtils::GetObjectOrder(candle), -950 + 200);
}

TEST_F(LayerTest, TheMapMaskGoesBackToItsLevelOrder) {
    app().BeginBuild();
    auto* masks = Make("GameMaskManager")->AddComponent<bistro::GameMaskManager>();
    SceneObject* mask = At("MapMask", 0, masks->sceneObject());
    // This 40 is the order that has to survive the override below. It is set before EndBuild, so
    // it is in place when the manager starts.
    mask->AddComponent<engine::SpriteRenderer>()->sortingOrder = 40;
    mask->SetActive(false);
    masks->mapMask = mask;
    app().EndBuild();
    EXPECT_EQ(bistro::GameMaskManager::instance.get(), masks);
    // An explicit order replaces the mask's own only until it is hidden. Hiding switches the
    // object off and puts 40 back.
    masks->ShowMapMask(500);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(LayerUtils::GetObjectOrder(mask), 500);
    masks->HideAndResetMapMask();
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_EQ(LayerUtils::GetObjectOrder(mask), 40);
    // Without an argument the mask is shown at its own order, so the earlier 500 must not leak
    // into this call.
    masks->ShowMapMask();
    EXPECT_EQ(LayerUtils::GetObjectOrder(mask), 40);
}

}  // namespace
