// Cost of saving: one write with its flush, and a full save (100 writes, one flush). The store
// lives under BISTRO_BENCH_DIR when set (point it at a real disk: a tmpfs makes fsync free),
// else the system's temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"

namespace {
namespace fs = std::filesystem;

class BenchDir {
public:
    BenchDir() {
        const char* base = std::getenv("BISTRO_BENCH_DIR");
        std::string tmpl =
            (base && *base ? fs::path(base) : fs::temp_directory_path()).string() + "/bistro-bench-XXXXXX";
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    std::string File() const { return path_ + "/prefs.sqlite"; }
    bool ok() const { return !path_.empty(); }

private:
    std::string path_;
};

void BM_WriteAndFlush(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::PrefStore store(dir.File());
    int i = 0;
    for (auto _ : state) {
        store.SetInt("SAVE_KEY_ENERGY_NUM", ++i);
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_WriteAndFlush);

void BM_HundredWritesOneFlush(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::PrefStore store(dir.File());
    // Player-data sized texts, like the JSON of the save kinds.
    const std::string json(400, 'j');
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int k = 0; k < 100; ++k) {
            if (k % 2) store.SetInt(fmt::format("Player_Prefs_Key_{}", k), round);
            else store.SetString(fmt::format("Player_Prefs_Key_{}", k), json);
        }
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HundredWritesOneFlush);

}  // namespace

BENCHMARK_MAIN();
