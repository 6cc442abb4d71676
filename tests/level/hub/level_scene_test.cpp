// The level scene on the whole game: it comes up from the hub's request through the loading scene,
// holds every object the level looks up, and starts in its fixed order (the hub first, the wave
// queue at creation, the level built and the customer total taken on the first frame, and only
// then wave 1).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "content/scenes/level_scene.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/renderer.h"
#include "engine/ui/camera.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/base/tag_constant.h"
#include "level/floor/seat_manager.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_combo_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/topbar/topbar_controller.h"
#include "framework/base/template_path_constant.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_constant.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/layer_constant.h"
#include "level/hub/scene_object_manager.h"
#include "level/hub/scene_object_show.h"
#include "level/night/night_effect.h"
#include "level/pause/game_time_manager.h"
#include "level/pause/pause_window.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "shell/config/scene_constant.h"
#include "shell/save/player_pass_data.h"
#include "shell/startup_fixture.h"

namespace {

using bistro::EventCenter;
using bistro::SceneConstant;
using engine::SceneObject;

// What the first components made after the hub saw of it when they woke.
struct Seen {
    bool hubWhenAwake = false;
};
// Shared at file level because the scene builder creates the probe itself and gives the test no
// pointer to it. It outlives a single test, so a test that uses it clears it first.
Seen seen;

class HubProbe : public engine::Component {
protected:
    // The value is taken at the moment of waking. Reading the hub later from the test would not
    // show whether it was already set at this point.
    void Awake() override { seen.hubWhenAwake = static_cast<bool>(EventCenter::instance); }
};

// A plain function so that it can be registered as a scene builder. The probe must come after
// BuildLevelScene, since the check concerns objects made later than the hub.
void BuildLevelSceneWithProbe() {
    BuildLevelScene();
    SceneObject::Create("Probe")->AddComponent<HubProbe>();
}

class LevelSceneTest : public shell_test::StartupFixture {
protected:
    // Runs the title until the player's data is read, then chooses a level as the ready menu does.
    void ChooseLevel(int month, int day) {
        StartGame();
        // The player's data arrives some frames after the start, so this waits up to 600 frames
        // and stops as soon as the data is there.
        for (int i = 0; i < 600 && !Core().GetPlayerPassData(); ++i) Step();
        ASSERT_NE(Core().GetPlayerPassData(), nullptr);
        // The choice is stored in the player's data, so it can only be made once that has been
        // read, and it must be made before the level scene is loaded.
        Core().GetPlayerPassData()->SetSelectPassData(bistro::LevelType::Basic, month, day);
        // Confirms that the chosen month and day lead to real level data, so a bad choice shows up
        // here and not as a puzzling failure inside the level.
        ASSERT_NE(Core().GetPlayerPassData()->GetSelectPassLevelData(), nullptr);
    }

    EventCenter* Hub() { return EventCenter::instance.get(); }
};

TEST_F(LevelSceneTest, AskingTheCoreForTheLevelBringsItUpThroughTheLoadingScene) {
    ChooseLevel(1, 1);
    // This request goes through the core and so passes the loading scene. The other level tests
    // call LoadScene on the scene list directly and skip that step.
    Core().LoadScene(SceneConstant::Scene_Operation);
    Step();
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Loading);
    for (int i = 0; i < 400 && app().scenes().ActiveSceneIndex() != SceneConstant::Scene_Operation; ++i) Step();
    ASSERT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Operation);
    // Becoming the active scene is not enough, because the hub builds the level during the scene's
    // first frame. The extra frames let that happen before the checks.
    Step(2);
    ASSERT_NE(Hub(), nullptr);
    EXPECT_TRUE(Hub()->IsLevelBuilt());
    EXPECT_NE(Find("SceneObjectView/Scene"), nullptr) << "the level's scene picture was put in";
}

TEST_F(LevelSceneTest, StartsInItsFixedOrder) {
    ChooseLevel(1, 1);
    // Registers the probe's builder under the level's own index, so the load below builds the
    // normal level with the probe added at the end.
    app().scenes().RegisterScene(SceneConstant::Scene_Operation, "Operation", BuildLevelSceneWithProbe);
    // Clears what an earlier run may have left, so a true value can only come from the scene
    // loaded next.
    seen = {};
    app().scenes().LoadScene(SceneConstant::Scene_Operation);  // outside a frame: built at once

    // Creation: the hub is the level's hub before anything made after it wakes.
    ASSERT_NE(Hub(), nullptr);
    EXPECT_TRUE(seen.hubWhenAwake);
    bistro::GenerateEventManager* waves = Hub()->generateEventManager.get();
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->eventCenter.get(), Hub());
    // The wave manager built its queue when it was created; nothing else has happened yet.
    EXPECT_FALSE(waves->GetEventDataQueue().empty());
    // The customer total is already known here, before any wave is made. The aim manager depends
    // on this when it copies the total on the first frame.
    EXPECT_GT(waves->GetTotalCustomerCount(), 0);
    EXPECT_FALSE(Hub()->IsLevelBuilt());
    // Wave 0 means that none has started. The number becomes 1 after the single step below.
    EXPECT_EQ(waves->GetBoNumber(), 0);
    bistro::GameAimManager* aims = Hub()->gameAimManager.get();
    ASSERT_NE(aims, nullptr);
    EXPECT_FALSE(aims->HasTotalCount());

    // The first frame: the hub builds the level, the aim manager takes the total, then wave 1.
    Step();
    EXPECT_TRUE(Hub()->IsLevelBuilt());
    EXPECT_TRUE(aims->HasTotalCount());
    // The two totals must agree. If the aim manager took its count before the queue was filled, it
    // would hold a different number from the wave manager.
    EXPECT_EQ(aims->GetTotalCount(), waves->GetTotalCustomerCount());
    EXPECT_TRUE(waves->IsFirstWaveMade());
    // Exactly 1 after one frame, so the first wave is made once and the second does not follow in
    // the same frame.
    EXPECT_EQ(waves->GetBoNumber(), 1);
}

TEST_F(LevelSceneTest, HoldsEveryObjectTheLevelLooksUp) {
    ChooseLevel(1, 6);
    app().scenes().LoadScene(SceneConstant::Scene_Operation);
    Step();
    EventCenter* hub = Hub();
    ASSERT_NE(hub, nullptr);

    // Way points 0 to 8 on the hub's object.
    bistro::SceneObjectManager* points = hub->sceneObjectManager.get();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->wayPoints.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_NE(points->GetWayPoint(i), nullptr) << "way point " << i;
    // The index just past the last point gives null instead of failing, so a caller can ask for a
    // point that is not there and test the result.
    EXPECT_EQ(points->GetWayPoint(9), nullptr);
    // The walk runs from the street to the door and the hall point inside.
    EXPECT_LT(points->GetWayPointsLocalPosition(5).y, 0);
    // Heights around zero tell the two sides apart: point 5 lies below zero on the street side and
    // point 7 above it, inside.
    EXPECT_GT(points->GetWayPointsLocalPosition(7).y, 0);

    // Tags.
    EXPECT_EQ(app().scenes().FindWithTag(bistro::TagConstant::Event_Center), hub->sceneObject());
    EXPECT_NE(app().scenes().FindWithTag(bistro::TagConstant::Map_Block), nullptr);
    EXPECT_NE(app().scenes().FindWithTag(bistro::TagConstant::Game_Skill_Manager), nullptr);

    // The references the hub reads but never makes.
    EXPECT_TRUE(hub->mainCamera);
    EXPECT_TRUE(hub->canvasTransform);
    EXPECT_TRUE(hub->windowTransform);
    EXPECT_TRUE(hub->managerTransform);
    EXPECT_NE(hub->managerTransform->Find("GameEventManager"), nullptr);
    EXPECT_TRUE(hub->sceneObjectView);
    EXPECT_TRUE(hub->nightEffect);
    EXPECT_TRUE(hub->seatManager);
    EXPECT_TRUE(hub->gameSceneManager);
    EXPECT_TRUE(hub->gameTimeManager);
    EXPECT_TRUE(hub->gameFoodManager);
    EXPECT_TRUE(hub->gameChefManager);
    EXPECT_TRUE(hub->gameComboManager);
    EXPECT_TRUE(hub->gameBinTipManager);
    EXPECT_TRUE(hub->topbarController);
    EXPECT_FALSE(hub->closeObjList.empty());

    // The sorting layers the level names, back to front as the level draws them.
    const engine::Renderer& renderer = app().renderer();
    const char* layers[] = {bistro::LayerConstant::MapFrame_Layer, bistro::LayerConstant::Object_Layer,
                            bistro::LayerConstant::SubScene_Layer, bistro::LayerConstant::Info_Layer,
                            bistro::LayerConstant::Menu_Layer,     bistro::LayerConstant::Fever_Layer,
                            bistro::LayerConstant::Top_Layer};
    // Starting at 0 with a strict comparison means that even the rearmost of these layers needs an
    // index of at least 1, and that no two may share one. Indices 1, 2, 3 pass, while 1, 1, 2
    // fails at the second layer.
    int last = 0;
    for (const char* layer : layers) {
        const int index = renderer.SortingLayerIndex(layer);
        EXPECT_GT(index, last) << layer;
        last = index;
    }

    // The picture of the level's scene with the parts night and closing use.
    SceneObject* picture = hub->sceneObjectView->Find("Scene");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->Find("Bottom"), nullptr);
    SceneObject* lights = picture->Find("Lights");
    ASSERT_NE(lights, nullptr);
    // At least two children are needed in all, and one of them must be named Light, which is
    // looked up by that name.
    EXPECT_GE(lights->childCount(), 2);
    EXPECT_NE(lights->Find("Light"), nullptr);
    EXPECT_TRUE(hub->nightEffect->nightShade);
    EXPECT_TRUE(hub->nightEffect->lightShade);

    // The layout's tables and seats stand under the seat list, numbered.
    bistro::PassLevelDataPtr level = Core().GetPlayerPassData()->GetSelectPassLevelData();
    std::size_t placed = 0;
    // Each entry can hold several positions, and each position is one placed object. Entries with
    // 3 and 2 positions make 5, which the seat list's child count must equal.
    for (const auto& entry : level->layoutData->seatDataList) placed += entry.positionList.size();
    EXPECT_EQ(static_cast<std::size_t>(hub->gameSceneManager->seatListObj->childCount()), placed);
    EXPECT_GT(hub->seatManager->GetSeatCount(), 0);
}

TEST_F(LevelSceneTest, TheSeasonEffectKeepsMovingInPauseExceptUnderAPopUp) {
    ChooseLevel(1, 6);  // the first level with a season effect
    // Without effect data for this level there would be no effect object to look at, so the choice
    // of level is checked first.
    ASSERT_TRUE(Core().GetPlayerPassData()->GetSelectPassLevelData()->sceneEffectData);
    app().scenes().LoadScene(SceneConstant::Scene_Operation);
    Step(2);
    bistro::GameSceneManager* scene = Hub()->gameSceneManager.get();
    ASSERT_TRUE(scene->IsExitSceneEffect());
    auto* effect = scene->sceneEffectObj->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->pauseProof) << "a floor object: it moves while the game is paused";
    Hub()->gameTimeManager->PauseGame();
    // Pausing through the time manager takes the flag away, so the effect stands still with the
    // rest. ResumeGame has to give it back, otherwise the effect would stop at the next pause of
    // another kind.
    EXPECT_FALSE(effect->pauseProof);
    Hub()->gameTimeManager->ResumeGame();
    EXPECT_TRUE(effect->pauseProof);
}

// Every restaurant scene's picture, and the decorations a decoration level keeps.
class ScenePictureTest : public bistro_test::HeadlessFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The base fixture must be set up before the content is registered. These tests create
        // pictures by path without starting the game or entering a level.
        HeadlessFixture::SetUp();
        RegisterContent();
    }
};

TEST_P(ScenePictureTest, HasTheNamedPartsAndThinsDecorationsByGrade) {
    const int number = GetParam();
    const std::string path = std::string(bistro::GameSceneConstant::Scene_Path) + "Scene_" + std::to_string(number);
    for (int grade = 0; grade <= 2; ++grade) {
        // Each grade gets a fresh picture, because InitData thins the decorations and a picture
        // already thinned for one grade could not show what the next one keeps.
        SceneObject* picture = engine::Resources::Current().Instantiate(path);
        ASSERT_NE(picture, nullptr) << path;
        auto* show = picture->GetComponent<bistro::SceneObjectShowManager>();
        ASSERT_NE(show, nullptr);
        EXPECT_TRUE(show->doorObj);
        ASSERT_NE(picture->Find("Lights/Light"), nullptr);
        ASSERT_NE(picture->Find("Above"), nullptr);
        // Only scene 2 is required to have these two outside pieces.
        if (number == 2) {
            EXPECT_NE(picture->Find("Bottom/Outside_DoorDer"), nullptr);
            EXPECT_NE(picture->Find("Bottom/Outside_Der_1"), nullptr);
        }
        show->InitData(grade);
        Step();
        int shown = 0;
        for (auto* deco : picture->GetComponentsInChildren<bistro::SceneObjectShow>(true)) {
            // The grade is an upper limit: at grade 1 decorations of type 0 and 1 may stay, and
            // one of type 2 must be gone.
            EXPECT_LE(deco->adornmentType, grade) << deco->sceneObject()->name() << " at grade " << grade;
            ++shown;
        }
        // Without this the loop above would also pass on a picture that had lost all its
        // decorations.
        EXPECT_GT(shown, 0);
        engine::Destroy(picture);
        Step();
    }
}

TEST_P(ScenePictureTest, TheKitchenMachinesEachStandInTheirOwnPlace) {
    const std::string path = std::string(bistro::GameSceneConstant::Scene_Path) + "Scene_" + std::to_string(GetParam());
    SceneObject* picture = engine::Resources::Current().Instantiate(path);
    ASSERT_NE(picture, nullptr) << path;
    // World rectangle of a piece's picture.
    auto area = [&](const char* name) -> engine::Rect {
        SceneObject* piece = picture->Find(std::string("Bottom/") + name);
        auto* art = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr;
        // A missing piece or picture is reported by name and gives an empty rectangle, so the
        // remaining pieces are still compared.
        if (!art || !art->sprite) {
            ADD_FAILURE() << name << " has no picture";
            return {};
        }
        const engine::Rect local = art->LocalBounds();
        const engine::Vec3 at = piece->transform().position();
        // The sprite's bounds are relative to the piece, so its position is added: a piece at x 3
        // with bounds from -1 and a width of 2 covers 2 to 4. Only the position is added, not
        // scale or rotation.
        return {at.x + local.x, at.y + local.y, local.width, local.height};
    };
    const char* machines[] = {"Stove_1", "Stove_2", "Sink", "Fridge"};
    const engine::Rect kitchen = area("Kitchen");
    for (std::size_t i = 0; i < std::size(machines); ++i) {
        const engine::Rect a = area(machines[i]);
        EXPECT_GT(a.width, 0) << machines[i];
        // Only the sides are compared with the kitchen. A machine may reach above or below the
        // kitchen's picture without failing here.
        EXPECT_GE(a.x, kitchen.x) << machines[i] << " stands inside the kitchen";
        EXPECT_LE(a.xMax(), kitchen.xMax()) << machines[i] << " stands inside the kitchen";
        // Starting at i + 1 compares each pair once and never a machine with itself, so four
        // machines make six pairs.
        for (std::size_t j = i + 1; j < std::size(machines); ++j) {
            const engine::Rect b = area(machines[j]);
            // Two rectangles are apart as soon as one ends before the other begins on either axis.
            // Touching edges count as apart: [0, 2] and [2, 4] pass because 2 <= 2.
            const bool apart = a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
            EXPECT_TRUE(apart) << machines[i] << " [" << a.x << ", " << a.xMax() << "] overlaps " << machines[j] << " ["
                               << b.x << ", " << b.xMax() << "]";
        }
    }
    engine::Destroy(picture);
    Step();
}

// The shop signs on the front wall read whole (within the floor's width, which the screen shows)
// and no door stands over them.
TEST_P(ScenePictureTest, TheShopSignsAreWholeAndNoDoorCoversThem) {
    const std::string path = std::string(bistro::GameSceneConstant::Scene_Path) + "Scene_" + std::to_string(GetParam());
    SceneObject* picture = engine::Resources::Current().Instantiate(path);
    ASSERT_NE(picture, nullptr) << path;
    auto spriteArea = [](SceneObject* piece) -> engine::Rect {
        auto* art = piece->GetComponent<engine::SpriteRenderer>();
        const engine::Rect local = art && art->sprite ? art->LocalBounds() : engine::Rect{};
        const engine::Vec3 at = piece->transform().position();
        return {at.x + local.x, at.y + local.y, local.width, local.height};
    };
    auto skeletonArea = [](SceneObject* piece) -> engine::Rect {
        auto* skeleton = piece->GetComponent<engine::SkeletonAnimation>();
        // The conditional yields a temporary pointer. Binding it to a const reference keeps it
        // alive until the lambda returns.
        const engine::SkeletonDataPtr& data = skeleton ? skeleton->skeletonData() : nullptr;
        if (!data) return {};
        const engine::Vec2 size = data->size * (1.0f / data->pixelsPerUnit);
        const engine::Vec3 at = piece->transform().position();
        // A skeleton's size is in pixels, so it is first divided by the pixels per unit, and the
        // pivot is a fraction of that size. At 100 pixels per unit, a width of 200 is 2 units, and
        // with a pivot of 0.5 at x 3 the left edge is at 2.
        return {at.x - size.x * data->pivot.x, at.y - size.y * data->pivot.y, size.x, size.y};
    };
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        // The comparisons are strict, so a door whose edge just meets a sign does not cover it.
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    const engine::Rect floor = spriteArea(picture->Find("Bottom/Floor"));
    // An empty floor rectangle would make the limits below meaningless, so the test stops here if
    // the floor has no picture.
    ASSERT_GT(floor.width, 0);
    std::vector<SceneObject*> doors;
    // Not every scene needs all three doors, so names that are not found are left out of the list.
    for (const char* name : {"Bottom/Door", "Bottom/Outside_DoorDer", "Bottom/Outside_Der_1"})
        if (SceneObject* door = picture->Find(name)) doors.push_back(door);
    int signs = 0;
    for (auto* deco : picture->GetComponentsInChildren<bistro::SceneObjectShow>(true)) {
        SceneObject* sign = deco->sceneObject();
        // The signs are recognised by object name among all decorations. Renaming them would drop
        // them from this loop, and the count at the end would then fail.
        if (sign->name() != "Awning") continue;
        ++signs;
        const engine::Rect a = spriteArea(sign);
        EXPECT_GE(a.x, floor.x) << "a sign is cut at the left: [" << a.x << ", " << a.xMax() << "]";
        EXPECT_LE(a.xMax(), floor.xMax()) << "a sign is cut at the right: [" << a.x << ", " << a.xMax() << "]";
        for (SceneObject* door : doors)
            EXPECT_FALSE(overlap(a, skeletonArea(door))) << door->name() << " stands over a sign";
    }
    // Exactly two signs are expected. This also keeps the test from passing when the loop found
    // none to check.
    EXPECT_EQ(signs, 2);
    engine::Destroy(picture);
    Step();
}

// The upper end of Range is excluded, so this runs scenes 1 to 6.
INSTANTIATE_TEST_SUITE_P(SixScenes, ScenePictureTest, ::testing::Range(1, 7));

// Uses the same fixture for its registered content but runs once, not per scene. It has no
// parameter, so GetParam must not be called here.
TEST_F(ScenePictureTest, PauseWindowTemplateHasEveryPartTheWindowUses) {
    SceneObject* window = engine::Resources::Current().Instantiate(bistro::TemplatePathConstant::PauseWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->GetComponent<bistro::PauseWindow>(), nullptr);
    // The paths are relative to the window's root, so moving or renaming a part in the template
    // breaks its lookup. EXPECT lets the loop go on and name each missing part in one run.
    for (const char* part :
         {"BlackBG", "Continue", "Continue/ImageText", "Continue/AimContent", "Continue/AimContent/Title/Content/Month",
          "Continue/AimContent/Title/Content/Level_1", "Continue/AimContent/Title/Content/Level_2",
          "Continue/AimContent/AimTip_1/AimText", "Continue/AimContent/AimTip_2/Star/HightStar",
          "Continue/AimContent/AimTip_3/AimText", "Continue/AimContent/ChallengeIcon/EventBG",
          "Continue/AimContent/ChallengeIcon/EventPic", "Continue/Top/MusicBtn/Button/Text",
          "Continue/Top/SFXBtn/Button/Text", "Back/Button", "Back/ImageText", "Again/Button", "Again/ImageText"})
        EXPECT_NE(window->Find(part), nullptr) << part;
}

}  // namespace

