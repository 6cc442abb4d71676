/*
 * Builds the floor's cell map from block objects and picks stroll targets from what stays free.
 * Awake sets up an empty map; InitSceneMap gathers the blocks, and BuildMap marks their cells in
 * worldMap while striking them from allUnBlockList. GetRandomUnBlockPosition reads that list
 * alone, so before a build it returns the fallback. Seat areas must be registered with the
 * AreaManager before InitSceneMap runs, or their blocks are missing from the map.
 */
#include "level/floor/grid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "level/floor/area_manager.h"
#include "level/floor/floor_links.h"
#include "level/floor/seat_area.h"

#include "shell/config/scene_data.h"

namespace bistro {

// The seat layouts are checked against this floor when the tables load.
static_assert(Grid::Map_Width == LayoutData::Floor_Width && Grid::Map_Height == LayoutData::Floor_Height);

namespace {
// Rounds toward zero, so -0.5 becomes 0 and not -1: a block starting just outside the low edge
// counts from cell 0.
int Trunc(float v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

void Grid::Awake() {
    if (!instance) instance = this;
    mapWidth = Map_Width;
    mapHeight = Map_Height;
    mapStartX = 0;
    mapStartY = 0;
    worldMap = GridMap(mapWidth, mapHeight);
    allBlockObjList.clear();
    allBlockList.clear();
    allUnBlockList.clear();
}

void Grid::InitSceneMap() {
    InitSceneMap(FloorLinks::OtherObjectBlocks());
}

void Grid::InitSceneMap(const std::vector<engine::SceneObject*>& otherObjectBlockList) {
    std::vector<engine::SceneObject*> blocks;
    int fixedCount = 0;
    if (engine::SceneObject* fixed = blocksTransform.get()) {
        for (int i = 0; i < fixed->childCount(); ++i) blocks.push_back(fixed->GetChild(i));
        fixedCount = fixed->childCount();
    }
    int seatAreaCount = 0;
    if (AreaManager* areas = AreaManager::instance.get()) {
        for (SeatArea* area : areas->GetAllSeatArea())
            for (engine::SceneObject* block : area->GetBlockList()) {
                blocks.push_back(block);
                ++seatAreaCount;
            }
    }
    int otherCount = 0;
    for (engine::SceneObject* block : otherObjectBlockList)
        if (block) {
            blocks.push_back(block);
            ++otherCount;
        }
    engine::Log::Debug("Grid: {} fixed blocks, {} seat-area blocks, {} other blocks", fixedCount, seatAreaCount,
                       otherCount);
    BuildMap(blocks);
}

void Grid::BuildMap(const std::vector<engine::SceneObject*>& blockObjects) {
    // Everything is reset first, so a second build starts from an empty map and keeps nothing of
    // the previous blocks.
    allBlockObjList.clear();
    for (engine::SceneObject* obj : blockObjects) allBlockObjList.emplace_back(obj);
    allBlockList.clear();
    allUnBlockList.clear();
    worldMap = GridMap(mapWidth, mapHeight);
    for (int x = 0; x < mapWidth; ++x)
        for (int y = 0; y < mapHeight; ++y)
            if (x >= UnBlock_Min && x <= UnBlock_Max && y >= UnBlock_Min && y <= UnBlock_Max)
                allUnBlockList.emplace_back(static_cast<float>(x), static_cast<float>(y));

    for (engine::SceneObject* obj : blockObjects) {
        if (!obj) continue;
        const engine::Vec3 p = obj->transform().position();
        const engine::Vec3 s = obj->transform().localScale();
        // A block at x = 4.6 with scale 2.9 covers columns 4, 5 and 6. A scale below 1 still
        // blocks one column, while a scale of -1 or less makes x1 smaller than x0 and blocks none.
        const int x0 = Trunc(p.x), x1 = x0 + Trunc(s.x);
        const int y0 = Trunc(p.y), y1 = y0 + Trunc(s.y);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) {
                if (!worldMap.Contains(x, y)) {
                    engine::Log::Debug("Grid: block \"{}\" reaches outside the floor at x = {}, y = {}", obj->name(),
                                       x, y);
                    continue;
                }
                worldMap.Set(x, y, 1);
                allBlockList.push_back({x, y});
                const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
                // Exact float comparison works because both sides are converted from whole
                // numbers. A cell outside the candidate band, or one already struck by an
                // overlapping block, is simply not found.
                auto it = std::find(allUnBlockList.begin(), allUnBlockList.end(), cell);
                if (it != allUnBlockList.end()) allUnBlockList.erase(it);
            }
    }
    engine::Log::Debug("Grid: {} cells, {} blocked, {} stroll candidates", mapWidth * mapHeight, allBlockList.size(),
                       allUnBlockList.size());
}

engine::Vec2 Grid::GetRandomUnBlockPosition(float x, float y) const {
    const int n = static_cast<int>(allUnBlockList.size());
    // Holds indices into allUnBlockList, so candidates can be used up during the draw while the
    // shared list stays untouched.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    int remaining = n;
    while (remaining > 0) {
        const int r = engine::Random::Range(0, remaining);
        const engine::Vec2 candidate = allUnBlockList[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])];
        if (candidate.y >= Stroll_Min_Y && std::fabs(x - candidate.x) < Stroll_Max_Distance &&
            std::fabs(y - candidate.y) < Stroll_Max_Distance)
            return candidate;
        --remaining;
        // The last undrawn index fills the slot just used: with 5 remaining and r = 1, remaining
        // drops to 4 and order[1] takes order[4]. No candidate is tried twice, and the loop ends
        // after at most n draws.
        order[static_cast<std::size_t>(r)] = order[static_cast<std::size_t>(remaining)];
    }
    return Stroll_Fallback;
}

}  // namespace bistro
