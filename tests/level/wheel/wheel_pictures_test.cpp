// The success-zone pictures: the level takes every "WheelRange_<p>" sprite of the kitchen's pack,
// keyed by its percentage, so each percentage a level can give has its own picture, and one
// without a picture falls back to the picture of 10 with a log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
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
