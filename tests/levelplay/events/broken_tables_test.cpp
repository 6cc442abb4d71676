// The broken tables of our levels: a table breaks when its last customer leaves (by chance, or for
// sure every 10 s while the table aim wants breaks), its seats are then closed and the leaving
// customer calls nobody in; a tap repairs it, frees its seats, calls the waiting line and counts
// the table aim; on a challenge level a broken table runs the table countdown.
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "event_level_fixture.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/area_manager.h"
#include "level/floor/seat_area.h"
#include "levelplay/aims/chanllenge_aim.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/events/event_fix_desk_manager.h"

namespace {

using bistro::EventFixDeskManager;
using bistro::GameAimTipConstant;
using bistro::SeatArea;
using bistro::SeatState;

class BrokenTablesTest : public event_test::EventLevelFixture {
protected:
    static std::shared_ptr<bistro::FixDeskEventData> Row(int chance) {
        auto row = std::make_shared<bistro::FixDeskEventData>();
        row->type = bistro::SmallEventType::FixDesk;
        row->badProbability = chance;
        return row;
    }
    // Level 2-1 (its table aim: two repairs) with that chance of a break.
    void EnterDay(int chance) {
        EnterEventLevel(2, 1, false, WithRow(Row(chance)));
        ASSERT_NE(Desks(), nullptr);
    }
    EventFixDeskManager* Desks() { return Manager<EventFixDeskManager>(); }
    std::vector<SeatArea*> Tables() {
        std::vector<SeatArea*> list;
        for (const auto& [id, table] : bistro::AreaManager::instance->GetAllSeatAreaDict()) list.push_back(table);
        return list;
    }
    SeatArea* EmptyTable() {
        for (SeatArea* table : Tables())
            if (!table->IsSomeOfOneCustomerOnSeat() && !table->isBreakDown) return table;
        return nullptr;
    }
    engine::SceneObject* RepairButton(SeatArea* table) { return table->deskTransform->Find("Button"); }
    engine::SkeletonAnimation* Look(SeatArea* table) {
        return table->deskTransform->Find(EventFixDeskManager::Broken_Child)->GetComponent<engine::SkeletonAnimation>();
    }
    static bool AllSeats(SeatArea* table, SeatState state) {
        for (bistro::Seat* seat : table->GetSeatList())
            if (!seat->IsSeatState(state)) return false;
        return true;
    }
};

TEST_F(BrokenTablesTest, AnEmptiedTableBreaksByChanceAndATapRepairsItCountingTheAim) {
    EnterDay(100);
    SeatArea* table = EmptyTable();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(RepairButton(table)->activeInHierarchy()) << "a whole table offers no repair";
    EXPECT_FALSE(TapOn(RepairButton(table)));

    ASSERT_TRUE(Desks()->CheckDeskCanDamage(table->areaId));
    EXPECT_TRUE(table->isBreakDown);
    EXPECT_TRUE(AllSeats(table, SeatState::BreakDown));
    for (bistro::Seat* seat : table->GetSeatList()) EXPECT_FALSE(seat->isFree());
    EXPECT_EQ(Desks()->curCount, 1);
    Step();
    EXPECT_TRUE(Look(table)->sceneObject()->activeInHierarchy());
    EXPECT_EQ(Look(table)->CurrentAnimationName(), EventFixDeskManager::Dirty_Animation);

    ASSERT_TRUE(TapOn(RepairButton(table))) << "the broken table is tapped where it shows";
    Step();
    EXPECT_FALSE(table->isBreakDown);
    EXPECT_TRUE(AllSeats(table, SeatState::Init));
    EXPECT_FALSE(RepairButton(table)->activeInHierarchy());
    EXPECT_EQ(Look(table)->CurrentAnimationName(), EventFixDeskManager::Clean_Animation);
    EXPECT_EQ(AimCount(GameAimTipConstant::Fix_Desk_Type), 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(Look(table)->sceneObject()->activeInHierarchy()) << "clean again";
    // A second tap on the mended table counts nothing.
    Desks()->OnClickDesk(table);
    EXPECT_EQ(AimCount(GameAimTipConstant::Fix_Desk_Type), 1);
}

TEST_F(BrokenTablesTest, ATableStillOwnedByACustomerDoesNotBreak) {
    EnterDay(100);
    SeatArea* table = EmptyTable();
    ASSERT_NE(table, nullptr);
    table->GetSeatList().back()->CustomerId("walking-there");
    EXPECT_FALSE(Desks()->CheckDeskCanDamage(table->areaId));
    EXPECT_FALSE(table->isBreakDown);
    table->GetSeatList().back()->CustomerId("");
    EXPECT_TRUE(Desks()->CheckDeskCanDamage(table->areaId)) << "it can once the last of them has left";
}

TEST_F(BrokenTablesTest, SureBreaksComeEveryTenSecondsUntilTheTableAimHasHadItsBreaks) {
    EnterDay(0);  // no chance breaks; the day's aim asks for two repairs
    SeatArea* table = EmptyTable();
    ASSERT_NE(table, nullptr);
    StepSeconds(9.8f);
    EXPECT_FALSE(Desks()->CheckDeskCanDamage(table->areaId));
    StepSeconds(0.3f);
    ASSERT_TRUE(Desks()->isTimeBreak);
    ASSERT_TRUE(Desks()->CheckDeskCanDamage(table->areaId));
    Desks()->OnClickDesk(table);
    EXPECT_FALSE(Desks()->CheckDeskCanDamage(table->areaId)) << "one sure break each time";
    StepSeconds(10.1f);
    ASSERT_TRUE(Desks()->CheckDeskCanDamage(table->areaId));
    Desks()->OnClickDesk(table);
    StepSeconds(30);
    EXPECT_FALSE(Desks()->isTimeBreak) << "the aim has had its two breaks";
    EXPECT_FALSE(Desks()->CheckDeskCanDamage(table->areaId));
    // The paused level holds the clock.
    Desks()->curCount = 0;
    Desks()->breakTime = 0;
    Hub()->PauseGame();
    StepSeconds(12);
    EXPECT_FALSE(Desks()->isTimeBreak);
    Hub()->ResumeGame();
}

TEST_F(BrokenTablesTest, WithoutATableAimTablesBreakOnlyByChance) {
    EnterEventLevel(1, 6, false, WithRow(Row(0)));  // a mouse day's aims: no table aim
    ASSERT_NE(Desks(), nullptr);
    StepSeconds(25);
    EXPECT_FALSE(Desks()->isTimeBreak);
    SeatArea* table = EmptyTable();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(Desks()->CheckDeskCanDamage(table->areaId));
}

TEST_F(BrokenTablesTest, GuestsWaitForABrokenTableAndTheRepairCallsThemToIt) {
    EnterDay(100);
    // Every table the guests leave breaks: served by the driver, they eat and go.
    ASSERT_TRUE(StepUntil(
        [this] {
            ServeWaitingCustomers();
            for (SeatArea* table : Tables())
                if (table->isBreakDown) return true;
            return false;
        },
        120))
        << Describe();
    SeatArea* broken = nullptr;
    for (SeatArea* table : Tables())
        if (table->isBreakDown) broken = table;
    // Break the others too, so that nobody in line finds a seat.
    for (SeatArea* table : Tables())
        if (!table->isBreakDown && !table->IsSomeOfOneCustomerOnSeat()) Desks()->BreakDownDesk(table);
    bistro::GameDiningFlowManager* flow = Hub()->gameDiningFlowManager.get();
    ASSERT_TRUE(StepUntil(
        [&] {
            ServeWaitingCustomers();
            return flow->GetWaitingCustomerCount() > 0;
        },
        60))
        << "guests queue while the tables are broken";
    StepSeconds(2);
    for (bistro::Seat* seat : broken->GetSeatList()) EXPECT_TRUE(seat->customerId.empty()) << "nobody takes a broken seat";
    const int waiting = flow->GetWaitingCustomerCount();
    ASSERT_TRUE(TapOn(RepairButton(broken)));
    Step();
    int called = 0;
    for (bistro::Seat* seat : broken->GetSeatList()) called += seat->customerId.empty() ? 0 : 1;
    EXPECT_EQ(called, std::min<int>(waiting, static_cast<int>(broken->GetSeatList().size())));
    EXPECT_EQ(flow->GetWaitingCustomerCount(), waiting - called);
}

TEST_F(BrokenTablesTest, OnTheTableChallengeABrokenTableRunsTheCountdownUntilRepaired) {
    EnterEventLevel(2, 9);  // challenge 46: every broken table mended within 15 s
    bistro::GameChallengeAimManager* challenge = Hub()->gameChallengeAimManager.get();
    ASSERT_NE(challenge, nullptr);
    ASSERT_TRUE(StepUntil([challenge] { return !challenge->moveFlag; }, 3));
    ASSERT_TRUE(TapOn(challenge->sceneObject()->Find("Content/StartBtn/Button")));
    Step();
    auto* timers = dynamic_cast<bistro::TimerChanllengeAim*>(challenge->GetChanllengeAimModel());
    ASSERT_NE(timers, nullptr);
    SeatArea* table = EmptyTable();
    ASSERT_NE(table, nullptr);
    Desks()->BreakDownDesk(table);
    ASSERT_NE(timers->GetAimTimer(table->sceneObject()->name()), nullptr);
    StepSeconds(10);
    ASSERT_TRUE(TapOn(RepairButton(table)));
    Step();
    EXPECT_EQ(timers->GetAimTimer(table->sceneObject()->name()), nullptr);
    EXPECT_FALSE(challenge->IsFailure);
    // Left broken, the table loses the challenge when its time is up.
    Desks()->BreakDownDesk(table);
    StepSeconds(16);
    EXPECT_TRUE(challenge->IsFailure);
}

}  // namespace
