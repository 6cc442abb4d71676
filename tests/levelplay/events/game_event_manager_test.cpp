// The level's events: which managers a level gets from its rows, where they are made, what they are
// given, the big event started on its listed waves only, the fever passed on big first, and the
// managers answered by class (derived classes included).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "level/wave/generate_event_manager.h"
#include "engine/time/time.h"
#include "levelplay/events/common_event_manager.h"
#include "levelplay/events/game_event_manager.h"
#include "levelplay/events/small_event_manager_base.h"
#include "shell/config/generation_data.h"
#include "shell/config/pass_level_data.h"
#include "support/headless_fixture.h"

namespace {

using bistro::BigEventType;
using bistro::GameEventManager;
using bistro::SmallEventType;

// What the managers were told, in order, across both of them.
std::vector<std::string>* journal = nullptr;
// Both recorders write into one list, so a test can compare the order between them. With no
// journal set the call is dropped, so a manager may be told things outside a running test.
void Note(const std::string& what) {
    if (journal) journal->push_back(what);
}

// Stands in for a real big event's manager: it plays nothing, keeps the row it was given and
// counts its calls. Openings are counted but not noted, so the journal holds only starts and fever
// changes.
class RecordingBig : public bistro::BigEventManager {
public:
    bistro::BigEventDataPtr row;
    int started = 0, openings = 0;
    // Kept through the base pointer, so a test can cast it back and see whether the row's own kind
    // survived the way here.
    void InitData(bistro::BigEventDataPtr data) override { row = std::move(data); }
    void StartEvent() override {
        ++started;
        Note("big start");
    }
    void PlayOpening() override { ++openings; }
    void EnterFever() override { Note("big enter"); }
    void ExitFever() override { Note("big exit"); }
};

// Unlike the big recorder it leaves InitData to its base and calls the base in both fever methods
// before noting them, so the base's own handling still takes place.
class RecordingSmall : public bistro::SmallEventManagerBase {
public:
    void EnterFever() override {
        SmallEventManagerBase::EnterFever();
        Note("small enter");
    }
    void ExitFever() override {
        SmallEventManagerBase::ExitFever();
        Note("small exit");
    }
};
// A manager of a more special kind still answers for its base class.
class DerivedSmall : public RecordingSmall {};

class GameEventManagerTest : public bistro_test::HeadlessFixture {
protected:
    // Builds the smallest hub the events need: the hub, the time manager and the wave manager on
    // one object, the events manager on another. The hub is given its events manager before
    // EndBuild, so the link is in place by the first Step. No managers exist yet; a test calls
    // Install, then Level, then InitData.
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        journal = &told;
        app().BeginBuild();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        root->AddComponent<bistro::GameTimeManager>();
        waves = root->AddComponent<bistro::GenerateEventManager>();
        events = Make("GameEventManager")->AddComponent<GameEventManager>();
        hub->gameEventManager = events;
        app().EndBuild();
        Step();
    }
    void TearDown() override {
        // The content's own templates come back for the next test.
        for (const auto& [path, builder] : replaced) {
            // An empty builder means the path had no template before the test, so it is removed
            // again instead of being registered with nothing to build.
            if (builder)
                engine::Resources::RegisterTemplate(path, builder);
            else
                engine::Resources::UnregisterTemplate(path);
        }
        // The journal points at a member of this fixture, which is destroyed after the test.
        // Clearing it first also drops whatever is noted while the base fixture tears down.
        journal = nullptr;
        HeadlessFixture::TearDown();
    }

    // Installs a manager of class M as the template of that path for this test.
    template <class M>
    void Install(const std::string& path) {
        // The present builder has to be read before the next line replaces it; TearDown puts it
        // back from this list.
        replaced.emplace_back(path, engine::Resources::FindTemplate(path));
        engine::Resources::RegisterTemplate(path, [](engine::SceneObject* parent) {
            engine::SceneObject* obj = engine::SceneObject::Create("Manager", parent);
            obj->AddComponent<M>();
            return obj;
        });
    }

    // A level of one wave carrying the given event rows.
    void Level(bistro::BigEventDataPtr big, bistro::SmallEventDataPtr small) {
        // InitData takes no arguments and finds its rows through the level set here, so this must
        // run before it. Either row may be null, which stands for a level without that kind of
        // event.
        auto rule = std::make_shared<bistro::RuleData>();
        rule->type = bistro::GenerationConstant::Sequence_Type;
        auto level = std::make_shared<bistro::PassLevelData>();
        level->refId = "pass_1_9";
        level->ruleData = rule;
        level->passEventData = std::move(big);
        level->smallEventData = std::move(small);
        waves->InitEventDataQueue(nullptr, level);
    }

    // Makes a plain base row, which is enough where only the kind and the wave list matter. The
    // big row stores its kind as a byte, hence the cast; the small row below holds the enum
    // itself.
    static std::shared_ptr<bistro::BigEventData> Big(BigEventType type, std::vector<int> waves) {
        auto row = std::make_shared<bistro::BigEventData>();
        row->eventType = static_cast<uint8_t>(type);
        row->boNumberList = std::move(waves);
        return row;
    }
    static std::shared_ptr<bistro::SmallEventData> Small(SmallEventType type) {
        auto row = std::make_shared<bistro::SmallEventData>();
        row->type = type;
        return row;
    }

    bistro::EventCenter* hub = nullptr;
    bistro::GenerateEventManager* waves = nullptr;
    GameEventManager* events = nullptr;
    // A fresh fixture is made for each test, so this starts out empty every time.
    std::vector<std::string> told;
    std::vector<std::pair<std::string, engine::Resources::TemplateBuilder>> replaced;
};

TEST_F(GameEventManagerTest, EachEventKindHasItsTemplateAndNothingHasNone) {
    struct Case {
        bool big;
        int kind;
        std::string path;
    };
    const std::vector<Case> cases = {
        {true, 1, "prefabs/OperationPrefab/Event/EventThief/EventThiefManager"},
        {true, 2, "prefabs/OperationPrefab/Event/EventCola/EventColaManager"},
        {true, 3, ""},
        {true, 4, "prefabs/OperationPrefab/Event/TakeOut/EventTakeOutManager"},
        {true, 5, "prefabs/OperationPrefab/Event/Parade/EventParadeManager"},
        {true, 6, ""},
        {false, 1, "prefabs/OperationPrefab/Event/Sleep/EventSleepManager"},
        {false, 2, "prefabs/OperationPrefab/Event/Mouse/EventMouseManager"},
        {false, 3, "prefabs/OperationPrefab/Event/FixDesk/EventFixDeskManager"},
        {false, 4, "prefabs/OperationPrefab/Event/Rabbit/EventRabbitManager"},
        {false, 5, "prefabs/OperationPrefab/Event/EventPower/PowerEventManager"},
        {false, 6, "prefabs/OperationPrefab/Event/DoubleMouse/EventDoubleMouseManager"},
        {false, 7, ""},
        {false, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.big ? GameEventManager::GetBigEventPath(c.kind) : GameEventManager::GetSmallEventPath(c.kind), c.path)
            << (c.big ? "big " : "small ") << c.kind;
    // A kind with an empty path yields null instead of an object without a manager.
    EXPECT_EQ(events->CreatBigEventManagerObj(3), nullptr);
    EXPECT_EQ(events->CreatSmallEventManagerObj(7), nullptr);
}

// Nothing is installed here, so these are the content's own templates, for the six small kinds
// that have a path.
TEST_F(GameEventManagerTest, EveryInstalledSmallEventTemplateCarriesItsManager) {
    for (int kind = 1; kind <= 6; ++kind) {
        const std::string path = GameEventManager::GetSmallEventPath(kind);
        ASSERT_TRUE(engine::Resources::HasTemplate(path)) << path;
        engine::SceneObject* obj = engine::Resources::Current().Instantiate(path, events->sceneObject());
        ASSERT_NE(obj, nullptr) << path;
        EXPECT_NE(obj->GetComponentInChildren<bistro::SmallEventManager>(true), nullptr) << path;
        // Destroyed at once because no frame runs inside the loop; otherwise the six managers
        // would gather under the events object.
        engine::DestroyImmediate(obj);
    }
}

TEST_F(GameEventManagerTest, ALevelWithoutEventsHasNoManagers) {
    Level(nullptr, nullptr);
    events->InitData();
    events->CheckBigEvent();
    EXPECT_EQ(events->bigEventManager.get(), nullptr);
    EXPECT_EQ(events->smallEventManager.get(), nullptr);
    EXPECT_EQ(events->sceneObject()->childCount(), 0);
    events->EnterFever();  // nobody to tell
    events->ExitFever();
    EXPECT_TRUE(told.empty());
}

TEST_F(GameEventManagerTest, TheBigEventOfNothingMakesNoManagerAndItsWavesStartNothing) {
    // The recorder sits on another kind's path: had Nothing fallen through to that template, a
    // manager would exist and waves 2 and 4 would leave "big start" in the journal.
    Install<RecordingBig>(GameEventManager::GetBigEventPath(static_cast<int>(BigEventType::TakeOut)));
    auto row = Big(BigEventType::Nothing, {2, 4});
    Level(row, nullptr);
    events->InitData();
    EXPECT_EQ(events->bigEventManager.get(), nullptr);
    EXPECT_EQ(events->sceneObject()->childCount(), 0);
    for (int wave = 1; wave <= 5; ++wave) events->CheckBigEventShow(row, wave);
    EXPECT_TRUE(told.empty());
}

TEST_F(GameEventManagerTest, TheBigManagerIsMadeUnderTheEventsObjectWithItsRowAndStartsOnItsListedWavesOnly) {
    Install<RecordingBig>(GameEventManager::GetBigEventPath(static_cast<int>(BigEventType::TakeOut)));
    // Built by hand because Big() makes only base rows. A copy made as the base class anywhere on
    // the way would lose foodNum and fail the cast below.
    auto row = std::make_shared<bistro::TakeOutEventData>();
    row->eventType = static_cast<uint8_t>(BigEventType::TakeOut);
    row->boNumberList = {2, 4};
    row->foodNum = 3;
    Level(row, nullptr);
    events->InitData();
    auto* big = events->GetBigManager<RecordingBig>();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->sceneObject()->parent(), events->sceneObject());
    EXPECT_EQ(big->sceneObject()->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    ASSERT_NE(std::dynamic_pointer_cast<const bistro::TakeOutEventData>(big->row), nullptr) << "the row keeps its kind";
    EXPECT_EQ(big->started, 0) << "a big event waits for its waves";

    events->CheckBigEvent();
    EXPECT_EQ(big->openings, 1);
    EXPECT_EQ(big->started, 0) << "the opening is not one of the listed appearances";
    // Of waves 1 to 5 only 2 and 4 are listed, which gives two starts; wave 4 again makes three.
    for (int wave = 1; wave <= 5; ++wave) events->CheckBigEventShow(row, wave);
    EXPECT_EQ(big->started, 2);
    events->CheckBigEventShow(row, 4);
    EXPECT_EQ(big->started, 3) << "a listed wave starts it again while an appearance may still run";
    // Wave 2 is listed in the row the manager holds, yet nothing starts: the row passed in
    // decides, and a null one is ignored.
    events->CheckBigEventShow(nullptr, 2);
    EXPECT_EQ(big->started, 3);
}

TEST_F(GameEventManagerTest, TheFeverReachesTheBigManagerFirstThenTheSmallOne) {
    Install<RecordingBig>(GameEventManager::GetBigEventPath(static_cast<int>(BigEventType::Parade)));
    Install<RecordingSmall>(GameEventManager::GetSmallEventPath(static_cast<int>(SmallEventType::Mouse)));
    Level(Big(BigEventType::Parade, {3}), Small(SmallEventType::Mouse));
    events->InitData();
    ASSERT_NE(events->bigEventManager.get(), nullptr);
    ASSERT_NE(events->smallEventManager.get(), nullptr);
    events->EnterFever();
    events->ExitFever();
    // No wave was checked, so the fever reaches a big event that has not started. The full
    // comparison also proves that no start was noted.
    EXPECT_EQ(told, (std::vector<std::string>{"big enter", "small enter", "big exit", "small exit"}));
}

TEST_F(GameEventManagerTest, ManagersAreAnsweredByTheirClassOrABaseOfItOnly) {
    Install<DerivedSmall>(GameEventManager::GetSmallEventPath(static_cast<int>(SmallEventType::Sleep)));
    Level(nullptr, Small(SmallEventType::Sleep));
    events->InitData();
    DerivedSmall* made = events->GetSmallManager<DerivedSmall>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(events->GetSmallManager<RecordingSmall>(), made);
    EXPECT_EQ(events->GetSmallManager<bistro::SmallEventManagerBase>(), made);
    EXPECT_EQ(events->GetBigManager<RecordingBig>(), nullptr) << "no big manager at all";
    // The recorders do not override InitData, so the row was stored by the base class.
    EXPECT_NE(made->eventData, nullptr) << "InitData gave the row";

    Install<RecordingSmall>(GameEventManager::GetSmallEventPath(static_cast<int>(SmallEventType::FixDesk)));
    Level(nullptr, Small(SmallEventType::FixDesk));
    // A second events manager keeps this half apart from the first, which still holds its derived
    // manager. The hub is pointed at the new one before InitData, and the level now carries the
    // FixDesk row, whose path builds the plain recorder.
    GameEventManager* other = Make("GameEventManager")->AddComponent<GameEventManager>();
    hub->gameEventManager = other;
    other->InitData();
    EXPECT_NE(other->GetSmallManager<RecordingSmall>(), nullptr);
    EXPECT_EQ(other->GetSmallManager<DerivedSmall>(), nullptr) << "a base is not its derived class";
}

}  // namespace
