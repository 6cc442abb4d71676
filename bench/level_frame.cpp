// Cost of one frame of a level with a full restaurant: a month-2 level entered through the title
// and loading scenes on a fresh data folder, its guests let in until every seat is taken and a
// line waits at the door, waiters taking orders and patience running; then frames are timed while
// nobody is served. The per_frame counter is the time of one Application::Tick.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/hub/event_center.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"

namespace {

constexpr float kFrame = 1.0f / 60;

int Seated(const bistro::GameDiningFlowManager& flow) {
    int seated = 0;
    for (const auto& ref : flow.customerInSceneList)
        if (bistro::CustomerID* c = ref.get())
            if (c->GetMySeatId() >= 0 && c->GetMyState() >= bistro::CustomerConstant::State_Make_Order) ++seated;
    return seated;
}

void BM_LevelFrame(benchmark::State& state) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "bistro-bench-level").string();
    std::filesystem::remove_all(dataDir);
    engine::AppConfig cfg;
    cfg.dataDir = dataDir;
    cfg.seeded = true;
    cfg.seed = 7;
    engine::Log::SetEcho(engine::LogLevel::Error);
    auto app = std::make_unique<engine::Application>(cfg);
    RegisterContent();
    app->scenes().LoadScene(bistro::SceneConstant::Scene_Main);
    for (int i = 0; i < 600 && !(bistro::GameManager::instance && bistro::GameManager::instance->GetPlayerPassData()); ++i)
        app->Tick(kFrame);
    bistro::GameManager* core = bistro::GameManager::instance.get();
    if (!core || !core->GetPlayerPassData()) {
        state.SkipWithError("the title scene loaded no player data");
        return;
    }
    bistro::PlayerPassData& pass = *core->GetPlayerPassData();
    const int day = static_cast<int>(state.range(0));
    const std::string refId = "pass_2_" + std::to_string(day);
    if (!pass.IsOpenPassLevel(refId)) pass.AddPassLevelRefId(refId);
    // The day's machines, as a player who reached it owns them.
    for (const char* device : {"device_1", "device_2", "device_3"}) pass.UnlockDevice(device);
    pass.SetSelectPassData(bistro::LevelType::Basic, 2, day);
    core->LoadScene(bistro::SceneConstant::Scene_Operation);
    for (int i = 0; i < 1200 && app->scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Operation; ++i)
        app->Tick(kFrame);
    bistro::EventCenter* hub = bistro::EventCenter::instance.get();
    bistro::GameDiningFlowManager* flow = hub ? hub->gameDiningFlowManager.get() : nullptr;
    if (!flow) {
        state.SkipWithError("the level scene did not open");
        return;
    }
    // Until the tables are full and someone waits in line (at most two minutes of play).
    for (int i = 0; i < 120 * 60; ++i) {
        app->Tick(kFrame);
        if (Seated(*flow) >= 6 && !flow->waitingList.empty()) break;
    }
    state.counters["seated"] = Seated(*flow);
    state.counters["in_line"] = static_cast<double>(flow->waitingList.size());
    for (auto _ : state) app->Tick(kFrame);
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    app.reset();
    std::filesystem::remove_all(dataDir);
}

// Ten seconds of play (600 frames) on day 15 of month 2: ten seats, thirty guests.
BENCHMARK(BM_LevelFrame)->Arg(15)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
