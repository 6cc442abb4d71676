/*
 * Checks how the floor grid turns block rectangles into blocked cells and how it draws stroll
 * targets from the cells that remain. Building the floor marks cells in worldMap and takes them
 * out of allUnBlockList, the list the random draw picks from. The map and the lists are checked
 * separately, because overlapping blocks count differently in each. The draw is random, so its
 * limits are tested over many draws, and its fallback with positions where nothing can qualify.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "floor_fixture.h"

namespace floor_test {
namespace {

using bistro::Grid;

// Collects into a set, so comparisons ignore the order of blocking and a cell blocked twice
// appears once.
std::set<std::pair<int, int>> BlockedCells(const Grid& grid) {
    std::set<std::pair<int, int>> out;
    for (int x = 0; x < Grid::Map_Width; ++x)
        for (int y = 0; y < Grid::Map_Height; ++y)
            if (grid.worldMap.Get(x, y) == 1) out.insert({x, y});
    return out;
}

// Exact float comparison works here because the candidates have whole-number coordinates.
bool IsCandidate(const Grid& grid, float x, float y) {
    return std::find(grid.allUnBlockList.begin(), grid.allUnBlockList.end(), engine::Vec2(x, y)) !=
           grid.allUnBlockList.end();
}

using GridTest = FloorFixture;

TEST_F(GridTest, EmptyFloorHasTheFullStrollBandInOrder) {
    BuildFloor({});
    EXPECT_EQ(grid->mapWidth, 35);
    EXPECT_EQ(grid->mapHeight, 32);
    EXPECT_TRUE(BlockedCells(*grid).empty());
    // The band is columns 3 to 28 by rows 3 to 28, 26 * 26 = 676 cells, listed column by column.
    // Index 26 is therefore the first cell of the second column, (4, 3).
    ASSERT_EQ(grid->allUnBlockList.size(), 676u);
    EXPECT_EQ(grid->allUnBlockList.front(), engine::Vec2(3, 3));
    EXPECT_EQ(grid->allUnBlockList[1], engine::Vec2(3, 4));
    EXPECT_EQ(grid->allUnBlockList[26], engine::Vec2(4, 3));
    EXPECT_EQ(grid->allUnBlockList.back(), engine::Vec2(28, 28));
}

// The block is given as x, y, x scale and y scale; cells is the complete expected set, so one cell
// too many fails as well.
struct BlockCase {
    const char* name;
    Block block;
    std::set<std::pair<int, int>> cells;
};

class GridBlockTest : public FloorFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(GridBlockTest, BlocksTheCellsOfItsRectangle) {
    BuildFloor({GetParam().block});
    EXPECT_EQ(BlockedCells(*grid), GetParam().cells);
}

// Position and scale lose their fractions separately. In the first case 10.7 and 2.9 become 10 and
// 2, giving columns 10 to 12; adding first would give 13.6 and reach column 13.
INSTANTIATE_TEST_SUITE_P(
    Floor, GridBlockTest,
    ::testing::Values(
        // Fractions dropped, upper bounds inclusive.
        BlockCase{"FractionalPositionAndScale", {10.7f, 5.2f, 2.9f, 1.0f},
                  {{10, 5}, {10, 6}, {11, 5}, {11, 6}, {12, 5}, {12, 6}}},
        BlockCase{"ScaleZeroIsOneCell", {7, 9, 0, 0}, {{7, 9}}},
        BlockCase{"ScaleOneIsTwoCellsEachWay", {7, 9, 1, 1}, {{7, 9}, {7, 10}, {8, 9}, {8, 10}}},
        // -0.5 truncates toward zero, to column 0.
        BlockCase{"NegativeFractionStartsAtColumnZero", {-0.5f, 3.0f, 1, 0}, {{0, 3}, {1, 3}}},
        // Cells off the floor are skipped; the rest is still blocked.
        BlockCase{"PartlyOffTheFloor", {33, 30, 3, 3}, {{33, 30}, {33, 31}, {34, 30}, {34, 31}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, OverlappingBlocksLeaveOneBlockedCellAndOneRemoval) {
    BuildFloor({{10, 10, 1, 0}, {11, 10, 1, 0}});
    EXPECT_EQ(BlockedCells(*grid), (std::set<std::pair<int, int>>{{10, 10}, {11, 10}, {12, 10}}));
    // (11, 10) was blocked twice: both are in the blocking record, one removal from the candidates.
    EXPECT_EQ(grid->allBlockList.size(), 4u);
    // All three cells lie inside the stroll band, so each costs one candidate.
    EXPECT_EQ(grid->allUnBlockList.size(), 676u - 3u);
    EXPECT_FALSE(IsCandidate(*grid, 11, 10));
    EXPECT_TRUE(IsCandidate(*grid, 13, 10));
}

TEST_F(GridTest, BlockOutsideTheFloorIsLoggedAndSkipped) {
    engine::Log::Clear();
    BuildFloor({{40, 5, 0, 0}});
    EXPECT_TRUE(BlockedCells(*grid).empty());
#ifndef BISTRO_RELEASE
    // The message is expected only outside release builds, while the skipping is checked in every
    // build.
    EXPECT_TRUE(engine::Log::Contains("x = 40, y = 5"));
#endif
}

TEST_F(GridTest, InitSceneMapGathersTheFixedBlocks) {
    engine::SceneObject* fixed = Make("Blocks", floor);
    engine::SceneObject* wall = Make("Wall", fixed);
    wall->transform().SetPosition({0, 0, 0});
    wall->transform().SetLocalScale({34, 1, 1});
    engine::SceneObject* counter = Make("Counter", fixed);
    counter->transform().SetPosition({5, 20, 0});
    // Scale (3, 0) from (5, 20) covers columns 5 to 8 of row 20 alone, so (9, 20) below is the
    // first free cell beside it.
    counter->transform().SetLocalScale({3, 0, 1});
    grid->blocksTransform = fixed;
    grid->InitSceneMap();
    ASSERT_EQ(grid->allBlockObjList.size(), 2u);
    EXPECT_EQ(grid->allBlockObjList[0].get(), wall);
    EXPECT_EQ(grid->allBlockObjList[1].get(), counter);
    EXPECT_TRUE(grid->IsBlocked(34, 1));
    EXPECT_TRUE(grid->IsBlocked(8, 20));
    EXPECT_FALSE(grid->IsBlocked(9, 20));
}

TEST_F(GridTest, TheFirstGridIsTheInstance) {
    EXPECT_EQ(Grid::instance.get(), grid);
    // A later grid on another object must not take over the shared instance.
    auto* second = Make("Floor2")->AddComponent<Grid>();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(Grid::instance.get(), grid);
}

TEST_F(GridTest, StrollTargetsStayInTheBandAndNearTheRole) {
    BuildFloor({});
    for (int i = 0; i < 500; ++i) {
        // Distances must stay under 10 on each axis, so from (14.5, 20.2) only columns 5 to 24 and
        // rows 11 to 28 can come up.
        const engine::Vec2 p = grid->GetRandomUnBlockPosition(14.5f, 20.2f);
        EXPECT_GE(p.y, 6.0f);
        EXPECT_GT(p.x, 4.5f);
        EXPECT_LT(p.x, 24.5f);
        EXPECT_LT(std::abs(p.y - 20.2f), 10.0f);
        EXPECT_TRUE(IsCandidate(*grid, p.x, p.y));
    }
}

TEST_F(GridTest, StrollDistanceIsStrictOnBothAxes) {
    BuildFloor({});
    // From (13, 16) a candidate at x = 3 or y = 26 is exactly 10 away and never qualifies.
    for (int i = 0; i < 500; ++i) {
        const engine::Vec2 p = grid->GetRandomUnBlockPosition(13, 16);
        EXPECT_GT(p.x, 3.0f);
        EXPECT_LT(p.y, 26.0f);
    }
}

TEST_F(GridTest, NoQualifyingCandidateGivesTheMiddleOfTheFloor) {
    // Every candidate near the role is blocked: the answer is (15, 15), itself blocked here.
    BuildFloor({{3, 3, 25, 25}});
    // The block spans 3 to 3 + 25 = 28 on both axes, exactly the band, so no candidate is left.
    EXPECT_TRUE(grid->allUnBlockList.empty());
    EXPECT_EQ(grid->GetRandomUnBlockPosition(14.5f, 20.2f), engine::Vec2(15, 15));
    BuildFloor({});
    // Far from the band (rows below 6 never qualify either).
    EXPECT_EQ(grid->GetRandomUnBlockPosition(14, -20), engine::Vec2(15, 15));
}

TEST_F(GridTest, EachCandidateIsTestedAtMostOnce) {
    BuildFloor({});
    // No candidate qualifies from here; the draw must still end after 676 tries.
    EXPECT_EQ(grid->GetRandomUnBlockPosition(100, 100), engine::Vec2(15, 15));
}

}  // namespace
}  // namespace floor_test
