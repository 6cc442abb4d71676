// The level's events: which managers a level gets from its rows, the big event on its waves, the
// fever passed on, the answers gameplay asks of the small events, and the special wave's news tip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/events/common_event_manager.h"
#include "levelplay/events/event_fix_desk_manager.h"
#include "levelplay/events/event_sleep_manager.h"
#include "levelplay/events/event_tip_controller.h"
#include "levelplay/events/game_event_manager.h"
#include "levelplay/events/power_event_manager.h"
#include "shell/config/generation_data.h"
#include "shell/config/pass_level_data.h"
#include "support/headless_fixture.h"

namespace {

using bistro::BigEventType;
using bistro::GameEventManager;
using bistro::SmallEventType;

// A big event that records what it is told.
class RecordingBigEvent : public bistro::BigEventManager {
public:
    int started = 0, fever = 0;
    void InitData(bistro::BigEventDataPtr) override {}
    void StartEvent() override { ++started; }
    void EnterFever() override { ++fever; }
    void ExitFever() override { --fever; }
};

class GameEventManagerTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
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

    // A level of one wave carrying the given event rows.
    void Level(bistro::BigEventDataPtr big, bistro::SmallEventDataPtr small) {
        auto rule = std::make_shared<bistro::RuleData>();
        rule->type = bistro::GenerationConstant::Sequence_Type;
        auto level = std::make_shared<bistro::PassLevelData>();
        level->refId = "pass_1_9";
        level->ruleData = rule;
        level->passEventData = std::move(big);
        level->smallEventData = std::move(small);
        waves->InitEventDataQueue(nullptr, level);
    }

    template <class Row>
    static std::shared_ptr<Row> Small(SmallEventType type) {
        auto row = std::make_shared<Row>();
        row->type = type;
        return row;
    }

    bistro::EventCenter* hub = nullptr;
    bistro::GenerateEventManager* waves = nullptr;
    GameEventManager* events = nullptr;
};

TEST_F(GameEventManagerTest, EachEventKindHasItsTemplateAndNothingHasNone) {
    EXPECT_EQ(GameEventManager::GetBigEventPath(static_cast<int>(BigEventType::Nothing)), "");
    EXPECT_EQ(GameEventManager::GetSmallEventPath(static_cast<int>(SmallEventType::PowerCut)),
              "prefabs/OperationPrefab/Event/EventPower/PowerEventManager");
    EXPECT_EQ(GameEventManager::GetBigEventPath(static_cast<int>(BigEventType::Chef)),
              "prefabs/OperationPrefab/Event/EventThief/EventThiefManager");
    EXPECT_EQ(GameEventManager::GetSmallEventPath(99), "");
}

TEST_F(GameEventManagerTest, ALevelWithoutEventsHasNoManagers) {
    Level(nullptr, nullptr);
    events->InitData();
    events->CheckBigEvent();
    EXPECT_EQ(events->GetSmallManager<bistro::PowerEventManager>(), nullptr);
    EXPECT_EQ(events->bigEventManager.get(), nullptr);
    events->EnterFever();  // nothing to tell
}

TEST_F(GameEventManagerTest, TheSmallEventsManagerIsMadeAndAnsweredByItsClassOnly) {
    Level(nullptr, Small<bistro::PowerCutEventData>(SmallEventType::PowerCut));
    events->InitData();
    bistro::PowerEventManager* power = events->GetSmallManager<bistro::PowerEventManager>();
    ASSERT_NE(power, nullptr);
    EXPECT_FALSE(power->isPowerCut);
    EXPECT_EQ(power->sceneObject()->parent(), events->sceneObject());
    EXPECT_EQ(events->GetSmallManager<bistro::EventSleepManager>(), nullptr);
    events->EnterFever();
    EXPECT_TRUE(power->isInFever);
    events->ExitFever();
    EXPECT_FALSE(power->isInFever);
}

TEST_F(GameEventManagerTest, TheBigEventStartsOnItsListedWavesOnly) {
    auto big = std::make_shared<bistro::BigEventData>();
    big->eventType = static_cast<uint8_t>(BigEventType::TakeOut);
    big->boNumberList = {2, 4};
    auto* recorder = Make("Recorder", events->sceneObject())->AddComponent<RecordingBigEvent>();
    events->bigEventManager = recorder;
    for (int wave = 1; wave <= 5; ++wave) events->CheckBigEventShow(big.get(), wave);
    events->CheckBigEventShow(nullptr, 2);
    EXPECT_EQ(recorder->started, 2);
    events->EnterFever();
    EXPECT_EQ(recorder->fever, 1);
}

TEST_F(GameEventManagerTest, ASleepingWaiterIsTypeFourAndWakesAfterItsTaps) {
    auto row = Small<bistro::SleepEventData>(SmallEventType::Sleep);
    row->num = 3;
    Level(nullptr, row);
    events->InitData();
    bistro::EventSleepManager* sleep = events->GetSmallManager<bistro::EventSleepManager>();
    ASSERT_NE(sleep, nullptr);
    EXPECT_FALSE(sleep->IsEnter(4)) << "nobody sleeps before the event puts a waiter to sleep";
    sleep->isSleeping = true;
    EXPECT_TRUE(sleep->IsEnter(4));
    EXPECT_FALSE(sleep->IsEnter(1));
    sleep->Click();
    sleep->Click();
    EXPECT_TRUE(sleep->IsEnter(4));
    sleep->Click();
    EXPECT_FALSE(sleep->IsEnter(4));
}

TEST_F(GameEventManagerTest, AFreedTableBreaksOnlyWhenABreakIsDue) {
    Level(nullptr, Small<bistro::FixDeskEventData>(SmallEventType::FixDesk));
    events->InitData();
    bistro::EventFixDeskManager* desks = events->GetSmallManager<bistro::EventFixDeskManager>();
    ASSERT_NE(desks, nullptr);
    EXPECT_FALSE(desks->CheckDeskCanDamage(1));
    desks->breakScheduled = true;
    EXPECT_TRUE(desks->CheckDeskCanDamage(1));
    EXPECT_FALSE(desks->CheckDeskCanDamage(1)) << "one scheduled break breaks one table";
}

TEST_F(GameEventManagerTest, TheNewsTipShowsOnlyForAPlacedSpecialWaveAndHoldsTheGameWhileOpen) {
    auto* tip = Make("EventTip")->AddComponent<bistro::EventTipController>();
    tip->ShowView();
    EXPECT_FALSE(tip->IsShown());
    auto special = std::make_shared<bistro::SpecialGenerationData>();
    special->description = "Event_Tip_Parade";
    waves->specialEventData = special;
    tip->ShowView();
    EXPECT_TRUE(tip->IsShown());
    EXPECT_EQ(tip->GetDescription(), "Event_Tip_Parade");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    tip->HideView();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
