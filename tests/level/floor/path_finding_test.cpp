#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/time.h"
#include "floor_fixture.h"
#include "level/floor/maze.h"

namespace floor_test {
namespace {

using bistro::PathFinding;

struct PathCase {
    std::string name;
    std::vector<Block> blocks;
    engine::Vec2 from;
    engine::Vec2 to;
    // Goal first. Empty: no path.
    Path full;
    Path reduced;
    bool checkFull = true;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// A closed ring of blocks around the cell (cx, cy), which itself stays free.
std::vector<Block> RingAround(int cx, int cy) {
    const float x = static_cast<float>(cx), y = static_cast<float>(cy);
    return {{x - 1, y - 1, 2, 0}, {x - 1, y + 1, 2, 0}, {x - 1, y, 0, 0}, {x + 1, y, 0, 0}};
}

std::vector<PathCase> Cases() {
    std::vector<PathCase> cases;
    cases.push_back({"EmptyMapUpThenRight",
                     {},
                     {2.5f, 2.5f},
                     {5, 4},
                     {{5, 4}, {5, 3}, {5, 2}, {4, 2}, {3, 2}, {2, 2}},
                     {{5, 4}, {5, 2}, {2, 2}}});
    cases.push_back({"EmptyMapBack",
                     {},
                     {5, 4},
                     {2, 2},
                     {{2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}},
                     {{2, 2}, {2, 4}, {5, 4}}});
    // Cells (4, 0) to (4, 5) blocked: the path goes round the top of the wall.
    PathCase wall{"AroundAWall", {{4, 0, 0, 5}}, {2, 2}, {6, 2}, {}, {{6, 2}, {6, 6}, {3, 6}, {3, 2}, {2, 2}}};
    wall.checkFull = false;
    cases.push_back(wall);
    cases.push_back({"StraightLine", {}, {3.2f, 10.9f}, {9.9f, 10.1f},
                     {{9, 10}, {8, 10}, {7, 10}, {6, 10}, {5, 10}, {4, 10}, {3, 10}}, {{9, 10}, {3, 10}}});
    cases.push_back({"OneStep", {}, {7, 7}, {8, 7}, {{8, 7}, {7, 7}}, {{8, 7}, {7, 7}}});
    // The start and the goal in one cell: the exact start position, at once at the goal.
    cases.push_back({"SameCell", {}, {6.25f, 8.75f}, {6.9f, 8.1f}, {{6.25f, 8.75f}}, {{6.25f, 8.75f}}});
    // A goal on a blocked cell is never discovered.
    cases.push_back({"BlockedGoal", {{10, 10, 1, 1}}, {2, 2}, {10.5f, 10.5f}, {}, {}});
    // A free goal closed in by furniture: the search must end, with no path.
    cases.push_back({"EnclosedGoal", RingAround(20, 20), {2, 2}, {20.5f, 20.5f}, {}, {}});
    // The same with the start closed in instead.
    cases.push_back({"EnclosedStart", RingAround(8, 8), {8.5f, 8.5f}, {30, 30}, {}, {}});
    // Columns at or past the width are not walkable: a goal there cannot be reached.
    cases.push_back({"GoalPastTheRightEdge", {}, {30, 5}, {36, 5}, {}, {}});
    // A wall across the whole floor, top to bottom, with the goal on the far side.
    PathCase cut{"FloorCutInTwo", {{17, 0, 0, 31}}, {5, 5}, {25, 5}, {}, {}};
    cases.push_back(cut);
    return cases;
}

class PathCaseTest : public FloorFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathCaseTest, FindsTheExpectedPath) {
    const PathCase& c = GetParam();
    BuildFloor(c.blocks);
    PathFinding* walker = MakeWalker(c.from.x, c.from.y);
    const Path full = walker->GetFullPath(c.from.x, c.from.y, c.to.x, c.to.y);
    if (c.checkFull) {
        EXPECT_EQ(full, c.full);
    }
    EXPECT_EQ(PathFinding::ReducePathPoints(full), c.reduced);
    EXPECT_EQ(walker->CalculatPath(c.to.x, c.to.y), c.reduced);
}

INSTANTIATE_TEST_SUITE_P(Floor, PathCaseTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// The rule that reads outside the map as its edge would make an unreachable goal search forever
// over the endless copies of a free edge row; the search is kept to a bounded region instead.
TEST(MazeTest, UnreachableGoalEndsWithinABoundedRegion) {
    bistro::GridMap map(35, 32);
    for (int x = 19; x <= 21; ++x) map.Set(x, 19, 1), map.Set(x, 21, 1);
    map.Set(19, 20, 1);
    map.Set(21, 20, 1);
    bistro::Maze maze(map);
    bistro::Point start{2, 2};
    bistro::Point goal{20, 20};
    EXPECT_EQ(maze.FindPath(start, goal, false), nullptr);
    EXPECT_GT(maze.closedCount(), 35 * 32 - 9);
    EXPECT_LT(maze.closedCount(), 2 * 35 * 32);
}

TEST(MazeTest, OutsideTheLeftAndBottomEdgesReadsTheEdge) {
    bistro::GridMap map(35, 32);
    map.Set(0, 5, 1);
    bistro::Maze maze(map);
    EXPECT_TRUE(maze.CanReach(-3, 4));
    EXPECT_FALSE(maze.CanReach(-3, 5));  // column 0 row 5
    EXPECT_FALSE(maze.CanReach(35, 4));
    map.Set(6, 0, 1);
    map.Set(7, 31, 1);
    EXPECT_FALSE(maze.CanReach(6, -2));
    EXPECT_FALSE(maze.CanReach(7, 40));
    EXPECT_TRUE(maze.CanReach(8, 40));
}

TEST(MazeTest, GoalDiscoveredEndsTheSearchWithItsParentChain) {
    bistro::GridMap map(35, 32);
    bistro::Maze maze(map);
    const bistro::Point* goal = maze.FindPath(bistro::Point{1, 1}, bistro::Point{6, 10}, false);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->X, 6);
    EXPECT_EQ(goal->Y, 10);
    EXPECT_EQ(goal->G, 10 * 14);
    int steps = 0;
    for (const bistro::Point* p = goal; p->ParentPoint; p = p->ParentPoint) {
        EXPECT_EQ(std::abs(p->X - p->ParentPoint->X) + std::abs(p->Y - p->ParentPoint->Y), 1);
        ++steps;
    }
    EXPECT_EQ(steps, 14);
}

// Only nodes with F below the bound are chosen: the start always is, the nodes after it only while
// the goal's estimate from the start stays below the bound (F never falls below it).
TEST(MazeTest, NodesAtTheBoundAreNeverChosen) {
    bistro::GridMap map(1002, 1);
    bistro::Maze maze(map);
    struct Case {
        int goalX;
        bool found;
        int closed;
    };
    for (const Case& c : std::vector<Case>{{998, true, 998}, {1000, false, 1}, {1001, false, 1}}) {
        const bistro::Point* goal = maze.FindPath(bistro::Point{0, 0}, bistro::Point{c.goalX, 0}, false);
        EXPECT_EQ(goal != nullptr, c.found) << c.goalX;
        EXPECT_EQ(maze.closedCount(), c.closed) << c.goalX;
        if (goal) {
            EXPECT_EQ(goal->G, 10 * c.goalX);
        }
    }
    // A start one step from the goal discovers it on its own turn.
    const bistro::Point* next = maze.FindPath(bistro::Point{1001, 0}, bistro::Point{1000, 0}, false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->ParentPoint->X, 1001);
    EXPECT_EQ(maze.closedCount(), 1);
}

// A start or a goal far off the floor answers "no path" at once: the search never grows past the
// floor and its margin to reach it.
TEST(MazeTest, EndPointsOutsideTheSearchAreaHaveNoPath) {
    bistro::GridMap map(35, 32);
    bistro::Maze maze(map);
    struct Case {
        bistro::Point start, goal;
    };
    for (const Case& c : std::vector<Case>{{{2, 2}, {100000, -100000}},
                                           {{100000, -100000}, {2, 2}},
                                           {{2, 2}, {-5, 10}},    // one column past the margin
                                           {{2, 2}, {10, -5}},    // one row below the margin
                                           {{2, 2}, {10, 36}},    // one row above the margin
                                           {{2, 2}, {35, 10}}}) {  // past the right edge
        EXPECT_EQ(maze.FindPath(c.start, c.goal, false), nullptr) << c.goal.X << "," << c.goal.Y;
        EXPECT_EQ(maze.closedCount(), 0);
    }
    // The margin itself is searched: it reads as the edge column and rows.
    for (const bistro::Point goal : {bistro::Point{-4, 10}, bistro::Point{10, -4}, bistro::Point{10, 35}}) {
        const bistro::Point* found = maze.FindPath(bistro::Point{2, 2}, goal, false);
        ASSERT_NE(found, nullptr) << goal.X << "," << goal.Y;
        EXPECT_EQ(found->G, 10 * (std::abs(goal.X - 2) + std::abs(goal.Y - 2)));
    }
}

// The search as it was first written: an open list ordered by F, then by the order of appending.
// The kept, faster search must walk exactly the same paths.
std::vector<std::pair<int, int>> ReferencePath(const bistro::GridMap& map, bistro::Point start, bistro::Point goal) {
    const int minX = -bistro::Maze::Search_Margin, maxX = map.width - 1;
    const int minY = -bistro::Maze::Search_Margin, maxY = map.height - 1 + bistro::Maze::Search_Margin;
    const int span = maxY - minY + 1;
    auto index = [&](int x, int y) { return static_cast<std::size_t>((x - minX) * span + (y - minY)); };
    const bistro::Maze reader(map);
    struct Node {
        int x, y, g, f, parent;
    };
    std::vector<Node> nodes{{start.X, start.Y, 0, 0, -1}};
    std::vector<char> seen(static_cast<std::size_t>((maxX - minX + 1) * span), 0);
    seen[index(start.X, start.Y)] = 1;
    std::vector<std::pair<int, int>> open{{0, 0}};  // (F, node), nodes in order of appending
    while (!open.empty()) {
        auto best = std::min_element(open.begin(), open.end());
        if (best->first >= bistro::Maze::F_Bound) break;
        const int current = best->second;
        open.erase(best);
        int found = -1;
        const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
        for (int k = 0; k < 4; ++k) {
            const int x = nodes[current].x + dx[k], y = nodes[current].y + dy[k];
            if (x < minX || x > maxX || y < minY || y > maxY || seen[index(x, y)] || !reader.CanReach(x, y)) continue;
            seen[index(x, y)] = 1;
            const int g = nodes[current].g + 10;
            nodes.push_back({x, y, g, g + 10 * (std::abs(x - goal.X) + std::abs(y - goal.Y)), current});
            open.emplace_back(nodes.back().f, static_cast<int>(nodes.size()) - 1);
            if (x == goal.X && y == goal.Y) found = static_cast<int>(nodes.size()) - 1;
        }
        if (found >= 0) {
            std::vector<std::pair<int, int>> path;
            for (int n = found; n >= 0; n = nodes[n].parent) path.emplace_back(nodes[n].x, nodes[n].y);
            return path;
        }
    }
    return {};
}

TEST(MazeTest, SearchesWalkTheFirstSearchsPathsOnRandomFloors) {
    std::mt19937 random(26);
    bistro::GridMap map(35, 32);
    bistro::Maze maze(map);  // one maze for every search, its map changing between them
    int found = 0;
    for (int floor = 0; floor < 40; ++floor) {
        const int density = floor % 4 * 10;  // 0 to 30 percent of the cells blocked
        for (int& c : map.cells) c = static_cast<int>(random() % 100) < density ? 1 : 0;
        for (int i = 0; i < 25; ++i) {
            auto cell = [&] {
                return bistro::Point{static_cast<int>(random() % 39) - 4, static_cast<int>(random() % 40) - 4};
            };
            const bistro::Point start = cell(), goal = cell();
            std::vector<std::pair<int, int>> path;
            for (const bistro::Point* p = maze.FindPath(start, goal, false); p; p = p->ParentPoint)
                path.emplace_back(p->X, p->Y);
            ASSERT_EQ(path, ReferencePath(map, start, goal))
                << "floor " << floor << " from " << start.X << "," << start.Y << " to " << goal.X << "," << goal.Y;
            found += path.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(found, 300);  // most of the searches found a path
}

TEST(ReducePathPointsTest, KeepsEndsAndCorners) {
    EXPECT_EQ(PathFinding::ReducePathPoints({}), Path{});
    EXPECT_EQ(PathFinding::ReducePathPoints({{3, 3}}), (Path{{3, 3}}));
    const Path zigzag{{4, 4}, {4, 3}, {3, 3}, {3, 2}, {2, 2}, {2, 1}};
    EXPECT_EQ(PathFinding::ReducePathPoints(zigzag), zigzag);
}

class WalkFixture : public FloorFixture {
public:
    void Frame(PathFinding* walker) { WalkFrame(walker); }
};

TEST_F(WalkFixture, WalksTheCornersInOrderAndArrivesFacingAsAsked) {
    BuildFloor({});
    PathFinding* walker = MakeWalker(2.5f, 2.5f, bistro::CharacterConstant::Waiter_Type, 0.25f);
    const Path path = walker->FindPath(5, 4, bistro::CommonConstant::Direction_Left);
    ASSERT_EQ(path, (Path{{5, 4}, {5, 2}, {2, 2}}));

    std::vector<engine::Vec2> seen;
    for (int i = 0; i < 200 && walker->HasPath(); ++i) {
        WalkFrame(walker);
        seen.push_back(walker->transform().position().xy());
    }
    EXPECT_FALSE(walker->HasPath());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), engine::Vec2(5, 4));
    // The corners are stood on exactly, in order: (2, 2) before (5, 2).
    auto first = std::find(seen.begin(), seen.end(), engine::Vec2(2, 2));
    auto second = std::find(seen.begin(), seen.end(), engine::Vec2(5, 2));
    ASSERT_NE(first, seen.end());
    ASSERT_NE(second, seen.end());
    EXPECT_LT(first, second);
    // No step is longer than the speed.
    engine::Vec2 last(2.5f, 2.5f);
    for (engine::Vec2 p : seen) {
        EXPECT_LE((p - last).Length(), 0.25f + 1e-5f);
        last = p;
    }
    CountingRole* role = RoleOf(walker);
    EXPECT_TRUE(role->IsArrived());
    EXPECT_EQ(role->arrivals, 1);  // a waiter is told once, on arrival at the goal
    // Facing left on arrival: the picture is not flipped.
    EXPECT_EQ(walker->faceDirection, bistro::CommonConstant::Direction_Left);
}

TEST_F(WalkFixture, TargetInTheOwnCellArrivesOnTheNextUpdateWithoutMoving) {
    BuildFloor({});
    PathFinding* walker = MakeWalker(6.25f, 8.75f, bistro::CharacterConstant::Thief_Type);
    CountingRole* role = RoleOf(walker);
    role->SetState(4);
    walker->FindPath(6.9f, 8.1f, bistro::CommonConstant::Direction_Right);
    ASSERT_TRUE(walker->HasPath());
    WalkFrame(walker);
    EXPECT_FALSE(walker->HasPath());
    EXPECT_EQ(walker->transform().position().xy(), engine::Vec2(6.25f, 8.75f));
    EXPECT_TRUE(role->IsArrived());
    // A thief's state number goes up by one before it is told.
    EXPECT_EQ(role->GetMyState(), 5);
    EXPECT_EQ(role->arrivals, 1);
}

TEST_F(WalkFixture, NoPathLeavesTheRoleStandingAndNeverArriving) {
    BuildFloor(RingAround(20, 20));
    PathFinding* walker = MakeWalker(2, 2, bistro::CharacterConstant::Waiter_Type);
    EXPECT_TRUE(walker->FindPath(20.5f, 20.5f, 1).empty());
    EXPECT_FALSE(walker->HasPath());
    for (int i = 0; i < 10; ++i) WalkFrame(walker);
    EXPECT_EQ(walker->transform().position().xy(), engine::Vec2(2, 2));
    EXPECT_EQ(RoleOf(walker)->arrivals, 0);
    EXPECT_FALSE(RoleOf(walker)->IsArrived());
}

// Moves are carried out by the physics step, which does not run at time scale 0.
TEST_F(WalkFixture, PausedGameHoldsTheWalkerStill) {
    BuildFloor({});
    PathFinding* walker = MakeWalker(2, 2);
    walker->FindPath(12, 2, 1);
    // The first update reaches the path's start, the cell corner the role stands on.
    WalkFrame(walker);
    WalkFrame(walker);
    const engine::Vec2 before = walker->transform().position().xy();
    EXPECT_GT(before.x, 2.0f);
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) WalkFrame(walker);
    EXPECT_EQ(walker->transform().position().xy(), before);
    EXPECT_TRUE(walker->HasPath());
    engine::Time::SetTimeScale(1);
    for (int i = 0; i < 5; ++i) WalkFrame(walker);
    EXPECT_GT(walker->transform().position().x, before.x);
}

TEST_F(WalkFixture, WalkAnimationFollowsTheRoleKind) {
    BuildFloor({});
    PathFinding* customer = MakeWalker(2, 2, bistro::CharacterConstant::Customer_Type);
    customer->FindPath(9, 2, 1);
    WalkFrame(customer);
    WalkFrame(customer);
    EXPECT_EQ(ActionOf(customer), PathFinding::Walk_Animation);

    // A busy waiter in a hurry takes the hurry animation.
    PathFinding* waiter = MakeWalker(2, 4, bistro::CharacterConstant::Waiter_Type);
    RoleOf(waiter)->SetSpeedFlag(true);
    RoleOf(waiter)->free = false;
    waiter->FindPath(9, 4, 1);
    WalkFrame(waiter);
    WalkFrame(waiter);
    EXPECT_EQ(ActionOf(waiter), PathFinding::Waiter_Hurry_Animation);

    // A strolling role keeps the standing animation its stroll began with.
    PathFinding* stroller = MakeWalker(2, 6, bistro::CharacterConstant::Waiter_Type);
    RoleOf(stroller)->SetRandomRun(true);
    stroller->RandomRun();
    for (int i = 0; i < 4; ++i) WalkFrame(stroller);
    EXPECT_EQ(ActionOf(stroller), PathFinding::Stand_Animation);

    customer->ResetRoleState();
    EXPECT_EQ(ActionOf(customer), PathFinding::Stand_Animation);
}

TEST_F(WalkFixture, ResetRoleStateStopsTheWalkAndStands) {
    BuildFloor({});
    PathFinding* walker = MakeWalker(2, 2);
    walker->FindPath(12, 2, 1);
    WalkFrame(walker);
    walker->ResetRoleState();
    EXPECT_FALSE(walker->HasPath());
    EXPECT_TRUE(walker->pathArray.empty());
    const engine::Vec2 at = walker->transform().position().xy();
    for (int i = 0; i < 5; ++i) WalkFrame(walker);
    EXPECT_EQ(walker->transform().position().xy(), at);
}

TEST_F(WalkFixture, StrollStartsAgainRightAfterTheLastOneEnds) {
    BuildFloor({});
    PathFinding* walker = MakeWalker(14.5f, 20.2f, bistro::CharacterConstant::Waiter_Type, 1.0f);
    RoleOf(walker)->SetRandomRun(true);
    int strolls = 0;
    for (int i = 0; i < 600; ++i) {
        if (!walker->HasPath()) {
            // A new stroll: its target lies near where the role stands now.
            const engine::Vec2 from = walker->transform().position().xy();
            walker->CheckRandomRun();
            ASSERT_TRUE(walker->HasPath());
            const engine::Vec2 goal = walker->pathArray.front();
            EXPECT_GE(goal.y, 6.0f);
            EXPECT_LT(std::abs(goal.x - from.x), 10.0f);
            EXPECT_LT(std::abs(goal.y - from.y), 10.0f);
            ++strolls;
        } else {
            walker->CheckRandomRun();  // walking: changes nothing
        }
        WalkFrame(walker);
    }
    EXPECT_GE(strolls, 5);
}

}  // namespace
}  // namespace floor_test
