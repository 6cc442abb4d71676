// The success-zone pictures: the level takes every "WheelRange_<p>" sprite of the kitchen's pack,
// keyed by its percentage, so each percentage a level can give has its own picture, and one
// without a picture falls back to the picture of 10 with a log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "level/hub/event_center.h"
#include "level/hub/scene_object_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/wheel/timing_wheel.h"
#include "shell/config/scene_constant.h"
#include "shell/save/player_pass_data.h"
#include "shell/startup_fixture.h"
#include "support/headless_fixture.h"

namespace {

using bistro::SceneObjectManager;
using bistro::TimingWheel;

class WheelPictures : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        sprites = Make("EventCenter")->AddComponent<SceneObjectManager>();
        sprites->SetupWheelRangeArray(engine::Resources::Current().LoadAllSprites("Level/Chef"));
    }
    SceneObjectManager* sprites = nullptr;
};

class WheelPicture : public WheelPictures, public ::testing::WithParamInterface<int> {};

// A dish level's 0 to 35 percent plus the chefs' bonus of at most 15.
TEST_P(WheelPicture, ExistsForEveryPercentageALevelCanGive) {
    engine::Log::Clear();
    engine::SpritePtr picture = sprites->GetWheelSprite(GetParam());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "WheelRange_" + std::to_string(GetParam()));
    EXPECT_FALSE(engine::Log::Contains("错误概率"));
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelPicture, ::testing::Range(0, 55, 5));

TEST_F(WheelPictures, OnlyTheZonePicturesOfThePackAreTaken) {
    EXPECT_EQ(sprites->wheelRangeArray.size(), 11u);
    for (const engine::SpritePtr& sprite : sprites->wheelRangeArray)
        EXPECT_EQ(sprite->name.rfind(SceneObjectManager::Wheel_Range_Prefix, 0), 0u) << sprite->name;
}

TEST_F(WheelPictures, APercentageWithoutAPictureShowsTheOneOfTenAndIsLogged) {
    engine::Log::Clear();
    engine::SpritePtr picture = sprites->GetWheelSprite(12);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "WheelRange_10");
    EXPECT_TRUE(engine::Log::Contains("错误概率 wheelProbability= 12"));
}

struct FanCase {
    int probability;
    float half;  // the zone's half angle the fan covers
};

class ZoneFan : public bistro_test::HeadlessFixture, public ::testing::WithParamInterface<FanCase> {};

TEST_P(ZoneFan, CoversTheZoneAroundTheBottomOfTheFace) {
    RegisterContent();
    engine::SceneObject* chef = engine::Resources::Current().Instantiate(bistro::GameChefManager::ChefRoleButton_Path);
    ASSERT_NE(chef, nullptr);
    auto* wheel = chef->Find("WheelPanel")->GetComponent<bistro::TimingWheel>();
    ASSERT_NE(wheel, nullptr);
    wheel->Begin(GetParam().probability, {});
    engine::SceneObject* fan = chef->Find("WheelPanel/ZoneFan");
    ASSERT_NE(fan, nullptr);
    float low = 1000, high = -1000;
    int shown = 0;
    for (int i = 0; i < fan->childCount(); ++i) {
        engine::SceneObject* wedge = fan->GetChild(i);
        if (!wedge->activeSelf()) continue;
        ++shown;
        const float turn = wedge->transform().localRotation();
        low = std::min(low, turn);
        high = std::max(high, turn);
    }
    ASSERT_GT(shown, 0);
    const float step = 2 * GetParam().half / static_cast<float>(shown);
    EXPECT_LE(step, 2 * TimingWheel::Wedge_Half_Angle + 1e-3f);
    EXPECT_NEAR(low - step / 2, -GetParam().half, 1e-3f);
    EXPECT_NEAR(high + step / 2, GetParam().half, 1e-3f);
}

// a = floor(1.8 p) + 10 degrees either side of 180; a whole turn at most.
INSTANTIATE_TEST_SUITE_P(Cases, ZoneFan,
                         ::testing::Values(FanCase{0, 10}, FanCase{20, 46}, FanCase{50, 100}, FanCase{100, 180}));

// The percentage is a text of its own beside the face: the turning needle (and the hub at the
// centre) never pass over it, and the zone pictures carry no word under the needle.
TEST_F(WheelPictures, ThePercentageReadsBesideTheFaceClearOfTheNeedle) {
    RegisterContent();
    engine::SceneObject* chef = engine::Resources::Current().Instantiate(bistro::GameChefManager::ChefRoleButton_Path);
    ASSERT_NE(chef, nullptr);
    engine::SceneObject* panel = chef->Find("WheelPanel");
    auto* wheel = panel->GetComponent<TimingWheel>();
    wheel->Begin(20, {});
    engine::SceneObject* label = panel->Find(TimingWheel::Percent_Name);
    ASSERT_NE(label, nullptr) << "the wheel shows its percentage";
    auto* text = label->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "20%");
    EXPECT_TRUE(label->activeInHierarchy());

    // The needle sweeps a disc as long as itself around the face's centre; the face is larger.
    auto* face = panel->GetComponent<engine::SpriteRenderer>();
    auto* needle = panel->Find("Center")->GetComponent<engine::SpriteRenderer>();
    const float scale = panel->transform().lossyScale().x;
    const float sweep = std::max(face->sprite->worldSize().x / 2, needle->sprite->worldSize().y) * scale;
    const engine::Vec3 centre = panel->transform().position();
    engine::Vec3 corners[4];
    label->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // The text box's nearest point to the centre lies outside the swept disc.
    const float nearX = std::clamp(centre.x, corners[0].x, corners[2].x);
    const float nearY = std::clamp(centre.y, corners[0].y, corners[2].y);
    EXPECT_GT(std::hypot(nearX - centre.x, nearY - centre.y), sweep);

    for (const engine::SpritePtr& zone : engine::Resources::Current().LoadAllSprites("Level/Chef")) {
        if (zone->name.rfind(SceneObjectManager::Wheel_Range_Prefix, 0) != 0) continue;
        EXPECT_TRUE(zone->label.empty()) << zone->name << " writes under the needle";
    }
}

class LevelWheelPictures : public shell_test::StartupFixture {};

TEST_F(LevelWheelPictures, TheLevelSceneLoadsThem) {
    StartGame();
    for (int i = 0; i < 600 && !(bistro::GameManager::instance && Core().GetPlayerPassData()); ++i) Step();
    ASSERT_NE(Core().GetPlayerPassData(), nullptr);
    Core().GetPlayerPassData()->SetSelectPassData(bistro::LevelType::Basic, 1, 3);
    app().scenes().LoadScene(bistro::SceneConstant::Scene_Operation);
    Step();
    bistro::EventCenter* hub = bistro::EventCenter::instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->sceneObjectManager, nullptr);
    EXPECT_EQ(hub->sceneObjectManager->wheelSpriteDict.size(), 11u);
    EXPECT_EQ(hub->sceneObjectManager->GetWheelSprite(35)->name, "WheelRange_35");
}

}  // namespace
