/*
 * Builds small tables out of scene objects, numbers their seats, and checks what the seats, the
 * tables, the seat path cache and the walking grid then answer. Tables are made first and
 * NumberSeats follows, since that call hands out the seat ids and registers the tables; afterwards
 * SeatOf finds a seat by id. A seat carries two separate things, the id of its owner and a state:
 * SetSeatState on the manager writes the owner, while SetCustomerArrived and the seat's own
 * SetSeatState write the state. The path tests add a floor and walkers, and a seat's cached path
 * is shared by the customers that come to it. Checks on log lines clear the log first, so that an
 * older line cannot satisfy them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/log.h"
#include "framework/utils/animation_utils.h"
#include "table_fixture.h"

namespace floor_test {
namespace {

using bistro::PathFinding;
using bistro::Seat;
using bistro::SeatConstant;
using bistro::SeatState;

using SeatTest = TableFixture;

// Seat ids run on from one table to the next although the names start again at 1 under each table:
// the left table gets 1 and 2, the right one 3, 4 and 5. Tables get their own ids, from 1, in the
// order they were made.
TEST_F(SeatTest, SeatsAreNumberedAcrossTablesInPlacingOrder) {
    bistro::SeatArea* left = MakeTable({{8, 9}, {1, 2}});
    bistro::SeatArea* right = MakeTable({{20, 9}, {1, 2, 3}});
    NumberSeats();
    ASSERT_EQ(seatManager->GetSeatCount(), 5);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(SeatOf(id)->SeatId(), id);
    EXPECT_EQ(SeatOf(2)->GetSeatArea(), left);
    // Seat 3 is the first seat of the second table.
    EXPECT_EQ(SeatOf(3)->GetSeatArea(), right);
    EXPECT_EQ(SeatOf(3), right->GetSeatList()[0]);
    // Id 5 is index 2 of the right table, because the left table used up two ids.
    EXPECT_EQ(seatManager->GetSeatObject(5), right->GetSeatList()[2]->sceneObject());
    EXPECT_EQ(left->areaId, 1);
    EXPECT_EQ(right->areaId, 2);
    const auto dict = areaManager->GetAllSeatAreaDict();
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.at(1), left);
    EXPECT_EQ(dict.at(2), right);
    // One past the last id answers null, so a caller can probe an id without knowing the count.
    EXPECT_EQ(seatManager->GetSeat(6), nullptr);
}

// The link between a seat and its desk objects is the number at the end of the names, not the
// child index. The order 2, 1 makes the two differ, so linking by index would fail here.
TEST_F(SeatTest, TableChildrenAreLinkedToTheirSeatByNumber) {
    // Seats in child order 2, 1: each still gets the service point and desk objects of its number.
    bistro::SeatArea* table = MakeTable({{10, 9}, {2, 1}});
    NumberSeats();
    const std::vector<Seat*> seats = table->GetSeatList();
    ASSERT_EQ(seats.size(), 2u);
    for (Seat* seat : seats) {
        // Takes what follows the last underscore, so "Seat_2" gives "2".
        const std::string k = seat->name().substr(seat->name().rfind('_') + 1);
        ASSERT_NE(seat->GetSeverPointObj(), nullptr);
        EXPECT_EQ(seat->GetSeverPointObj()->name(), "SeverPoint_" + k);
        ASSERT_NE(seat->GetDishObject(), nullptr);
        EXPECT_EQ(seat->GetDishObject()->name(), "Dishes");
        // The plate is called "Dishes" at every desk, so only its parent's number tells whether it
        // belongs to this seat.
        EXPECT_EQ(seat->GetDishObject()->parent()->name(), "DishObject_" + k);
        EXPECT_EQ(seat->GetFoodObj()->parent()->name(), "DishObject_" + k);
        EXPECT_EQ(seat->GetSmallGlassObj()->name(), "Glass");
        EXPECT_EQ(seat->GetBigGlassObj()->name(), "GlassObject_" + k);
        // The plate is not drawn but stays active; the big glass is put away.
        EXPECT_TRUE(seat->GetDishObject()->activeSelf());
        EXPECT_FALSE(seat->GetDishObject()->GetComponent<engine::SpriteRenderer>()->enabled());
        EXPECT_FALSE(seat->GetBigGlassObj()->activeSelf());
        EXPECT_EQ(bistro::FloorLinks::CurrentSkin(seat->GetFoodObj()), "default");
    }
    // The first child is seat "_2" and got id 1.
    EXPECT_EQ(seats[0]->name(), "Seat_2");
    EXPECT_EQ(seats[0]->SeatId(), 1);
}

// The empty braces take the defaults of TableShape, a table with seats 1 and 2. Showing the plate
// switches its renderer and not the object, so the plate stays active while it can't be seen.
TEST_F(SeatTest, ShowDishObjectSwitchesThePlateWithoutAnOrder) {
    MakeTable({});
    NumberSeats();
    Seat* seat = SeatOf(1);
    seat->ShowDishObject(true);
    EXPECT_TRUE(seat->GetDishObject()->GetComponent<engine::SpriteRenderer>()->enabled());
    seat->ShowDishObject(false);
    EXPECT_FALSE(seat->GetDishObject()->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(seat->GetDishObject()->activeSelf());
}

// Seats 1 to 6 where 2 is owned and 4 broken.
class SixSeats : public TableFixture {
protected:
    // The first table holds ids 1 to 3 and the second 4 to 6, so each table has one seat that is
    // not free and two that are.
    void SetUp() override {
        TableFixture::SetUp();
        MakeTable({{8, 9}, {1, 2, 3}});
        MakeTable({{20, 9}, {1, 2, 3}});
        NumberSeats();
        seatManager->SetSeatState(2, "guest-2");
        // Seat 4 is broken but has no owner. That lets the tests tell apart the two reasons for a
        // seat not being free.
        SeatOf(4)->SetSeatState(SeatState::BreakDown);
    }
};

// A seat is free only if it has no owner and is not broken. GetSeatState folds both reasons into
// busy, so it can't be used to find out whether somebody owns the seat.
TEST_F(SixSeats, FreeSeatsLeaveOutOwnedAndBrokenOnes) {
    EXPECT_EQ(seatManager->GetFreeSeatList(), (std::vector<int>{1, 3, 5, 6}));
    EXPECT_EQ(seatManager->GetAllSeatCustomer(), (std::vector<std::string>{"guest-2"}));
    EXPECT_EQ(seatManager->GetSeatState(1), SeatConstant::Seat_Free_State);
    EXPECT_EQ(seatManager->GetSeatState(2), SeatConstant::Seat_Busy_State);
    EXPECT_EQ(seatManager->GetSeatState(4), SeatConstant::Seat_Busy_State);
    // IsCustomerOnSeat is already true once the seat has an owner; IsCustomerArrived waits for the
    // CustomerOnSeat state.
    EXPECT_TRUE(SeatOf(2)->IsCustomerOnSeat());
    EXPECT_FALSE(SeatOf(2)->IsCustomerArrived());
}

// With 400 draws over four free seats each is expected about 100 times. The bound of 50 is nearly
// six standard deviations lower, so an even draw practically never fails it, while a seat that is
// left out or strongly disfavoured does.
TEST_F(SixSeats, RandomFreeSeatIsDrawnAmongTheFreeOnesOnly) {
    std::map<int, int> drawn;
    for (int i = 0; i < 400; ++i) ++drawn[seatManager->GetRandomFreeSeat()];
    // The size is checked before the loop below, because indexing the map with a missing id would
    // insert it.
    EXPECT_EQ(drawn.size(), 4u);
    for (int id : {1, 3, 5, 6}) EXPECT_GT(drawn[id], 50) << id;
}

// Seats 2 and 4 are already taken out by the set-up, so giving owners to the other four leaves
// nothing to draw from. Callers have to compare with Seat_Has_No_Seat before using the answer as
// an id.
TEST_F(SixSeats, NoFreeSeatAnswersMinusOne) {
    for (int id : {1, 3, 5, 6}) seatManager->SetSeatState(id, fmt::format("guest-{}", id));
    EXPECT_TRUE(seatManager->GetFreeSeatList().empty());
    EXPECT_EQ(seatManager->GetRandomFreeSeat(), SeatConstant::Seat_Has_No_Seat);
}

// Owning comes before sitting: the new owner makes the seat not free at once, yet the state stays
// Init until SetCustomerArrived reports the arrival. The arrival in turn keeps the owner.
TEST_F(SixSeats, AssigningChangesOnlyTheOwner) {
    seatManager->SetSeatState(1, "guest-1");
    EXPECT_TRUE(SeatOf(1)->IsSeatState(SeatState::Init));
    EXPECT_FALSE(SeatOf(1)->isFree());
    seatManager->SetCustomerArrived(1, SeatState::CustomerOnSeat);
    EXPECT_TRUE(SeatOf(1)->IsCustomerArrived());
    EXPECT_EQ(SeatOf(1)->GetCustomerId(), "guest-1");
}

// A second assignment is not refused. The line in the log names the owner that was replaced,
// guest-2, and the seat then belongs to guest-9.
TEST_F(SixSeats, AssigningAnOwnedSeatIsLoggedAndOverwrites) {
    engine::Log::Clear();
    seatManager->SetSeatState(2, "guest-9");
    EXPECT_EQ(SeatOf(2)->GetCustomerId(), "guest-9");
    EXPECT_TRUE(engine::Log::Contains("座位上已经有人，seatCustomerId = guest-2"));
}

// Releasing clears both the owner and the state, but only for a seat that has an owner. The broken
// seat has none, so the call just logs and keeps the state; otherwise a release would repair a
// table by accident. Reset is what makes it free again.
TEST_F(SixSeats, ReleasingFreesAnOwnedSeatAndLeavesABrokenOneBroken) {
    seatManager->SetCustomerArrived(2, SeatState::CustomerOnSeat);
    seatManager->releaseSeat(SeatOf(2));
    EXPECT_TRUE(SeatOf(2)->isFree());
    EXPECT_TRUE(SeatOf(2)->IsSeatState(SeatState::Init));

    engine::Log::Clear();
    seatManager->releaseSeat(SeatOf(4));
    EXPECT_TRUE(SeatOf(4)->IsSeatState(SeatState::BreakDown));
    EXPECT_FALSE(SeatOf(4)->isFree());
    EXPECT_TRUE(engine::Log::Contains("释放座位出错啦, 座位没人 不用释放"));

    // The repair of a broken table.
    SeatOf(4)->Reset();
    EXPECT_TRUE(SeatOf(4)->isFree());
}

// The two questions use different conditions. IsSomeOfOneCustomerOnSeat needs only an owner, so
// seat 2 counts for table 1, while GetCustomer and GetOnSeatCustomer also need the seated state.
// The broken seat at table 2 has no owner and doesn't count.
TEST_F(SixSeats, WalkingOwnersCountForTheTableButAreNotSeated) {
    const auto dict = areaManager->GetAllSeatAreaDict();
    EXPECT_TRUE(dict.at(1)->IsSomeOfOneCustomerOnSeat());
    EXPECT_FALSE(dict.at(2)->IsSomeOfOneCustomerOnSeat());
    // Nobody sits yet: no seated customer is answered.
    EXPECT_EQ(dict.at(1)->GetCustomer(SeatOf(2)), nullptr);
    EXPECT_TRUE(areaManager->GetOnSeatCustomer().empty());
    EXPECT_EQ(dict.at(1)->GetCustomer(4), nullptr);  // the table has three seats
}

// The state is set directly on the seat here, which skips the owner. GetCustomer meets a seated
// state with no id to look up, answers null and names the seat in the log.
TEST_F(SixSeats, SeatedStateWithoutOwnerIsLoggedAndAnswersNobody) {
    engine::Log::Clear();
    SeatOf(3)->SetSeatState(SeatState::CustomerOnSeat);
    EXPECT_EQ(SeatOf(3)->GetSeatArea()->GetCustomer(SeatOf(3)), nullptr);
    EXPECT_TRUE(engine::Log::Contains("座位 seatId = 3,customerId 为空，出错啦 ！！！"));
}

// Seat 2 is owned but its state is still Init, so the drive passes it by and the owner keeps the
// seat.
TEST_F(SixSeats, NoSeatedCustomerMeansNothingToDrive) {
    seatManager->DriveAllCustomerOnSeat();
    EXPECT_EQ(seatManager->GetAllSeatCustomer(), (std::vector<std::string>{"guest-2"}));
    EXPECT_TRUE(SeatOf(2)->IsSeatState(SeatState::Init));
}

TEST_F(SixSeats, DishDropTargetsCloseAndOpen) {
    // The collider sits on the numbered DishObject, the parent of the plate that GetDishObject
    // returns.
    auto box = [&](int id) { return SeatOf(id)->GetDishObject()->parent()->GetComponent<engine::BoxCollider2D>(); };
    // The argument means "close": true disables the colliders and false enables them again. The
    // manager's call covers all seats, the seat's own call just that one.
    seatManager->CloseAllDishesBoxCollider(true);
    for (int id = 1; id <= 6; ++id) EXPECT_FALSE(box(id)->enabled());
    SeatOf(3)->CloseBoxCollider(false);
    EXPECT_TRUE(box(3)->enabled());
    EXPECT_FALSE(box(2)->enabled());
}

// Facings are given by child index, so seat 3 gets 7, which is neither of the two directions used
// by the others. The value is passed on unchanged, and the log line carries the name of the seat
// object.
TEST_F(SeatTest, FacingComesFromTheSeatObject) {
    MakeTable({{10, 9}, {1, 2, 3}, {1, -1, 7}});
    NumberSeats();
    EXPECT_EQ(SeatOf(1)->GetFace(), 1);
    EXPECT_EQ(SeatOf(2)->GetFace(), -1);
    engine::Log::Clear();
    EXPECT_EQ(SeatOf(3)->GetFace(), 7);  // answered all the same, and logged
    EXPECT_TRUE(engine::Log::Contains("Seat_3"));
}

// One row sets the skins and visibility of what stands at a seat and the answer expected from
// IsHasFood. The name becomes part of the test's name, so gtest needs it to be unique and free of
// spaces.
struct FoodCase {
    const char* name;
    bool bigGlassShown;
    const char* bigGlassSkin;
    bool smallGlassShown;
    const char* smallGlassSkin;
    const char* foodSkin;
    bool hasFood;
};

class SeatFoodTest : public TableFixture, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(SeatFoodTest, TellsWhetherSomethingServedIsLeft) {
    const FoodCase& c = GetParam();
    MakeTable({});
    NumberSeats();
    Seat* seat = SeatOf(1);
    // The big glass keeps its starting skin unless the row names another one.
    if (*c.bigGlassSkin) seat->ChangeBigGlass(c.bigGlassSkin);
    seat->ShowBigGlassObj(c.bigGlassShown);
    seat->ChangeSmallGlass(c.smallGlassSkin);
    seat->ShowSmallGlassObj(c.smallGlassShown);
    seat->ChangeFoodSkin(c.foodSkin);
    EXPECT_EQ(seat->IsHasFood(), c.hasFood);
}

// Food counts once its skin differs from "default". The small glass must also be shown, and so
// must the big one, whose skin has to end in a number that means something is left: "Juice_2"
// does, "Juice_1" is emptied, and "Juice" without a number counts as nothing. The rows with a
// glass put away show that a full skin alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Floor, SeatFoodTest,
    ::testing::Values(FoodCase{"EmptyPlateGlassesHidden", false, "", false, "default", "default", false},
                      FoodCase{"DishOnThePlate", false, "", false, "default", "Pasta_2", true},
                      FoodCase{"FullBigGlass", true, "Juice_2", false, "default", "default", true},
                      FoodCase{"EmptiedBigGlass", true, "Juice_1", false, "default", "default", false},
                      FoodCase{"FullBigGlassPutAway", false, "Juice_2", false, "default", "default", false},
                      FoodCase{"BigGlassSkinWithoutNumber", true, "Juice", false, "default", "default", false},
                      FoodCase{"DrinkOnThePlate", false, "", true, "Cola", "default", true},
                      FoodCase{"DrinkPutAway", false, "", false, "Cola", "default", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeatTest, RocketEffectWithoutItsAnimationStaysHidden) {
    MakeTable({});
    engine::SceneObject* effect = Make("Rocket", tables[0]);
    effect->AddComponent<engine::SkeletonAnimation>();
    // The seat is reached through its table's list because ids are handed out only by NumberSeats
    // below, and the effect has to be attached before that call for the seat to hide it.
    tables[0]->GetComponent<bistro::SeatArea>()->GetSeatList()[0]->rocketEffectObj = effect;
    NumberSeats();
    EXPECT_FALSE(effect->activeSelf());
    // This effect has no "Play" animation to end: it is not left showing for good.
    SeatOf(1)->PlayRocketEffect();
    EXPECT_FALSE(effect->activeSelf());
}

// ---- The path cache ----

class SeatPathTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        MakeTable({{10, 20}, {1, 2}});
        NumberSeats();
    }
    // The point a customer walks to lies one cell right of and above the seat's position. Seats
    // stand two cells apart, so seat 1 at (10, 20) gives (11, 21) and seat 2 at (12, 20) gives
    // (13, 21).
    engine::Vec2 SeatTarget(int id) {
        return SeatOf(id)->sceneObject()->transform().position().xy() + engine::Vec2(1, 1);
    }
};

TEST_F(SeatPathTest, EachSeatAndDirectionIsSearchedOnce) {
    BuildFloor({});
    Seat* seat = SeatOf(1);
    EXPECT_FALSE(seat->GetPath(Seat::Enter_Path).has_value());

    PathFinding* first = MakeWalker(3, 5);
    const Path walked = seat->RunCachedPath(Seat::Enter_Path, first, SeatTarget(1), seat->GetFace());
    ASSERT_FALSE(walked.empty());
    // A path is stored from the target back to the start, so its front is the seat and its back is
    // where the walker stood.
    EXPECT_EQ(walked.front(), engine::Vec2(11, 21));
    EXPECT_EQ(walked.back(), engine::Vec2(3, 5));
    EXPECT_EQ(seat->GetPath(Seat::Enter_Path), walked);
    EXPECT_EQ(first->pathArray, walked);

    // The next customer starts elsewhere and still takes the cached path: no new search.
    PathFinding* second = MakeWalker(25, 3);
    EXPECT_EQ(seat->RunCachedPath(Seat::Enter_Path, second, SeatTarget(1), seat->GetFace()), walked);
    EXPECT_EQ(second->pathArray, walked);
    // The index stands on the last element, the start end of a path stored target first.
    EXPECT_EQ(second->GetMyPathNum(), static_cast<int>(walked.size()) - 1);

    // Other seats and the other direction have their own paths.
    EXPECT_FALSE(seat->GetPath(Seat::Leave_Path).has_value());
    EXPECT_FALSE(SeatOf(2)->GetPath(Seat::Enter_Path).has_value());
    // Nothing is cached for seat 2, so this search runs from the second walker's own position,
    // (25, 3), and not from the start of the path it was given before.
    const Path other = SeatOf(2)->RunCachedPath(Seat::Enter_Path, second, SeatTarget(2), 1);
    EXPECT_EQ(other.front(), engine::Vec2(13, 21));
    EXPECT_EQ(other.back(), engine::Vec2(25, 3));
}

// Both the walker's array and the returned path are emptied. If either shared its storage with the
// cache, the next customer at the seat would get an empty path.
TEST_F(SeatPathTest, TheCacheHandsOutCopies) {
    BuildFloor({});
    PathFinding* walker = MakeWalker(3, 5);
    const Path walked = SeatOf(1)->RunCachedPath(Seat::Enter_Path, walker, SeatTarget(1), 1);
    walker->ClearPathArray();
    auto copy = SeatOf(1)->GetPath(Seat::Enter_Path);
    ASSERT_TRUE(copy.has_value());
    copy->clear();
    EXPECT_EQ(SeatOf(1)->GetPath(Seat::Enter_Path), walked);
}

// A search that found nothing is not kept: the seat would otherwise send every later customer
// along an empty path, and they would stand in the hall for the rest of the level.
TEST_F(SeatPathTest, AFailedSearchIsNotCached) {
    const engine::Vec2 target = SeatTarget(1);  // (11, 21)
    const int cx = static_cast<int>(target.x), cy = static_cast<int>(target.y);
    // A block covers its cells from position to position plus scale, both ends included. The two
    // rows take x 10 to 12 at y 20 and 22, and the two single cells are (10, 21) and (12, 21): a
    // closed ring of eight cells around the target, with no diagonal gap.
    BuildFloor({{static_cast<float>(cx - 1), static_cast<float>(cy - 1), 2, 0},
                {static_cast<float>(cx - 1), static_cast<float>(cy + 1), 2, 0},
                {static_cast<float>(cx - 1), static_cast<float>(cy), 0, 0},
                {static_cast<float>(cx + 1), static_cast<float>(cy), 0, 0}});
    PathFinding* first = MakeWalker(3, 5);
    EXPECT_TRUE(SeatOf(1)->RunCachedPath(Seat::Enter_Path, first, target, 1).empty());
    EXPECT_FALSE(first->HasPath());
    EXPECT_FALSE(SeatOf(1)->GetPath(Seat::Enter_Path).has_value());

    // Once the way is open the next customer searches again and the good path is kept.
    BuildFloor({});
    // It starts at (4, 6) and not at (3, 5), so the end of the path shows that a search was made
    // for this walker.
    PathFinding* second = MakeWalker(4, 6);
    const Path walked = SeatOf(1)->RunCachedPath(Seat::Enter_Path, second, target, 1);
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.back(), engine::Vec2(4, 6));
    EXPECT_EQ(SeatOf(1)->GetPath(Seat::Enter_Path), walked);
}

// The check for empty paths is in AddPath itself, so has_value on a cached path also means that
// there are points to walk. A path with points is kept as given.
TEST_F(SeatPathTest, AddPathIgnoresAnEmptyPath) {
    SeatOf(2)->AddPath(Seat::Leave_Path, {});
    EXPECT_FALSE(SeatOf(2)->GetPath(Seat::Leave_Path).has_value());
    SeatOf(2)->AddPath(Seat::Leave_Path, {{1, 1}, {2, 1}});
    EXPECT_EQ(SeatOf(2)->GetPath(Seat::Leave_Path), (Path{{1, 1}, {2, 1}}));
}

// ---- The grid reads the tables' blocks ----

TEST_F(SeatTest, GridBlocksTheCellsOfEveryTable) {
    // The piece sits at (7, 9) in the world, and its scale of 2 by 1 blocks x 7 to 9 and y 9 to
    // 10, both ends included; (10, 9) is the first open cell to the right. The second table's
    // piece has no extent and still blocks the one cell it stands on.
    MakeTable({{8, 9}, {1, 2}, {}, {{-1, 0, 2, 1}}});
    MakeTable({{20, 19}, {1}, {}, {{0, 0, 0, 0}}});
    NumberSeats();
    grid->InitSceneMap();
    EXPECT_EQ(grid->allBlockObjList.size(), 2u);
    EXPECT_TRUE(grid->IsBlocked(7, 9));
    EXPECT_TRUE(grid->IsBlocked(9, 10));
    EXPECT_FALSE(grid->IsBlocked(10, 9));
    EXPECT_TRUE(grid->IsBlocked(20, 19));
    EXPECT_FALSE(grid->IsBlocked(21, 19));
}

// With no table made, NumberSeats works on empty lists. The count is 0, and the random draw gives
// the same answer as a full house does.
TEST_F(SeatTest, NoTablesMeansAnEmptyRegistry) {
    NumberSeats();
    EXPECT_EQ(seatManager->GetSeatCount(), 0);
    EXPECT_TRUE(areaManager->GetAllSeatArea().empty());
    EXPECT_TRUE(areaManager->GetOnSeatCustomer().empty());
    EXPECT_EQ(seatManager->GetRandomFreeSeat(), SeatConstant::Seat_Has_No_Seat);
}

}  // namespace
}  // namespace floor_test
