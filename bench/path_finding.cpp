// Cost of one path search of a walking role on the 35 x 32 restaurant floor, furnished as a level
// is: a back wall, the kitchen counter, two rows of tables (y 9 and y 19) and the door's aisle.
// Cases: a short walk (a few cells), a long walk (from the door round the tables to the far
// corner), a goal closed in by furniture (the whole reachable floor is searched, then no path)
// and a goal on a blocked cell. The per_search counter is the time of one CalculatPath.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "framework/base/tag_constant.h"
#include "level/floor/grid.h"
#include "level/floor/path_finding.h"

namespace {

struct Rect {
    float px, py, sx, sy;
};

// Blocks as a level's scene and its tables place them (world position, scale).
const std::vector<Rect>& Furniture() {
    static const std::vector<Rect> blocks = {
        {0, 29, 34, 2},  // back wall
        {2, 23, 8, 1},   // kitchen counter
        {24, 23, 8, 1},  // machines
        // Front row of tables, then the back row; the aisle at y 14 stays free.
        {7, 9, 2, 1}, {12, 9, 2, 1}, {17, 9, 2, 1}, {22, 9, 2, 1},
        {7, 19, 2, 1}, {12, 19, 2, 1}, {17, 19, 2, 1}, {22, 19, 2, 1},
        // A closed booth: its inside cell (30, 16) cannot be reached.
        {29, 15, 2, 0}, {29, 17, 2, 0}, {29, 16, 0, 0}, {31, 16, 0, 0},
    };
    return blocks;
}

struct Floor {
    std::unique_ptr<engine::Application> app;
    bistro::PathFinding* walker = nullptr;

    explicit Floor(engine::Vec2 start) {
        engine::AppConfig cfg;
        cfg.dataDir = (std::filesystem::temp_directory_path() / "bistro-bench-path").string();  // never written
        cfg.seeded = true;
        cfg.seed = 1;
        app = std::make_unique<engine::Application>(cfg);
        engine::SceneObject* floor = engine::SceneObject::Create("Floor");
        floor->SetTag(bistro::TagConstant::Map_Block);
        auto* grid = floor->AddComponent<bistro::Grid>();
        std::vector<engine::SceneObject*> objs;
        for (const Rect& r : Furniture()) {
            engine::SceneObject* b = engine::SceneObject::Create("Block", floor);
            b->transform().SetPosition({r.px, r.py, 0});
            b->transform().SetLocalScale({r.sx, r.sy, 1});
            objs.push_back(b);
        }
        grid->BuildMap(objs);
        engine::SceneObject* role = engine::SceneObject::Create("Role");
        role->transform().SetPosition({start.x, start.y, 0});
        walker = role->AddComponent<bistro::PathFinding>();
    }
};

void Search(benchmark::State& state, engine::Vec2 from, engine::Vec2 to, bool expectPath) {
    Floor floor(from);
    std::size_t points = 0;
    for (auto _ : state) {
        std::vector<engine::Vec2> path = floor.walker->CalculatPath(to.x, to.y);
        points = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    if ((points > 0) != expectPath) state.SkipWithError("the search did not give the expected answer");
    state.counters["points"] = static_cast<double>(points);
    state.counters["per_search"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ShortWalk(benchmark::State& state) { Search(state, {10.5f, 14.2f}, {14.5f, 12.5f}, true); }
void BM_LongWalk(benchmark::State& state) { Search(state, {16.5f, 1.5f}, {3.5f, 27.5f}, true); }
void BM_UnreachableGoal(benchmark::State& state) { Search(state, {16.5f, 1.5f}, {30.5f, 16.5f}, false); }
void BM_BlockedGoal(benchmark::State& state) { Search(state, {16.5f, 1.5f}, {8.5f, 9.5f}, false); }

}  // namespace

BENCHMARK(BM_ShortWalk);
BENCHMARK(BM_LongWalk);
BENCHMARK(BM_UnreachableGoal);
BENCHMARK(BM_BlockedGoal);
BENCHMARK_MAIN();
