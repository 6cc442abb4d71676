// Wave generation: the queue built from a level's rule, the making of waves against the countdown and
// the waves let in, the rare customer, and the refusal of level data that could never end.
#include <gtest/gtest.h>

#include <set>

#include "content/templates/templates.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_test_level.h"
#include "levelplay/aims/game_aim_manager.h"
#include "shell/config/generation_data_manager.h"
#include "support/headless_fixture.h"

namespace bistro_test {
namespace {

using bistro::GenerationConstant;

class GenerateEventManagerTest : public HeadlessFixture {
protected:
    CustomerTestLevel level;

    // Lets the oldest made wave in, as the dining flow does when the line has room.
    int LetIn() { return static_cast<int>(level.waves->SummonCustomer().size()); }
};

TEST_F(GenerateEventManagerTest, SequenceRuleMakesWavesAfterTheirIntervalAndOnlyOnceTheLastWaveWasLetIn) {
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1}), Wave({2, 1}), Wave({1, 2, 1})}, {10, 20}));
    // The dining flow stands still; the waves are let in by hand below.
    level.flow->sceneObject()->SetActive(false);
    EXPECT_EQ(level.waves->GetBoNumber(), 0);
    Step(1);
    ASSERT_EQ(level.waves->GetBoNumber(), 1);
    EXPECT_EQ(level.waves->GetNextCustomerListCount(), 1);
    EXPECT_NEAR(level.waves->GetEventTime(), 10.0f, 0.02f);  // the hub counts down from this frame on

    // The countdown runs out, but wave 1 still waits outside: no wave 2.
    StepSeconds(12);
    EXPECT_EQ(level.waves->GetBoNumber(), 1);
    EXPECT_EQ(LetIn(), 1);
    Step(5);
    ASSERT_EQ(level.waves->GetBoNumber(), 2);
    EXPECT_EQ(level.waves->GetNextCustomerListCount(), 2);
    const float wave2At = engine::Time::time();
    EXPECT_EQ(LetIn(), 2);

    // Wave 3 no earlier than 20 s after wave 2 was made.
    StepSeconds(19.5f);
    EXPECT_EQ(level.waves->GetBoNumber(), 2);
    StepSeconds(0.6f);
    ASSERT_EQ(level.waves->GetBoNumber(), 3);
    EXPECT_GE(engine::Time::time() - wave2At, 20.0f);
    EXPECT_EQ(level.waves->GetNextCustomerListCount(), 3);
    EXPECT_TRUE(level.waves->generateFlag);

    // The queue is spent: generation ends at the next due check.
    EXPECT_EQ(LetIn(), 3);
    Step(5);
    EXPECT_FALSE(level.waves->generateFlag);
    EXPECT_EQ(level.waves->GetBoNumber(), 3);
    EXPECT_EQ(level.waves->GetTotalCustomerCount(), 6);
}

TEST_F(GenerateEventManagerTest, MadeCustomersWaitAtTheStreetStartWithTheirWaveNumberAndOrders) {
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1, 2})}));
    level.flow->sceneObject()->SetActive(false);
    Step(1);
    auto wave = level.waves->SummonCustomer();
    ASSERT_EQ(wave.size(), 2u);
    for (auto& ref : wave) {
        bistro::CustomerID* c = ref.get();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetBoNumber(), 1);
        EXPECT_EQ(c->GetMyState(), bistro::CustomerConstant::State_Waiting_OutSide);
        EXPECT_EQ(c->GetMySeatId(), -1);
        EXPECT_FLOAT_EQ(c->transform().localPosition().x, -4.0f);
        ASSERT_EQ(c->GetCustomerFoodManager()->orderFoodList.size(), 1u);
        // Cook position 1 of the level is dish 3.
        EXPECT_EQ(c->GetCustomerFoodManager()->orderFoodList[0].foodId, 3);
    }
    EXPECT_NE(wave[0]->id, wave[1]->id);
    EXPECT_EQ(wave[0]->GetCustomerData()->refId, "customer_1");
    EXPECT_EQ(wave[1]->GetCustomerData()->refId, "customer_2");
}

TEST_F(GenerateEventManagerTest, WaveOneWaitsForTheHubsLevelBuilding) {
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    level.flow->sceneObject()->SetActive(false);
    // Created and queued, but no wave before the first frame on which the hub has built the level.
    EXPECT_EQ(level.waves->GetEventDataQueue().size(), 1u);
    EXPECT_FALSE(level.waves->IsFirstWaveMade());
    EXPECT_FALSE(level.hub->IsLevelBuilt());
    Step(1);
    EXPECT_TRUE(level.hub->IsLevelBuilt());
    EXPECT_TRUE(level.waves->IsFirstWaveMade());
    EXPECT_EQ(level.waves->GetBoNumber(), 1);
}

// However the managers' first frames fall, wave 1 comes only after the aim manager has taken the
// level's customer total (and each member is counted against it).
TEST_F(GenerateEventManagerTest, WaveOneWaitsForTheAimManagerToTakeTheCustomerTotal) {
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1, 2}), Wave({1})}));
    level.flow->sceneObject()->SetActive(false);
    engine::SceneObject* aimObj = engine::SceneObject::Create("GameAimManager");
    aimObj->SetActive(false);
    auto* aims = aimObj->AddComponent<bistro::GameAimManager>();
    level.hub->gameAimManager = aims;
    Step(3);
    EXPECT_TRUE(level.hub->IsLevelBuilt());
    EXPECT_EQ(level.waves->GetBoNumber(), 0) << "no wave before the aim manager has its total";
    aimObj->SetActive(true);
    Step(1);
    EXPECT_TRUE(aims->HasTotalCount());
    EXPECT_EQ(aims->GetTotalCount(), 3);
    ASSERT_EQ(level.waves->GetBoNumber(), 1);
    EXPECT_EQ(level.waves->GetNextCustomerListCount(), 2);
    EXPECT_EQ(aims->GetGenerateCount(), 2);
}

TEST_F(GenerateEventManagerTest, ShuffledRuleOfOneWaveKeepsItAndShufflesLongerRulesAsACycle) {
    level.Build(0, MakeLevel(GenerationConstant::Range_Type, {Wave({1}, "only")}));
    ASSERT_EQ(level.waves->GetEventDataQueue().size(), 1u);
    EXPECT_EQ(level.waves->GetEventDataQueue().front()->refId, "only");

    auto data = MakeLevel(GenerationConstant::Range_Type, {Wave({1}, "a"), Wave({1}, "b"), Wave({1}, "c")});
    level.waves->InitEventDataQueue(data.month, data.level);
    const auto& queue = level.waves->GetEventDataQueue();
    ASSERT_EQ(queue.size(), 3u);
    std::set<std::string> seen;
    const char* listed[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < 3; ++i) {
        seen.insert(queue[i]->refId);
        // A cyclic shuffle leaves no wave at its listed place.
        EXPECT_NE(queue[i]->refId, listed[i]);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(GenerateEventManagerTest, RareCustomerReplacesOneOrdinaryMemberOutsideTheSpecialPositionAndKeepsItsOrders) {
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    for (int play = 0; play < 20; ++play) {
        // Wave 1 sits at the special position; wave 2 has only a guest of kind 2; wave 3 is the only candidate.
        auto w1 = Wave({1, 2}, "special_place");
        auto w2 = Wave({3}, "kind_two");
        auto w3 = std::make_shared<bistro::CommonGenerationData>();
        w3->refId = "candidate";
        w3->customerGroup = {{3, {2}}, {1, {1, 11}}, {2, {2, 2}}};
        auto data = MakeLevel(GenerationConstant::Sequence_Type, {w1, w2, w3});
        auto rule = std::const_pointer_cast<bistro::RuleData>(data.level->ruleData);
        rule->specialWave = 1;
        rule->eventRareData = bistro::GenerationRareData{9, 100};
        level.waves->InitEventDataQueue(data.month, data.level);
        const auto& queue = level.waves->GetEventDataQueue();
        ASSERT_EQ(queue.size(), 3u);
        EXPECT_EQ(queue[1]->refId, "kind_two");
        EXPECT_EQ(queue[1]->customerGroup[0].customerRefId, 3);
        // The special position keeps its own wave (no special waves exist in this test's tables) untouched.
        EXPECT_EQ(queue[0]->customerGroup[0].customerRefId, 1);
        EXPECT_EQ(queue[0]->customerGroup[1].customerRefId, 2);
        // The replaced wave is a new one; the table's own is unchanged.
        const auto& members = queue[2]->customerGroup;
        ASSERT_EQ(members.size(), 3u);
        EXPECT_EQ(members[0].customerRefId, 3) << "a guest of kind 2 is never replaced";
        const bool first = members[1].customerRefId == 9;
        const bool second = members[2].customerRefId == 9;
        EXPECT_NE(first, second) << "exactly one ordinary member becomes the rare customer";
        if (first) {
            EXPECT_EQ(members[1].orderFoodPosition, (std::vector<int>{1, 11}));
        }
        if (second) {
            EXPECT_EQ(members[2].orderFoodPosition, (std::vector<int>{2, 2}));
        }
        EXPECT_EQ(w3->customerGroup[1].customerRefId, 1);
        EXPECT_EQ(w3->customerGroup[2].customerRefId, 2);
        EXPECT_EQ(level.waves->GetTotalCustomerCount(), 6);
        EXPECT_TRUE(level.waves->eventRefId2Index.empty());
    }
}

// In about half the plays the special wave of the tables takes the rule's special position, and
// the customer total counts its members instead of the replaced wave's.
TEST_F(GenerateEventManagerTest, ASpecialWaveTakesItsPlaceInHalfThePlaysAndTheTotalIsRecounted) {
    // The level catalogue is the process's: emptied again however the test ends.
    struct EmptiedAfter {
        ~EmptiedAfter() { bistro::GenerationDataManager::Clear(); }
    } emptied;
    auto special = std::make_shared<bistro::SpecialGenerationData>();
    special->refId = "specialEvent_1";
    special->kind = GenerationConstant::SpecialEvent_Type;
    for (int i = 0; i < 4; ++i) special->customerGroup.push_back({4, {1}});
    ASSERT_TRUE(bistro::GenerationDataManager::AddEventData(special));
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}));
    auto data = MakeLevel(GenerationConstant::Sequence_Type,
                          {Wave({1, 2, 1}, "first"), Wave({2, 2}, "second"), Wave({1, 1, 2}, "third")}, {2, 2});
    std::const_pointer_cast<bistro::RuleData>(data.level->ruleData)->specialWave = 2;
    int replaced = 0;
    const int plays = 60;
    for (int play = 0; play < plays; ++play) {
        level.waves->InitEventDataQueue(data.month, data.level);
        const auto& queue = level.waves->GetEventDataQueue();
        ASSERT_EQ(queue.size(), 3u);
        EXPECT_EQ(queue[0]->refId, "first");
        EXPECT_EQ(queue[2]->refId, "third");
        if (level.waves->GetSpecialEventData()) {
            ++replaced;
            EXPECT_EQ(queue[1], level.waves->GetSpecialEventData());
            EXPECT_EQ(level.waves->GetTotalCustomerCount(), 3 + 4 + 3);
        } else {
            EXPECT_EQ(queue[1]->refId, "second");
            EXPECT_EQ(level.waves->GetTotalCustomerCount(), 3 + 2 + 3);
        }
    }
    EXPECT_GT(replaced, plays / 4);
    EXPECT_LT(replaced, plays * 3 / 4);
    // The rule's own list keeps its wave.
    EXPECT_EQ(data.level->ruleData->commonEventList[1]->refId, "second");
}

TEST_F(GenerateEventManagerTest, LevelCodeIsTypePlusMonthAndDay) {
    level.Build(0, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}, {}, 1));
    EXPECT_EQ(level.waves->GetCrtPassLevel(), 10101);
    EXPECT_TRUE(level.waves->IsFirstPassLevel());
    auto data = MakeLevel(GenerationConstant::Sequence_Type, {Wave({1})}, {}, 7);
    level.waves->InitEventDataQueue(data.month, data.level);
    EXPECT_EQ(level.waves->GetCrtPassLevel(), 10107);
    EXPECT_FALSE(level.waves->IsFirstPassLevel());
    EXPECT_EQ(level.waves->GetTotalNumber(), 1);
}

struct RefusedCase {
    const char* name;
    uint8_t ruleType;
    std::vector<std::vector<int>> waves;
    const char* logPart;
};

class RefusedLevelTest : public GenerateEventManagerTest, public ::testing::WithParamInterface<RefusedCase> {};

// Data that would leave the restaurant waiting for ever is refused with a line naming the level and
// the fault; no wave is ever made.
TEST_P(RefusedLevelTest, IsRefusedWithAClearLogLineAndMakesNoWave) {
    const RefusedCase& c = GetParam();
    bistro::RegisterPopUpWindowTemplate();
    std::vector<bistro::CommonGenerationDataPtr> waves;
    for (const auto& w : c.waves) waves.push_back(Wave(w));
    level.Build(4, MakeLevel(c.ruleType, waves));
    EXPECT_TRUE(level.waves->IsLevelRefused());
    EXPECT_NE(level.waves->refusedReason.find(c.logPart), std::string::npos) << level.waves->refusedReason;
    EXPECT_TRUE(engine::Log::Contains("level refused"));
    EXPECT_TRUE(engine::Log::Contains(c.logPart));
    EXPECT_TRUE(level.waves->GetEventDataQueue().empty());
    EXPECT_EQ(level.waves->GetTotalCustomerCount(), 0);
    Step(30);
    EXPECT_EQ(level.waves->GetBoNumber(), 0);
    EXPECT_FALSE(level.waves->generateFlag);
    EXPECT_TRUE(level.flow->GetCustomerInSceneList().empty());
    // The player is told why the level closed.
    ASSERT_TRUE(bistro::PopUpWindow::instance);
    EXPECT_TRUE(bistro::PopUpWindow::instance->sceneObject()->activeSelf());
    const std::string key = bistro::GenerateEventManager::Level_Refused_Text;
    std::string expected = bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(key));
    if (expected.empty()) expected = key;
    EXPECT_EQ(bistro::PopUpWindow::instance->text->text, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLevelTest,
    ::testing::Values(RefusedCase{"WaveOfFive", GenerationConstant::Sequence_Type, {{1}, {1, 2, 1, 2, 1}},
                                  "more than the 4 places of the waiting line"},
                      RefusedCase{"UnknownRuleType", 3, {{1}}, "has type 3"},
                      RefusedCase{"NoWaves", GenerationConstant::Range_Type, {}, "has no waves"},
                      RefusedCase{"EmptyWave", GenerationConstant::Sequence_Type, {{1}, {}}, "has no customers"},
                      RefusedCase{"UnknownCustomer", GenerationConstant::Sequence_Type, {{1, 77}},
                                  "names customer 77"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenerateEventManagerTest, AWaveOfFourIsPlayable) {
    level.Build(4, MakeLevel(GenerationConstant::Sequence_Type, {Wave({1, 2, 1, 2})}));
    EXPECT_FALSE(level.waves->IsLevelRefused());
    EXPECT_EQ(level.waves->GetTotalCustomerCount(), 4);
}

}  // namespace
}  // namespace bistro_test
