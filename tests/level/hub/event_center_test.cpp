// The hub's own jobs on a small level: the fever owed at closing, the ignore-pause lists with
// objects that went away, what a level without a challenge ignores, the closing hide list and the
// canvas windows; and scene building's machine list, season effect and sprite tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/sprite.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/scene_object_manager.h"
#include "level/hub/scene_object_show.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "level/pause/game_time_manager.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/fever/fever_controller.h"
#include "content/content.h"
#include "support/headless_fixture.h"

namespace {

using bistro::EventCenter;
using engine::SceneObject;

// Stands in for the fever view: it counts how often it is shown and starts nothing, so the fever
// lasts until the test itself calls OnEndFever.
class HeldFever : public bistro::FeverController {
public:
    int shown = 0;
    void ShowView(const bistro::MVCInputData*) override { ++shown; }
};

class HubTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The objects and the hub's links to them are put in place between BeginBuild and
        // EndBuild, and the test body starts after a step.
        app().BeginBuild();
        SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<EventCenter>();
        root->AddComponent<bistro::GameTimeManager>();
        waves = root->AddComponent<bistro::GenerateEventManager>();
        bin = Make("GameBinTipManager")->AddComponent<bistro::GameBinTipManager>();
        SceneObject* binObj = Make("Bin");
        binBox = binObj->AddComponent<engine::BoxCollider2D>();
        bin->binObjList.emplace_back(binObj);
        hub->gameBinTipManager = bin;
        scene = Make("GameSceneManager")->AddComponent<bistro::GameSceneManager>();
        hub->gameSceneManager = scene;
        canvas = Make("Canvas");
        hub->canvasTransform = canvas;
        app().EndBuild();
        Step();
    }

    // A wave whose members order those cook positions.
    static std::shared_ptr<bistro::CommonGenerationData> Wave(std::vector<std::vector<int>> orders) {
        // Each inner list becomes one member of the wave: {{1, 12}, {2}} makes two guests, the
        // first ordering from positions 1 and 12. The lists were taken by value, so moving them
        // out leaves the caller's data alone.
        auto wave = std::make_shared<bistro::CommonGenerationData>();
        for (auto& positions : orders) {
            bistro::CustomerGroupData member;
            member.customerRefId = 1;
            member.orderFoodPosition = std::move(positions);
            wave->customerGroup.push_back(member);
        }
        return wave;
    }

    EventCenter* hub = nullptr;
    bistro::GenerateEventManager* waves = nullptr;
    bistro::GameBinTipManager* bin = nullptr;
    engine::BoxCollider2D* binBox = nullptr;
    bistro::GameSceneManager* scene = nullptr;
    SceneObject* canvas = nullptr;
};

// The instance reference does not keep the hub alive: once the destroyed hub is gone after the
// step, it reads as empty, so code that may outlive a level has to test it first.
TEST_F(HubTest, TheHubIsTheLevelsInstanceUntilItGoes) {
    EXPECT_EQ(EventCenter::instance.get(), hub);
    engine::Destroy(hub->sceneObject());
    Step();
    EXPECT_FALSE(EventCenter::instance);
}

// Without an owed fever DoFever runs the callback before it returns and leaves the bin's collider
// on. A null callback is accepted.
TEST_F(HubTest, WithoutAnOwedFeverTheClosingGoesOnAtOnce) {
    int calls = 0;
    hub->DoFever([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    hub->DoFever(nullptr);  // nothing to run, nothing to show
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(binBox->enabled());
}

// DoFeverAfterEndGame only notes that a fever is owed. DoFever then shows it, turns off the bin's
// collider and holds the callback back; OnEndFever runs the callback and clears the note.
TEST_F(HubTest, AnOwedFeverPlaysFirstAndTheClosingWaitsForItsEnd) {
    auto* fever = Make("FeverHeaven")->AddComponent<HeldFever>();
    hub->feverController = fever;
    hub->DoFeverAfterEndGame(nullptr);
    EXPECT_TRUE(hub->isFerverOnGameEnd);
    int calls = 0;
    hub->DoFever([&] { ++calls; });
    EXPECT_EQ(fever->shown, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(binBox->enabled()) << "dishes cannot be dropped during the fever stage";
    // The 120 frames show that no timer releases the callback; it waits for OnEndFever alone.
    Step(120);
    EXPECT_EQ(calls, 0);
    hub->OnEndFever();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(hub->isFerverOnGameEnd);
    // A second end notice must find no callback left, or the closing would run twice.
    hub->OnEndFever();  // the continuation runs once
    EXPECT_EQ(calls, 1);
}

// The destroyed object is added first, so the switch meets its dead entry before the live one and
// has to go on past it. Pausing the floor takes the pause-proof mark off the listed animations,
// and resuming puts it back.
TEST_F(HubTest, TheBulkSwitchSkipsObjectsThatWentAway) {
    SceneObject* kept = Make("Kept");
    auto* keptAnim = kept->AddComponent<engine::SkeletonAnimation>();
    SceneObject* gone = Make("Gone");
    gone->AddComponent<engine::SkeletonAnimation>();
    hub->AddIgnoreTimeObj(EventCenter::Default_Type, gone);
    hub->AddIgnoreTimeObj(EventCenter::Default_Type, kept);
    engine::Destroy(gone);
    Step();
    hub->PauseFloorAnimation();
    EXPECT_FALSE(keptAnim->pauseProof);
    hub->ResumeFloorAnimation();
    EXPECT_TRUE(keptAnim->pauseProof);
    // A kind without a list: nothing happens.
    hub->RemoveTimeObj(EventCenter::Chef_Type, kept);
    hub->GamePauseAffectAnimation(EventCenter::Chef_Type, true);
    EXPECT_TRUE(keptAnim->pauseProof);
}

// None of these notices may end the game or touch the time scale when the level has no challenge.
// The 120 frames give a delayed reaction time to show up.
TEST_F(HubTest, ALevelWithoutAChallengeIgnoresTheChallengeNotices) {
    EXPECT_FALSE(hub->IsChallengeAim());
    EXPECT_FALSE(hub->IsChallengeAim(48));
    hub->EnterChallengeAim(42);
    hub->EnterChallengeAimTimer(43, "mouse_1");
    hub->ExitChallengeAimTimer(43, "mouse_1");
    hub->CheckEndGameWhenCustomerLeave();
    hub->CheckSuccessChallenge();
    Step(120);
    EXPECT_FALSE(hub->IsGameOver());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HubTest, ClosingHidesTheListedObjectsAndWindowsAreFoundByName) {
    // Only the top bar is placed under the canvas, where GetCanvasWindow looks; a name that isn't
    // there answers null. The pause button has no place on the canvas, yet it is hidden too,
    // because closing goes by the list.
    SceneObject* topbar = Make("Topbar", canvas);
    SceneObject* pauseButton = Make("PauseButton");
    hub->closeObjList = {topbar, pauseButton};
    EXPECT_EQ(hub->GetCanvasWindow("Topbar"), topbar);
    EXPECT_EQ(hub->GetCanvasWindow("PauseWindow"), nullptr);
    hub->CloseWhenGameOver();
    EXPECT_FALSE(topbar->activeSelf());
    EXPECT_FALSE(pauseButton->activeSelf());
}

// ---- Scene building ----

TEST_F(HubTest, MachinesAreTheCookPositionsAboveTenTheWavesOrderEachOnce) {
    // Read in order, the waves ask for 1, 12, 2, 12, 11, 3 and 11. Dropping those up to ten and
    // the repeats leaves 12 and 11, in order of first appearance and not sorted.
    waves->eventDataQueue = {Wave({{1, 12}, {2}}), Wave({{12, 11, 3}}), Wave({{11}})};
    EXPECT_EQ(scene->GetDeviceCookPositionIdList(), (std::vector<int>{12, 11}));
    // Position 10 is the edge case: it is not above ten, so it needs no machine.
    waves->eventDataQueue = {Wave({{1, 10}, {2, 3}})};
    EXPECT_TRUE(scene->GetDeviceCookPositionIdList().empty());
    scene->CreatDeviceObejct();
    EXPECT_TRUE(scene->GetAllFoodDevice().empty());
}

TEST_F(HubTest, AMachineWithoutARecordIsSkippedWithALogLine) {
    // Position 14 passes the filter for machines but has no device record here. The one machine is
    // left out and building goes on.
    waves->eventDataQueue = {Wave({{14}})};
    engine::Log::Clear();
    scene->CreatDeviceObejct();
    EXPECT_TRUE(scene->GetAllFoodDevice().empty());
    EXPECT_TRUE(engine::Log::Contains("没有这个设备，cookPosition = 14"));
}

// The level record has no effect data. Pausing and resuming are called all the same and have to
// cope with an effect that was never made.
TEST_F(HubTest, ALevelWithoutASeasonEffectMakesNone) {
    auto level = std::make_shared<bistro::PassLevelData>();
    scene->passLevelData = level;
    scene->SetupSceneEffect();
    EXPECT_FALSE(scene->IsExitSceneEffect());
    scene->PauseSceneEffet();
    scene->ResumeSceneEffect();
}

TEST_F(HubTest, TheAutumnEffectReplaysEveryTwentySecondsAlsoWhileThePlayerPauses) {
    RegisterContent();  // the effect's template
    auto level = std::make_shared<bistro::PassLevelData>();
    auto effectData = std::make_shared<bistro::SceneEffectData>();
    effectData->season = bistro::SceneEffectConstant::Autumn_Season;
    effectData->animation = "Leaves";
    level->sceneEffectData = effectData;
    scene->passLevelData = level;
    scene->SetupSceneEffect();
    ASSERT_TRUE(scene->IsExitSceneEffect());
    SceneObject* effect = scene->sceneEffectObj.get();
    EXPECT_NEAR(effect->transform().localPosition().x, 15.93f, 1e-4);
    EXPECT_NEAR(effect->transform().localScale().x, 3.12f, 1e-4);
    auto* skeleton = effect->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->pauseProof);
    auto first = skeleton->state().GetCurrent(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->animationName(), "Leaves");
    // The animation does not loop, so a replay can come only from the effect's timer.
    EXPECT_FALSE(first->loop);

    // At 60 frames a second the first 1190 frames make about 19.8 seconds, just short of the
    // replay, and 20 more bring it to about 20.2. With the time scale at 0, scaled time would not
    // advance at all.
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    engine::Time::SetTimeScale(0);
    Step(1190);
    EXPECT_EQ(skeleton->state().GetCurrent(0), first);
    Step(20);
    // The animation's name is the same after a replay, so the test compares track entries: a new
    // entry means that it was started again.
    EXPECT_NE(skeleton->state().GetCurrent(0), first) << "replayed on the pause-proof step";
    // The timer began again at the replay and so has counted only a fraction of a second.
    EXPECT_LT(scene->sceneEffectTimer.GetCurTime(), 1.0f);
}

TEST_F(HubTest, LayoutKindsNameTheirTemplates) {
    EXPECT_EQ(scene->GetPrefabName(1), "EatPosition_1_Left");
    EXPECT_EQ(scene->GetPrefabName(3), "EatPosition_2_1");
    EXPECT_EQ(scene->GetPrefabName(7), "FoodDevicePrefab");
    EXPECT_EQ(scene->GetPrefabName(9), "");
}

// A chance of 25 finds the sprite whose name ends in that number. For 35 there is none, so the
// lookup logs the wrong chance and answers the sprite for 10 instead of null. "WheelRange", with
// no number, stands in the list to show that such a name does no harm.
TEST_F(HubTest, AWheelChanceWithoutASpriteFallsBackToTen) {
    app().BeginBuild();
    auto* sprites = Make("Sprites")->AddComponent<bistro::SceneObjectManager>();
    for (const char* name : {"WheelRange_10", "WheelRange_25", "WheelRange"}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprites->wheelRangeArray.push_back(sprite);
    }
    app().EndBuild();
    ASSERT_NE(sprites->GetWheelSprite(25), nullptr);
    EXPECT_EQ(sprites->GetWheelSprite(25)->name, "WheelRange_25");
    engine::Log::Clear();
    ASSERT_NE(sprites->GetWheelSprite(35), nullptr);
    EXPECT_EQ(sprites->GetWheelSprite(35)->name, "WheelRange_10");
    EXPECT_TRUE(engine::Log::Contains("错误概率 wheelProbability= 35"));
    EXPECT_EQ(sprites->GetFoodNumSprite(3), nullptr);
}

// InitData(0) removes what has a type above 0. The table stays and loses its vase of type 1; the
// shelf of type 2 goes and takes along the book, although the book's own type 0 would let it stay.
// The lantern is not under the picture and is reached through otherSceneObj.
TEST_F(HubTest, DecorationsAboveTheLevelsGradeGoWithTheirChildren) {
    SceneObject* picture = Make("Scene");
    auto* show = picture->AddComponent<bistro::SceneObjectShowManager>();
    SceneObject* above = Make("Above", picture);
    SceneObject* table = Make("Table", above);
    table->AddComponent<bistro::SceneObjectShow>()->adornmentType = 0;
    SceneObject* vase = Make("Vase", table);
    vase->AddComponent<bistro::SceneObjectShow>()->adornmentType = 1;
    SceneObject* shelf = Make("Shelf", above);
    shelf->AddComponent<bistro::SceneObjectShow>()->adornmentType = 2;
    SceneObject* book = Make("Book", shelf);
    book->AddComponent<bistro::SceneObjectShow>()->adornmentType = 0;
    SceneObject* loose = Make("Lantern");
    auto* looseShow = loose->AddComponent<bistro::SceneObjectShow>();
    looseShow->adornmentType = 1;
    show->otherSceneObj.emplace_back(looseShow);
    // These references turn empty when their object is destroyed, so they can still be asked after
    // the step, when a raw pointer would dangle.
    engine::Ref<SceneObject> keptTable(table), goneVase(vase), goneShelf(shelf), goneBook(book), goneLoose(loose);
    show->InitData(0);
    Step();
    EXPECT_TRUE(keptTable);
    EXPECT_FALSE(goneVase);
    EXPECT_FALSE(goneShelf);
    EXPECT_FALSE(goneBook) << "it went with its shelf";
    EXPECT_FALSE(goneLoose);
}

}  // namespace
