// Food machines: a tap makes one serving item after the machine's production time (0.4 s of punch,
// then the clock), nothing more while it works or while its item waits, and it is free again when
// its item is used or leaves the level unused (an angel took it); an empty machine a customer waits
// for pulses 15 s later; everything stands still in pause.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_query.h"
#include "framework/utils/json.h"
#include "level/hub/event_center.h"
#include "level/machine/food_device.h"
#include "level/machine/machine_food_item.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "support/headless_fixture.h"

namespace {

using bistro::FoodDevice;

// Stands in for the serving item: remembers how its machine set it up.
class ItemProbe : public engine::Component, public bistro::MachineFoodItem {
public:
    // Besides keeping the arguments, the probe counts its calls, so a test can tell a new item
    // from one that was set up a second time.
    void InitData(FoodDevice* m, float x, float y, float z, int g) override {
        machine = m;
        home = {x, y, z};
        gold = g;
        ++inits;
    }
    // The starting values, no machine and -1 gold, can't be mistaken for a set-up item, whose gold
    // is 2 in these tests.
    FoodDevice* machine = nullptr;
    engine::Vec3 home{};
    int gold = -1;
    int inits = 0;
};

class FoodDeviceTest : public bistro_test::HeadlessFixture {
protected:
    // The fixture builds just what a machine needs: content, a probe in place of the serving item,
    // a camera, a hub, the object pool and one machine from its prefab. The item template must be
    // replaced before any machine produces, because items are made from whatever is registered
    // under that path.
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        // The template is looked up after RegisterContent, so what is kept for TearDown is the one
        // in force once the content is registered.
        previous_ = engine::Resources::FindTemplate(bistro::GameOtherConstant::Food_Path);
        engine::Resources::RegisterTemplate(bistro::GameOtherConstant::Food_Path, [](engine::SceneObject* parent) {
            engine::SceneObject* item = engine::SceneObject::Create("FoodPrefab", parent);
            item->AddComponent<ItemProbe>();
            return item;
        });

        // TapMachine turns the button's place in the level into a screen position, and the camera
        // supplies the view for that.
        engine::SceneObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({16, 16, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 20;

        engine::SceneObject* hubObj = Make("EventCenter");
        // The hub is made the instance by hand, on an object switched off before the component
        // goes on. The tests get a hub to hang managers on without playing a level.
        hubObj->SetActive(false);
        hub = hubObj->AddComponent<bistro::EventCenter>();
        bistro::EventCenter::instance = hub;
        pool = Make("GameOtherObjectManager")->AddComponent<bistro::GameOtherObjectManager>();

        obj = engine::Resources::Current().Instantiate("prefabs/OperationPrefab/Seat/FoodDevicePrefab");
        ASSERT_NE(obj, nullptr);
        obj->transform().SetPosition({16.5f, 30, 0});
        machine = obj->GetComponent<FoodDevice>();
        ASSERT_NE(machine, nullptr);
        Step();  // the machine's first frame: its waiting timer and pulse
    }

    void TearDown() override {
        // The instance and the template table are static and would outlive the test, so both are
        // put back. If nothing was registered under the path before, the probe's template is
        // removed instead of being replaced.
        bistro::EventCenter::instance.Reset();
        HeadlessFixture::TearDown();
        if (previous_)
            engine::Resources::RegisterTemplate(bistro::GameOtherConstant::Food_Path, previous_);
        else
            engine::Resources::UnregisterTemplate(bistro::GameOtherConstant::Food_Path);
    }

    // Level 1 has no entry in the ability list, since it brings no reduction, so the number of
    // levels is the list's length plus one: {10, 20} describes three levels.
    static std::shared_ptr<bistro::DeviceData> Record(float initCD, std::vector<int> ability) {
        auto device = std::make_shared<bistro::DeviceData>();
        device->refId = "device_1";
        device->devieceId = 1;
        // The size is read before the list is moved into the record on the next line; after the
        // move it could no longer be relied on.
        device->maxLevel = static_cast<int>(ability.size()) + 1;
        device->abilityValue = std::move(ability);
        device->initCD = initCD;
        device->cookPositionId = 11;
        device->foodMenuId = 101;
        device->gold = 2;
        return device;
    }

    // The tap goes through the screen position of the button and not through a direct call, so it
    // takes the way a player's tap does. A button without a screen position stops the helper
    // before it taps.
    void TapMachine() {
        const auto at = engine::ui::ScreenPositionOf(obj->Find("Button"));
        ASSERT_TRUE(at.has_value());
        Tap(*at);
    }

    std::vector<ItemProbe*> Items() const { return engine::FindAll<ItemProbe>(); }

    std::string Skin(const char* child) const {
        return obj->Find(child)->GetComponent<engine::SkeletonAnimation>()->skinName();
    }

    // Setting the scale to 0 is how these tests pause the level, while StepSeconds goes on running
    // frames.
    void SetTimeScale(float s) { engine::Application::Current().clock().timeScale = s; }

    engine::Ref<bistro::EventCenter> hub;
    bistro::GameOtherObjectManager* pool = nullptr;
    engine::SceneObject* obj = nullptr;
    FoodDevice* machine = nullptr;
    // Holds the template found under the serving item's path in SetUp, and is empty when there was
    // none.
    engine::Resources::TemplateBuilder previous_;
};

struct TimeCase {
    float initCD;
    std::vector<int> ability;
    int level;
    float seconds;
};

TEST_F(FoodDeviceTest, ProductionTimeIsCutByTheLevelsPercentAndTruncatedToTenths) {
    // Level n uses ability entry n - 2: level 3 with {10, 20} takes 20 % off 6 s and gives 4.8.
    // Truncation shows where rounding would differ: 7.5 s less 30 % is 5.25 and gives 5.2, and 7 s
    // less 45 % is 3.85 and gives 3.8.
    const std::vector<TimeCase> cases = {
        {6, {10, 20}, 3, 4.8f},  {6, {10, 20}, 1, 6.0f},         {6, {10, 20}, 2, 5.4f},
        {7.5f, {30}, 2, 5.2f},   {7, {15, 30, 45}, 4, 3.8f},     {0, {}, 1, 0.0f},
    };
    for (const TimeCase& c : cases) {
        // One machine is set up again for every case, so each InitData has to replace the time
        // left by the one before.
        machine->InitData(Record(c.initCD, c.ability), c.level);
        EXPECT_FLOAT_EQ(machine->GetProductionTime(), c.seconds) << c.initCD << " s at level " << c.level;
        EXPECT_EQ(machine->GetReduceCD(1), 0);
    }
}

TEST_F(FoodDeviceTest, ShowsTheDeviceSkinOfItsLevelAndTheEmptyItem) {
    machine->InitData(Record(6, {10, 20}), 3);
    EXPECT_EQ(machine->foodId, 101);
    // The body's skin is the record's refId with the level added, device_1 and 3. The item's is
    // the food id followed by _1 for the empty picture.
    EXPECT_EQ(Skin(FoodDevice::Machine_Child), "device_1_3");
    EXPECT_EQ(Skin(FoodDevice::Item_Child), "101_1");
}

TEST_F(FoodDeviceTest, ATapMakesOneItemAtTheMachineAfterThePunchAndTheProductionTime) {
    machine->InitData(Record(6, {10, 20}), 3);  // 4.8 s
    TapMachine();
    EXPECT_TRUE(machine->isStart);
    EXPECT_EQ(machine->num, 1);
    // The item is due at 0.4 + 4.8 = 5.2 s. The checks at 5.05 s and 5.35 s close in on that
    // moment from both sides.
    StepSeconds(0.4f + 4.8f - 0.15f);
    EXPECT_TRUE(Items().empty());
    StepSeconds(0.3f);
    const auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->machine, machine);
    EXPECT_EQ(items[0]->gold, 2);
    const engine::Vec3 spot = obj->Find(FoodDevice::Food_Child)->transform().position();
    EXPECT_FLOAT_EQ(items[0]->home.x, spot.x);
    EXPECT_FLOAT_EQ(items[0]->home.y, spot.y);
    EXPECT_FLOAT_EQ(items[0]->sceneObject()->transform().position().x, spot.x);
    EXPECT_FALSE(machine->isStart);
    // The work is over but the count stays at 1, because it now stands for the waiting item and
    // keeps the machine from starting another.
    EXPECT_EQ(machine->num, 1);
    EXPECT_EQ(machine->GetHeldItem(), items[0]->sceneObject());
    EXPECT_EQ(Skin(FoodDevice::Item_Child), "101_1");  // the full item is the separate one
}

TEST_F(FoodDeviceTest, TapsWhileWorkingOrWhileItsItemWaitsStartNothing) {
    machine->InitData(Record(6, {}), 1);
    TapMachine();
    StepSeconds(2);
    // The first item is due at 6.4 s. Had this tap at 2 s restarted the work, it would be due at
    // 8.4 s and the check at 7 s would find nothing.
    TapMachine();  // still working
    StepSeconds(5);
    ASSERT_EQ(Items().size(), 1u);
    TapMachine();  // its item waits
    // Eight seconds is more than a full run of 6.4 s, so a production started by the third tap
    // would show. The single set-up call also rules out the same item being used again.
    StepSeconds(8);
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->inits, 1);
    EXPECT_FALSE(machine->isStart);
}

TEST_F(FoodDeviceTest, AUsedItemFreesTheMachineForTheNext) {
    machine->InitData(Record(2, {}), 1);
    TapMachine();
    // A run takes 0.4 + 2 = 2.4 s, so 2.6 s leaves a little room.
    StepSeconds(2.6f);
    ASSERT_EQ(Items().size(), 1u);
    engine::SceneObject* first = Items()[0]->sceneObject();
    // Lowering the count is what frees the machine; the item doesn't have to be gone. That is why
    // two items are present after the next run, with the machine holding the newer one.
    machine->ReduceNum();  // served: the item stays on the table a while
    EXPECT_EQ(machine->num, 0);
    TapMachine();
    StepSeconds(2.6f);
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_NE(machine->GetHeldItem(), first);
    EXPECT_EQ(machine->num, 1);
}

TEST_F(FoodDeviceTest, AnItemThatLeavesUnusedDoesNotJamItsMachine) {
    machine->InitData(Record(2, {}), 1);
    TapMachine();
    StepSeconds(2.6f);
    ASSERT_EQ(Items().size(), 1u);
    // Given to an angel: the item goes back to the pool and nobody lowers the machine's count.
    pool->DespawnPrefab(Items()[0]->sceneObject());
    // The machine gets one frame to notice that its item has gone, and then it lowers the count
    // and lets go of the item by itself.
    Step();
    EXPECT_EQ(machine->num, 0);
    EXPECT_EQ(machine->GetHeldItem(), nullptr);
    TapMachine();
    StepSeconds(2.6f);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->machine, machine);
    EXPECT_EQ(machine->num, 1);
}

TEST_F(FoodDeviceTest, ProductionStandsStillInPause) {
    machine->InitData(Record(2, {}), 1);
    TapMachine();
    // One of the 2.4 s passes before the pause and 1.4 s are left. The five paused seconds would
    // have been more than enough, and the 1.6 s afterwards must be.
    StepSeconds(1);
    SetTimeScale(0);
    StepSeconds(5);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(machine->isStart);
    SetTimeScale(1);
    StepSeconds(1.6f);
    EXPECT_EQ(Items().size(), 1u);
}

TEST_F(FoodDeviceTest, AnEmptyMachineAWaitingCustomerWantsPulsesFifteenSecondsLater) {
    machine->InitData(Record(2, {}), 1);
    machine->CheckShake();
    // The second call comes at 10 s. At 14.8 s there is no pulse yet and at 15.2 s there is one,
    // so the wait still counts from the first call. A restarted wait would last until 25 s.
    StepSeconds(10);
    machine->CheckShake();  // a second customer does not restart the wait
    StepSeconds(4.8f);
    EXPECT_FALSE(machine->isTip);
    StepSeconds(0.4f);
    EXPECT_TRUE(machine->isTip);
    StepSeconds(0.2f);
    EXPECT_GT(obj->transform().localScale().x, 1.01f);
    // The pulse may be stopped in mid-swing, so the scale has to go back to 1 at once. The check a
    // second later shows that nothing is still driving it.
    machine->StopShake();  // the order was served
    EXPECT_FALSE(machine->isTip);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.0f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.0f);
}

TEST_F(FoodDeviceTest, ATapStopsThePulseAndAMachineHoldingItsItemNeverPulses) {
    machine->InitData(Record(2, {}), 1);
    machine->CheckShake();
    StepSeconds(15.2f);
    ASSERT_TRUE(machine->isTip);
    TapMachine();
    EXPECT_FALSE(machine->isTip);
    // The run takes 2.4 s, so the item is ready and waiting when CheckShake is called again. The
    // 16 s that follow would be enough for a pulse if the machine were empty.
    StepSeconds(3);
    ASSERT_EQ(Items().size(), 1u);
    machine->CheckShake();
    StepSeconds(16);
    EXPECT_FALSE(machine->isTip);
}

TEST_F(FoodDeviceTest, TheWaitForAPulseStandsStillInPause) {
    machine->InitData(Record(2, {}), 1);
    machine->CheckShake();
    SetTimeScale(0);
    StepSeconds(20);
    EXPECT_FALSE(machine->isTip);
    SetTimeScale(1);
    // None of the 20 paused seconds count, so the full 15 s still have to pass after the time
    // scale returns to 1.
    StepSeconds(15.2f);
    EXPECT_TRUE(machine->isTip);
}

}  // namespace

namespace {

// The step scripts of a tutorial: each condition called is written down.
class StepLog : public engine::Component {
public:
    // The handler is published under the given method name and writes down the step id it is
    // called with. It captures this, so the log has to live as long as anything may call the
    // method.
    void Listen(const std::string& method) {
        Publish(method, std::function<void(int)>([this](int id) { calls.push_back(id); }));
    }
    std::vector<int> calls;
};

// While the first level's tutorial waits at its special-food step, the machine's finished item
// moves it on; at any other step, or under another tutorial, a finished item runs nothing.
TEST_F(FoodDeviceTest, AFinishedItemMovesTheSpecialFoodTutorialStepOn) {
    using bistro::TutorialConstant;
    using bistro::TutorialType;
    engine::SceneObject* tutorialObj = Make("GameTutorialManager");
    auto* tutorial = tutorialObj->AddComponent<bistro::GameTutorialManager>();
    auto* log = tutorialObj->AddComponent<StepLog>();
    // The log listens for the step that follows, TUTORIAL_SPECIAL_FOOD_DONE, while the tutorial is
    // set to the step before it. An entry therefore means that the finished item moved the
    // tutorial on.
    log->Listen(bistro::GameTutorialManager::ConditionMethodName(TutorialType::FirstLevel,
                                                                 TutorialConstant::TUTORIAL_SPECIAL_FOOD_DONE));
    hub->gameTutorialManager = tutorial;
    // The second case differs from the first only in its step and the third only in its tutorial,
    // so both have to match before anything runs.
    struct Case {
        int type;
        int step;
        bool runs;
    } cases[] = {
        {TutorialType::FirstLevel, TutorialConstant::TUTORIAL_SPECIAL_FOOD, true},
        {TutorialType::FirstLevel, TutorialConstant::TUTORIAL_FIRST_POST_FOOD, false},
        {TutorialType::SecondLevel, TutorialConstant::TUTORIAL_SPECIAL_FOOD, false},
    };
    for (const Case& c : cases) {
        machine->InitData(Record(1, {}), 1);
        tutorial->tutorialType = c.type;
        tutorial->tutorialID = c.step;
        // The log is cleared after the tutorial and step are set, so only calls from this case's
        // production are counted.
        log->calls.clear();
        TapMachine();
        // The item is due at 0.4 + 1 = 1.4 s. At 1.25 s the log must still be empty, and at 1.55 s
        // the item is there and the step has been called if it should be.
        StepSeconds(0.4f + 1.0f - 0.15f);
        EXPECT_TRUE(log->calls.empty()) << "type " << c.type << ", step " << c.step << ": not before the item is made";
        StepSeconds(0.3f);
        ASSERT_EQ(Items().size(), 1u);
        EXPECT_EQ(log->calls, c.runs ? std::vector<int>{TutorialConstant::TUTORIAL_SPECIAL_FOOD_DONE} : std::vector<int>{})
            << "type " << c.type << ", step " << c.step;
        // The machine is freed, its item goes back to the pool and one frame runs, so the next
        // case starts with an idle machine and finds exactly one item.
        machine->ReduceNum();
        pool->DespawnPrefab(Items()[0]->sceneObject());
        Step();
    }
}

}  // namespace

namespace {

// Every machine of the game's device table has a picture for each of its levels, and its item an
// empty and a full picture, on the machine template and on the serving item.
TEST_F(FoodDeviceTest, EveryDeviceOfTheTableHasItsSkinsAtEveryLevel) {
    const char* dir = std::getenv("BISTRO_RESOURCE_DIR");
    // The test reads the real device table from the resource folder. A missing folder setting or
    // an unreadable file fails here, before the parser is reached.
    ASSERT_NE(dir, nullptr);
    std::ifstream file(std::string(dir) + "/json/event/scene.json");
    ASSERT_TRUE(file.good());
    const bistro::Json table = bistro::Json::parse(file);
    auto* body = obj->Find(FoodDevice::Machine_Child)->GetComponent<engine::SkeletonAnimation>();
    auto* window = obj->Find(FoodDevice::Item_Child)->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(window, nullptr);
    int devices = 0;
    for (const auto& [refId, row] : table["data"]["device"]["configData"].items()) {
        ++devices;
        // The number is whatever follows the last underscore, so device_1 gives 1 and its food is
        // 100 + 1 = 101, the same pairing as in Record.
        const int number = std::stoi(refId.substr(refId.rfind('_') + 1));
        const int maxLevel = row["maxLevel"].get<int>();
        for (int level = 1; level <= maxLevel; ++level)
            EXPECT_TRUE(body->HasSkin(refId + "_" + std::to_string(level))) << refId << " level " << level;
        const std::string food = std::to_string(100 + number);
        EXPECT_TRUE(window->HasSkin(food + "_1")) << food;
        EXPECT_TRUE(window->HasSkin(food + "_2")) << food;
    }
    // Without this lower bound, an empty table would pass, as the loop and its checks would never
    // run.
    EXPECT_GE(devices, 5);
}

}  // namespace
