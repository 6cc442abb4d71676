// Cost of one headless frame of a busy scene: components with a trivial per-frame hook and
// running tweens (endless yoyo moves, so none finishes). Arguments: components, tweens.
// The per_frame counter is the time of one Application::Tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace {

struct Spinner : engine::Component {
    float turns = 0;
    void Update() override { turns += 1; }
};

void BM_Frame(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    engine::AppConfig cfg;
    cfg.dataDir = (std::filesystem::temp_directory_path() / "bistro-bench-frame").string();  // never written
    cfg.seeded = true;
    cfg.seed = 1;
    auto app = std::make_unique<engine::Application>(cfg);
    const int objects = std::max(components, tweens);
    for (int i = 0; i < objects; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create(fmt::format("o{}", i));
        if (i < components) o->AddComponent<Spinner>();
        if (i < tweens) {
            float seconds = 0.5f + 0.001f * static_cast<float>(i);
            engine::LocalMoveTo(o->transform(), {static_cast<float>(i % 17), 5, 0}, seconds)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    app->Tick(1.0f / 60);  // Start hooks and tween start-ups out of the way
    for (auto _ : state) app->Tick(1.0f / 60);
    if (static_cast<int>(app->tweens().ActiveCount()) != tweens) state.SkipWithError("tweens stopped running");
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    app.reset();
}

BENCHMARK(BM_Frame)->Args({1000, 1000})->Args({1000, 0})->Args({0, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
