// The restaurant floor of a level: 35 by 32 cells of one world unit, cell (x, y) covering the world
// positions whose integer parts are x and y. It knows which cells furniture blocks and the cells
// among which idle waiters and the thief pick their strolling targets. One per level scene, on the
// object tagged "MapBlock"; built once, after the scene's furniture is placed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "level/floor/maze.h"

namespace bistro {

// A cell of the floor.
struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

class Grid : public engine::Component {
public:
    static constexpr int Map_Width = 35;
    static constexpr int Map_Height = 32;
    // The band of stroll candidates (inclusive on both axes) and the rules of a stroll target.
    static constexpr int UnBlock_Min = 3;
    static constexpr int UnBlock_Max = 28;
    static constexpr float Stroll_Min_Y = 6.0f;
    static constexpr float Stroll_Max_Distance = 10.0f;
    static constexpr engine::Vec2 Stroll_Fallback{15.0f, 15.0f};

    // The level's grid: the first one created while none lives.
    static inline engine::Ref<Grid> instance;

    // worldMap.Get(x, y): 0 free, 1 blocked.
    GridMap worldMap;
    int mapWidth = Map_Width;
    int mapHeight = Map_Height;
    int mapStartX = 0;
    int mapStartY = 0;
    // Parent of the level's fixed block objects (walls, counters); set by the scene.
    engine::Ref<engine::SceneObject> blocksTransform;
    // The block objects gathered by InitSceneMap.
    std::vector<engine::Ref<engine::SceneObject>> allBlockObjList;
    // Every blocked cell in the order it was blocked (duplicates possible); counted for the log.
    std::vector<GridCell> allBlockList;
    // The stroll candidates, ordered by x, then y.
    std::vector<engine::Vec2> allUnBlockList;

    // Gathers the block objects (the fixed ones, every seat area's, and those scene building
    // collected from the other placed objects) and builds the map.
    void InitSceneMap();
    // The same with the other placed objects' blocks given.
    void InitSceneMap(const std::vector<engine::SceneObject*>& otherObjectBlockList);
    // Builds the map from these block objects, in order. A block object at world (px, py) with
    // local scale (sx, sy) blocks x from trunc(px) to trunc(px) + trunc(sx) and y likewise, both
    // bounds inclusive; cells outside the map are logged and skipped.
    void BuildMap(const std::vector<engine::SceneObject*>& blockObjects);

    // A random stroll target near a role's world position: a candidate drawn without repetition
    // whose y is at least 6 and which lies closer than 10 on both axes; (15, 15) when none does.
    engine::Vec2 GetRandomUnBlockPosition(float x, float y) const;

    bool IsBlocked(int x, int y) const { return !worldMap.Contains(x, y) || worldMap.Get(x, y) != 0; }

    // The search over worldMap, kept so that every search of the level reuses its buffers.
    Maze& maze() const { return maze_; }

protected:
    void Awake() override;

private:
    mutable Maze maze_{worldMap};
};

}  // namespace bistro
