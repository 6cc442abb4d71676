/*
 * Checks the small helpers of CommonUtils for positions, flags, colours, sprites, sorting and
 * child objects, and the device queries of CommonInterface. The pure rules run as plain tests
 * without an engine; the rest use the headless fixture to build a few scene objects, call a helper
 * and read the changed fields straight back. Only the deferred destruction of children needs
 * frames to be stepped. Sprites by name and templates by path go through registries outside the
 * scene, so those tests fill the registry before they call the helper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/ui/common_interface.h"
#include "framework/ui/ios_device_info.h"
#include "framework/utils/common_utils.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::CommonInterface;
using bistro::CommonUtils;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};

using InterfaceHelpersTest = bistro_test::HeadlessFixture;

TEST(InterfaceRulesTest, RulePositionClampsIntoTheRectangle) {
    struct Case {
        Vec3 point;
        Vec2 expected;
    };
    // The limits are x from 0 to 8 and y from 0 to 10, and z is dropped. So (-5, 20, 3) becomes
    // (0, 10) and (12, -1, 0) becomes (8, 0), while a point on the border, (0, 10), stays as it
    // is.
    for (const Case& c : {Case{{-5, 20, 3}, {0, 10}}, Case{{4, 6, 0}, {4, 6}}, Case{{0, 10, 0}, {0, 10}},
                          Case{{12, -1, 0}, {8, 0}}}) {
        Vec2 p = CommonUtils::GetRulePosition(c.point, 0, 8, 0, 10);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
}

TEST(InterfaceRulesTest, BitFlagsCountTheIndexModulo32) {
    int bits = 0;
    // 32 modulo 32 is 0, so this sets the lowest bit and the value becomes 1. In the same way
    // index 33 below looks at bit 1, the one set in 0b10.
    CommonUtils::SetInBits(bits, 32);
    EXPECT_EQ(bits, 1);
    EXPECT_NE(CommonUtils::GetInBits(0b10, 33), 0);
    EXPECT_EQ(CommonUtils::GetInBits(0b10, 2), 0);
    // Bit 31 is the sign bit of an int, so a set flag is checked as not zero rather than as
    // greater than zero.
    CommonUtils::SetInBits(bits, 31);
    EXPECT_NE(CommonUtils::GetInBits(bits, 31), 0);
    EXPECT_NE(CommonUtils::GetInBits(bits, 0), 0);
    EXPECT_EQ(CommonUtils::GetInBits(bits, 5), 0);
}

TEST(InterfaceRulesTest, SubsetsCompareTextsExactly) {
    const std::vector<std::string> big = {"chef_1", "chef_2", "chef_3"};
    // The empty list is a subset of every list. Order does not matter in the next check, but
    // letter case does in the one after.
    EXPECT_TRUE(CommonUtils::isSubset(big, {}));
    EXPECT_TRUE(CommonUtils::isSubset(big, {"chef_3", "chef_1"}));
    EXPECT_FALSE(CommonUtils::isSubset(big, {"Chef_1"}));
    EXPECT_FLOAT_EQ(CommonUtils::GetTriangleHypotenuse(3, 4), 5);
}

TEST(InterfaceRulesTest, TallScreensAndTablets) {
    // The height is measured against the width: 2436 / 1125 is about 2.17 and 1920 / 1080 about
    // 1.78. Exactly 2 still counts as tall, and a width of 0 answers false.
    EXPECT_TRUE(CommonInterface::IsTallScreen(1125, 2436));
    EXPECT_FALSE(CommonInterface::IsTallScreen(1080, 1920));
    EXPECT_TRUE(CommonInterface::IsTallScreen(1000, 2000));
    EXPECT_FALSE(CommonInterface::IsTallScreen(0, 1920));
    // Spaces around the model name are ignored. The text "my ipad" fails, as it differs from the
    // accepted form in both letter case and the place of the word.
    EXPECT_TRUE(CommonInterface::IsIPadModel("  iPad8,1 "));
    EXPECT_FALSE(CommonInterface::IsIPadModel("x86_64 desktop"));
    EXPECT_FALSE(CommonInterface::IsIPadModel("my ipad"));
}

TEST_F(InterfaceHelpersTest, DeviceQueriesOfThisDesktop) {
    CommonInterface& device = CommonInterface::GetInstance();
    EXPECT_EQ(&device, &CommonInterface::GetInstance());
    EXPECT_FALSE(device.isIphoneX());  // the headless screen is 1080 x 1920
    EXPECT_FALSE(device.isIPad());
    EXPECT_TRUE(device.isLowEndDevice());
    // The two classes give different answers for the same machine, so one cannot stand in for the
    // other.
    EXPECT_FALSE(bistro::IOSDeviceInfo::GetInstance().isLowEndDevice());
    EXPECT_EQ(device.getNotchSizeY(), 0);
    auto* core = Make("GameManager")->AddComponent<bistro::GameManager>();
    // The notch height follows this flag and not the screen: the size is still 1080 x 1920, yet
    // the answer goes from 0 to 95.
    core->isIphoneX = true;
    EXPECT_EQ(device.getNotchSizeY(), 95);
}

TEST_F(InterfaceHelpersTest, InRangeIsStrictAndDistancesUseWorldPositions) {
    SceneObject* parent = Make("Parent");
    parent->transform().SetPosition({10, 0, 0});
    SceneObject* a = Make("A", parent);
    // In world space A is at (11, 2) and B at (13, 3), so the distances are 2 in x and 1 in y.
    // With local positions the x distance would come out as 12.
    a->transform().SetLocalPosition({1, 2, 0});
    SceneObject* b = Make("B");
    b->transform().SetPosition({13, 3, 0});
    EXPECT_FLOAT_EQ(CommonUtils::GetXDistance(a, b), 2);
    EXPECT_FALSE(CommonUtils::IsInRange(a, b, 2, 5));  // |dx| equal to x is out
    EXPECT_TRUE(CommonUtils::IsInRange(a, b, 2.01f, 1.01f));
    EXPECT_EQ(CommonUtils::GetObjctPosion(a).x, 11);
    EXPECT_EQ(CommonUtils::GetObjctLocalPosion(a).x, 1);
}

TEST_F(InterfaceHelpersTest, RandomPositionsStayInTheSquare) {
    // One draw could fall inside the square by luck, so many are taken. The second argument is
    // half the side: around (5, -3) it allows 4.5 to 5.5 and -3.5 to -2.5.
    for (int i = 0; i < 200; ++i) {
        Vec2 p = CommonUtils::GetRandomPosition({5, -3, 9}, 0.5f);
        EXPECT_GE(p.x, 4.5f);
        EXPECT_LE(p.x, 5.5f);
        EXPECT_GE(p.y, -3.5f);
        EXPECT_LE(p.y, -2.5f);
    }
}

TEST_F(InterfaceHelpersTest, GreyTintReachesEveryDescendantAndMakesItOpaque) {
    SceneObject* button = Make("Button");
    auto* image = button->AddComponent<engine::Image>();
    image->color = {1, 1, 1, 0.5f};
    SceneObject* label = Make("Label", button);
    auto* skeleton = label->AddComponent<engine::SkeletonGraphic>();
    // This object has nothing to colour itself, so the tint must pass through it to reach the
    // sprite three levels below the button.
    SceneObject* deep = Make("Deep", label);
    auto* sprite = Make("Sprite", deep)->AddComponent<engine::SpriteRenderer>();
    // Covers a child with neither a graphic nor children, which the tint has to pass over.
    SceneObject* empty = Make("Empty", button);

    CommonUtils::GrayButtonOrNot(button, true);
    EXPECT_EQ(image->color, kGrey);
    EXPECT_EQ(skeleton->color, kGrey);
    EXPECT_EQ(sprite->color, kGrey);
    (void)empty;
    CommonUtils::GrayButtonOrNot(button, false);
    EXPECT_EQ(image->color, Color::White());
    EXPECT_EQ(sprite->color, Color::White());
}

TEST_F(InterfaceHelpersTest, ColourGoesToTheFirstColourablePartOnly) {
    SceneObject* both = Make("Both");
    auto* renderer = both->AddComponent<engine::SpriteRenderer>();
    auto* skeleton = both->AddComponent<engine::SkeletonAnimation>();
    // With both parts on one object the sprite renderer takes the colour and the skeleton stays
    // white; the skeleton is coloured only when it is alone, as on the next object.
    CommonUtils::ChangeSceneObjectColor(both, {1, 0, 0, 1});
    EXPECT_EQ(renderer->color, Color(1, 0, 0, 1));
    EXPECT_EQ(skeleton->skeletonColor, Color::White());

    SceneObject* world = Make("World");
    auto* worldSkeleton = world->AddComponent<engine::SkeletonAnimation>();
    CommonUtils::ChangeSceneObjectColor(world, {0, 1, 0, 1});
    EXPECT_EQ(worldSkeleton->skeletonColor, Color(0, 1, 0, 1));
}

TEST_F(InterfaceHelpersTest, RenderersAndSortingSwitch) {
    SceneObject* chef = Make("Chef");
    auto* skeleton = chef->AddComponent<engine::SkeletonAnimation>();
    CommonUtils::DisplaySceneObject(chef, false);
    EXPECT_FALSE(skeleton->rendererEnabled);
    CommonUtils::DisplaySceneObject(chef, true);
    EXPECT_TRUE(skeleton->rendererEnabled);

    SceneObject* coin = Make("Coin");
    auto* sprite = coin->AddComponent<engine::SpriteRenderer>();
    CommonUtils::DisplaySceneObjectByRenderer(coin, false);
    EXPECT_FALSE(sprite->enabled());

    // The third object has no renderer of either kind, so the call has to get past it.
    CommonUtils::ChangeSpriteLayerName({chef, coin, Make("Plain")}, "Top");
    EXPECT_EQ(skeleton->sortingLayerName, "Top");
    EXPECT_EQ(sprite->sortingLayerName, "Top");

    SceneObject* window = Make("Window");
    window->AddComponent<engine::RectTransform>();
    auto* canvas = window->AddComponent<engine::Canvas>();
    CommonUtils::SetupSorting(canvas, "UI", 7);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    EXPECT_EQ(canvas->sortingOrder, 7);
    CommonUtils::ChangeCanvasLayerName(window, "Pop");
    EXPECT_EQ(canvas->sortingLayerName, "Pop");
}

TEST_F(InterfaceHelpersTest, ChildrenGoAtOnceOrAtTheEndOfTheFrame) {
    SceneObject* now = Make("Now");
    SceneObject* later = Make("Later");
    for (int i = 0; i < 3; ++i) {
        Make("Child", now);
        Make("Child", later);
    }
    CommonUtils::DestoryAllChild(now, true);
    EXPECT_EQ(now->childCount(), 0);
    // A value no child count can have, so a hook that did not run shows up as a failure.
    int countInFrame = -1;
    // Runs the call in the middle of a frame: the three children are still counted right after it
    // and are gone once the frame has ended.
    int hook = app().AddPhaseHook(engine::FramePhase::Update, [&] {
        CommonUtils::DestoryAllChild(later, false);
        countInFrame = later->childCount();
    });
    Step();
    // The hook holds references to locals of this test and would run again in the next Step, so it
    // is removed first.
    app().RemovePhaseHook(hook);
    EXPECT_EQ(countInFrame, 3);
    EXPECT_EQ(later->childCount(), 0);

    // Outside a frame they go at the next frame's end; every child goes.
    SceneObject* outside = Make("Outside");
    for (int i = 0; i < 4; ++i) Make("Child", outside);
    CommonUtils::DestoryAllChild(outside, false);
    Step();
    EXPECT_EQ(outside->childCount(), 0);
}

TEST_F(InterfaceHelpersTest, SpritesGoToTheRendererElseToTheImageAtItsOwnSize) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Star";
    sprite->size = {64, 32};

    SceneObject* world = Make("World");
    auto* renderer = world->AddComponent<engine::SpriteRenderer>();
    // With both components present the renderer has priority, and this image must stay without a
    // sprite.
    auto* unused = world->AddComponent<engine::Image>();
    CommonUtils::ChangeSprite(world, sprite);
    EXPECT_EQ(renderer->sprite, sprite);
    EXPECT_EQ(unused->sprite, nullptr);

    SceneObject* canvasObj = Make("Canvas");
    canvasObj->AddComponent<engine::RectTransform>();
    canvasObj->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    SceneObject* icon = Make("Icon", canvasObj);
    auto* rect = icon->AddComponent<engine::RectTransform>();
    auto* image = icon->AddComponent<engine::Image>();
    CommonUtils::ChangeSprite(icon, sprite);
    EXPECT_EQ(image->sprite, sprite);
    // Compared with NativeSize and not with 64 x 32, so the check holds whatever scale NativeSize
    // applies. The last check makes sure that the sprite's wide shape came through.
    EXPECT_EQ(rect->sizeDelta.x, image->NativeSize().x);
    EXPECT_EQ(rect->sizeDelta.y, image->NativeSize().y);
    EXPECT_GT(rect->sizeDelta.x, rect->sizeDelta.y);
}

TEST_F(InterfaceHelpersTest, SpritesByNameComeFromTheSpriteCache) {
    auto word = std::make_shared<engine::Sprite>();
    word->name = "Attention_Word_Yes";
    auto star = std::make_shared<engine::Sprite>();
    star->name = "Star";
    bistro::SubSpriteManager* cache = bistro::SubSpriteManager::GetInstance();
    // The key is the group name, an underscore and the sprite name. ChangeSpriteFont adds "Font"
    // by itself, while ChangeSprite is given "Item" by its caller.
    cache->spirteDict["Font_Attention_Word_Yes"] = word;
    cache->spirteDict["Item_Star"] = star;

    SceneObject* button = Make("TextImage");
    auto* renderer = button->AddComponent<engine::SpriteRenderer>();
    CommonUtils::ChangeSpriteFont(button, "Attention_Word_Yes");
    EXPECT_EQ(renderer->sprite, word);
    CommonUtils::ChangeSprite(button, "Item", "Star");
    EXPECT_EQ(renderer->sprite, star);
    // A sprite the cache does not hold leaves the renderer empty.
    CommonUtils::ChangeSprite(button, "Item", "Moon");
    EXPECT_EQ(renderer->sprite, nullptr);
}

TEST_F(InterfaceHelpersTest, ObjectsFromTemplatesSitAtTheParentsOrigin) {
    const std::string path = "prefabs/Test/InterfaceHelpersBadge";
    engine::Resources::RegisterTemplate(path, [](SceneObject* parent) {
        SceneObject* o = SceneObject::Create("Badge", parent);
        // Position and scale differ from the defaults, so the checks below can tell that the
        // helper reset them.
        o->transform().SetLocalPosition({4, 5, 6});
        o->transform().SetLocalScale({2, 2, 2});
        return o;
    });
    SceneObject* parent = Make("Parent");
    parent->transform().SetPosition({10, 20, 0});
    SceneObject* made = CommonUtils::CreatObjectFromTemplate(parent, path);
    // Comes before the ASSERT, which leaves the test when it fails and would leave the template
    // registered.
    engine::Resources::UnregisterTemplate(path);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), parent);
    EXPECT_EQ(made->transform().localPosition().x, 0);
    EXPECT_EQ(made->transform().localPosition().z, 0);
    EXPECT_EQ(made->transform().localScale().x, 1);
    EXPECT_EQ(CommonUtils::CreatObjectFromTemplate(parent, "prefabs/Test/NoSuchTemplate"), nullptr);
}

}  // namespace
