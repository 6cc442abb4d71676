// The game's figures, printed in one run so that runs can be compared:
//   BM_LevelPlayed     a whole level (days 1 and 5) played headless by the scripted player, from
//                      its first frame to its saved results: fps, realtime_x (how many times
//                      faster than a person plays it at 60 frames a second) and frames a level;
//   BM_StartUp         launch to the title's first frame with the tables and the player's data
//                      loaded, on a fresh data folder (0) and on one holding a played save (1);
//   BM_FullSave        every kind of the player's data written, as at a level's end, and flushed;
//   BM_PathSearch      the searches the roles make on a level's floor (customers between the hall
//                      and the seats, waiters to the seats), a goal on a blocked cell, and walks
//                      from corner to corner of the floor;
//   BM_BusyLevelFrame  one frame of a full restaurant (every seat taken, a line at the door);
//   BM_StoreWrite      one store write with its flush: the floor under every save;
//   BM_Program...      the bistro program as a whole: a headless level (times real time, peak
//                      memory), launch to the title's first painted frame in its window (fresh
//                      and played) and the window's peak memory in a level, on a private Xvfb.
// Data folders live under BISTRO_BENCH_DIR when set (point it at a real disk: a tmpfs makes the
// flushes free), else the system's temporary folder. --quick (the CTest run) plays day 1 only,
// for the level figure and for the played save.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/settings.h"
#include "engine/store/pref_store.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/grid.h"
#include "level/floor/path_finding.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/scene_object_manager.h"
#include "level/waiter/waiter_id.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "player/game_player.h"
#include "shell/config/pass_level_data.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/title/main_center.h"

namespace {

namespace fs = std::filesystem;
using bistro::SceneConstant;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
constexpr double kPersonFps = 60;
constexpr int kTitleFrames = 600;   // ten seconds: the title shows in a few frames
constexpr int kLevelOpenFrames = 1200;

// Days of month 1 the played save holds; --quick makes it one.
int g_playedDays = 3;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A fresh folder, removed with everything in it when the value goes.
class BenchDir {
public:
    explicit BenchDir(const char* what) {
        const char* base = std::getenv("BISTRO_BENCH_DIR");
        std::string tmpl = (base && *base ? fs::path(base) : fs::temp_directory_path()).string() +
                           fmt::format("/bistro-bench-{}-XXXXXX", what);
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    const std::string& path() const { return path_; }
    bool ok() const { return !path_.empty(); }
    // Makes this folder a copy of another one's contents.
    bool CopyFrom(const std::string& from) {
        std::error_code ec;
        fs::copy(from, path_, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        return !ec;
    }

private:
    std::string path_;
};

// The game launched as the bistro program launches it headless: the engine on a data folder with
// the guided tutorials off, the content registered and the title scene loaded.
class Launch {
public:
    explicit Launch(const std::string& dataDir) {
        engine::AppConfig cfg;
        cfg.dataDir = dataDir;
        if (const char* res = std::getenv("BISTRO_RESOURCE_DIR")) cfg.resourceDir = res;
        cfg.seeded = true;
        cfg.seed = 7;
        app_ = std::make_unique<engine::Application>(cfg);
        app_->settings().Set(bistro::GameTutorialManager::Tutorials_Setting, "false");
        RegisterContent();
        app_->scenes().LoadScene(SceneConstant::Scene_Main);
    }

    engine::Application& app() { return *app_; }

    // Runs frames until the title has drawn one with the tables and the player's data loaded;
    // false when it does not within kTitleFrames. `frames` is set to the frames that took.
    bool WaitForTitle(int* frames = nullptr) {
        bool shown = false;
        const int hook = app_->AddPhaseHook(engine::FramePhase::Draw, [this, &shown] {
            if (!shown && TitleReady()) shown = true;
        });
        int ran = 0;
        for (; ran < kTitleFrames && !shown; ++ran) app_->Tick(kFrame);
        app_->RemovePhaseHook(hook);
        if (frames) *frames = ran;
        return shown;
    }

    // Opens the level and enters it as the ready menu does (chosen, then through the loading
    // scene), owning the machines a player who reached it owns; false when the level scene does
    // not open.
    bool EnterLevel(int month, int day) {
        bistro::GameManager* core = bistro::GameManager::instance.get();
        bistro::PlayerPassData* pass = core ? core->GetPlayerPassData() : nullptr;
        if (!pass) return false;
        const std::string refId = fmt::format("pass_{}_{}", month, day);
        if (!pass->IsOpenPassLevel(refId)) pass->AddPassLevelRefId(refId);
        if (month > 1)
            for (const char* device : {"device_1", "device_2", "device_3"}) pass->UnlockDevice(device);
        pass->SetSelectPassData(bistro::LevelType::Basic, month, day);
        core->LoadScene(SceneConstant::Scene_Operation);
        for (int i = 0; i < kLevelOpenFrames && app_->scenes().ActiveSceneIndex() != SceneConstant::Scene_Operation; ++i)
            app_->Tick(kFrame);
        app_->Tick(kFrame);  // the level's first frame: its roles placed
        return bistro::EventCenter::instance && app_->scenes().ActiveSceneIndex() == SceneConstant::Scene_Operation;
    }

private:
    bool TitleReady() const {
        const bistro::GameManager* core = bistro::GameManager::instance.get();
        // The first run's defaults are saved with the version; a later run has read the kinds.
        return app_->scenes().ActiveSceneIndex() == SceneConstant::Scene_Main && bistro::MainCenter::instance &&
               core && core->IsGameDataLoaded() && core->GetPlayerPassData() && !core->IsFirstEnterGame();
    }

    std::unique_ptr<engine::Application> app_;
};

// What went wrong with the scripted player, for an error message.
std::string PlayerTrouble(const bistro_player::GamePlayer& player, const std::string& step) {
    const bistro_player::LevelPlayer::Tally& t = player.level.tally;
    const std::string what = player.problems.empty() ? " did not happen" : ": " + player.problems.last();
    return fmt::format("{}{} (in its last level: {} cooked, {} served, {} binned)", step, what, t.cooked, t.served,
                       t.binned);
}

// ---- The played save ----

// A data folder as the player leaves it after playing the first days of month 1 (made once, by
// the scripted player); empty with `why` set when it cannot be made.
const std::string& PlayedSave(std::string& why) {
    static BenchDir dir("played");
    static std::string failure;
    static bool made = false;
    if (!made) {
        made = true;
        if (!dir.ok()) {
            failure = "no temporary folder";
        } else {
            Launch game(dir.path());
            bistro_player::GamePlayer player(game.app());
            if (!player.PlayDays(1, g_playedDays))
                failure = PlayerTrouble(player, fmt::format("playing days 1 to {}", g_playedDays));
        }  // the engine goes, committing the store as at a normal quit
    }
    why = failure;
    static const std::string none;
    return failure.empty() ? dir.path() : none;
}

// ---- The figures ----

// arg 0: the day of month 1. Setup (launch, the days before, the map and the ready menu) is not
// timed; the time runs from the level's first frame to the frame its results were saved.
void BM_LevelPlayed(benchmark::State& state) {
    const int day = static_cast<int>(state.range(0));
    double frames = 0, seconds = 0, served = 0, problems = 0;
    for (auto _ : state) {
        BenchDir dir("level");
        if (!dir.ok()) {
            state.SkipWithError("no temporary folder");
            break;
        }
        Launch game(dir.path());
        bistro_player::GamePlayer player(game.app());
        bool ready = player.StartFromTitle();
        for (int d = 1; ready && d < day; ++d) ready = player.PlayDay(d);
        ready = ready && player.ConfirmNotices() && player.OpenMap();
        if (!ready) {
            state.SkipWithError(PlayerTrouble(player, fmt::format("reaching the map of day 1-{}", day)).c_str());
            break;
        }
        std::optional<Clock::time_point> start, end;
        long startFrame = 0, endFrame = 0;
        bistro_player::Finger& finger = player.finger;
        const int watch = finger.Watch([&] {
            if (!start && game.app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Operation) {
                start = Clock::now();  // the next frame is the level's first
                startFrame = finger.frames();
            }
            if (start && !end && bistro_player::LevelPlayer::LevelSaved()) {
                end = Clock::now();
                endFrame = finger.frames();
            }
        });
        const bool played = player.StartDay(day) && player.PlayLevel();
        finger.Unwatch(watch);
        if (!played || !start || !end) {
            state.SkipWithError(PlayerTrouble(player, fmt::format("playing day 1-{} to its saved results", day)).c_str());
            break;
        }
        state.SetIterationTime(Seconds(*end - *start));
        seconds += Seconds(*end - *start);
        frames += static_cast<double>(endFrame - startFrame);
        served += player.level.tally.served;
        problems += static_cast<double>(player.problems.list().size());
    }
    const double fps = seconds > 0 ? frames / seconds : 0;
    state.counters["fps"] = fps;
    state.counters["realtime_x"] = fps / kPersonFps;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["served"] = benchmark::Counter(served, benchmark::Counter::kAvgIterations);
    state.counters["problems"] = benchmark::Counter(problems, benchmark::Counter::kAvgIterations);
}

// arg 0: 0 a fresh data folder (a first start), 1 a copy of the played save.
void BM_StartUp(benchmark::State& state) {
    const bool played = state.range(0) == 1;
    std::string save, why;
    if (played && (save = PlayedSave(why)).empty()) {
        state.SkipWithError(("no played save: " + why).c_str());
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<BenchDir>("start");
        const bool ok = dir->ok() && (!played || dir->CopyFrom(save));
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the data folder cannot be made");
            break;
        }
        auto game = std::make_unique<Launch>(dir->path());
        const bool shown = game->WaitForTitle(&frames);
        state.PauseTiming();
        game.reset();  // quitting is not part of the start
        dir.reset();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the title never showed with the player's data loaded");
            break;
        }
    }
    state.counters["frames"] = frames;  // the frame that showed it is the last
}

// On the played save, at the title with everything loaded: one iteration is the save the game
// makes when a level's results are in.
void BM_FullSave(benchmark::State& state) {
    std::string why;
    const std::string& save = PlayedSave(why);
    BenchDir dir("save");
    if (save.empty() || !dir.ok() || !dir.CopyFrom(save)) {
        state.SkipWithError(("no played save: " + why).c_str());
        return;
    }
    Launch game(dir.path());
    bistro::GameManager* core = bistro::GameManager::instance.get();
    if (!game.WaitForTitle() || !core) {
        state.SkipWithError("the title never showed with the player's data loaded");
        return;
    }
    engine::PrefStore& store = game.app().prefs();
    for (auto _ : state) {
        core->SaveAllPlayerData();
        if (store.hasUnflushedWrites()) {
            state.SkipWithError("the save was not committed");
            break;
        }
    }
    double bytes = 0, keys = 0;
    for (const auto& [kind, data] : core->GetAllPlayerDataDict())
        for (const std::string& key : data->GetStoredKeys()) {
            bytes += static_cast<double>(store.GetString(key).size());
            ++keys;
        }
    state.counters["kinds"] = static_cast<double>(core->GetAllPlayerDataDict().size());
    state.counters["keys"] = keys;
    state.counters["bytes"] = bytes;
}

// One search with its shortening, as a walker plans it (PathFinding::CalculatPath from `from`).
struct Search {
    engine::Vec2 from, to;
};

std::size_t Plan(const bistro::PathFinding& walker, const Search& s) {
    return bistro::PathFinding::ReducePathPoints(walker.GetFullPath(s.from.x, s.from.y, s.to.x, s.to.y)).size();
}

// The walks of a level's roles: customers from the hall to every seat and back, waiters from where
// they stand to every seat's service point, the targets offset as the roles offset them.
std::vector<Search> RoleWalks(const bistro::EventCenter& hub, engine::Application& app) {
    std::vector<Search> walks;
    const bistro::SceneObjectManager* scene = hub.sceneObjectManager.get();
    const bistro::SeatManager* seats = hub.seatManager.get();
    if (!scene || !seats || static_cast<int>(scene->wayPoints.size()) <= bistro::SceneObjectManager::Hall_Point)
        return walks;
    const engine::SceneObject* hallPoint = scene->wayPoints[bistro::SceneObjectManager::Hall_Point].get();
    if (!hallPoint) return walks;
    const engine::Vec3 h = hallPoint->transform().position();
    const engine::Vec2 hall{h.x, h.y};
    std::vector<engine::Vec2> waiters;
    for (bistro::WaiterID* waiter : app.FindAll<bistro::WaiterID>()) {
        const engine::Vec3 p = waiter->transform().position();
        waiters.emplace_back(p.x, p.y);
    }
    for (const auto& [id, ref] : seats->allSeatDict) {
        const bistro::Seat* seat = ref.get();
        if (!seat) continue;
        const engine::Vec3 p = seat->transform().position();
        const engine::Vec2 place{p.x + 1, p.y + 1};
        walks.push_back({hall, place});
        walks.push_back({place, hall});
        if (const engine::SceneObject* point = seat->GetSeverPointObj()) {
            const engine::Vec3 s = point->transform().position();
            for (engine::Vec2 w : waiters) walks.push_back({w, {s.x + 1, s.y + 1}});
        }
    }
    return walks;
}

// A blocked cell of the floor with a free cell beside it: a search for it opens every cell the
// start reaches before it gives up.
std::optional<engine::Vec2> BlockedCell(const bistro::Grid& grid) {
    for (int y = bistro::Grid::UnBlock_Min; y <= bistro::Grid::UnBlock_Max; ++y)
        for (int x = bistro::Grid::UnBlock_Min; x <= bistro::Grid::UnBlock_Max; ++x)
            if (grid.IsBlocked(x, y) && !grid.IsBlocked(x, y - 1))
                return engine::Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    return std::nullopt;
}

// The free cell of the floor nearest one of its corners (nearest by steps along the grid).
std::optional<engine::Vec2> FreeCellNear(const bistro::Grid& grid, int cornerX, int cornerY) {
    const int span = bistro::Grid::UnBlock_Max - bistro::Grid::UnBlock_Min;
    const int dx = cornerX == bistro::Grid::UnBlock_Min ? 1 : -1;
    const int dy = cornerY == bistro::Grid::UnBlock_Min ? 1 : -1;
    for (int steps = 0; steps <= 2 * span; ++steps)
        for (int i = std::max(0, steps - span); i <= std::min(steps, span); ++i) {
            const int x = cornerX + dx * i, y = cornerY + dy * (steps - i);
            if (!grid.IsBlocked(x, y)) return engine::Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        }
    return std::nullopt;
}

// The longest walks of the floor: from the free cell nearest each corner to the one nearest the
// opposite corner, both diagonals, both ways.
std::vector<Search> CornerWalks(const bistro::Grid& grid) {
    constexpr int lo = bistro::Grid::UnBlock_Min, hi = bistro::Grid::UnBlock_Max;
    const std::optional<engine::Vec2> a = FreeCellNear(grid, lo, lo), b = FreeCellNear(grid, hi, hi);
    const std::optional<engine::Vec2> c = FreeCellNear(grid, lo, hi), d = FreeCellNear(grid, hi, lo);
    std::vector<Search> walks;
    if (a && b) walks.insert(walks.end(), {{*a, *b}, {*b, *a}});
    if (c && d) walks.insert(walks.end(), {{*c, *d}, {*d, *c}});
    return walks;
}

// args: month, day of the level whose floor is searched; the walk: 0 the roles' walks (one
// iteration is the whole set), 1 from the hall to a blocked cell, 2 corner to corner.
void BM_PathSearch(benchmark::State& state) {
    const int month = static_cast<int>(state.range(0));
    const int day = static_cast<int>(state.range(1));
    const bool blocked = state.range(2) == 1;
    const bool corners = state.range(2) == 2;
    BenchDir dir("path");
    if (!dir.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Launch game(dir.path());
    if (!game.WaitForTitle() || !game.EnterLevel(month, day)) {
        state.SkipWithError("the level scene did not open");
        return;
    }
    const bistro::EventCenter* hub = bistro::EventCenter::instance.get();
    const std::vector<bistro::PathFinding*> walkers = game.app().FindAll<bistro::PathFinding>(true);
    const bistro::Grid* grid = bistro::Grid::instance.get();
    std::vector<Search> searches = RoleWalks(*hub, game.app());
    if (walkers.empty() || !grid || searches.empty()) {
        state.SkipWithError("the level has no floor, walkers or seats");
        return;
    }
    if (blocked) {
        const std::optional<engine::Vec2> cell = BlockedCell(*grid);
        if (!cell) {
            state.SkipWithError("the floor has no blocked cell");
            return;
        }
        searches = {{searches.front().from, *cell}};
    } else if (corners) {
        searches = CornerWalks(*grid);
        if (searches.empty()) {
            state.SkipWithError("the floor has no free cells near its corners");
            return;
        }
    }
    const bistro::PathFinding& walker = *walkers.front();
    std::size_t found = 0, points = 0;
    for (const Search& s : searches)
        if (const std::size_t n = Plan(walker, s)) {
            ++found;
            points += n;
        }
    if (found != (blocked ? 0 : searches.size())) {
        state.SkipWithError(fmt::format("{} of {} searches found a path", found, searches.size()).c_str());
        return;
    }
    for (auto _ : state)
        for (const Search& s : searches) benchmark::DoNotOptimize(Plan(walker, s));
    const double total = static_cast<double>(state.iterations() * searches.size());
    state.counters["searches"] = static_cast<double>(searches.size());
    state.counters["points"] = found ? static_cast<double>(points) / static_cast<double>(found) : 0;
    state.counters["per_search"] =
        benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["searches_per_s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
}

int Seated(const bistro::GameDiningFlowManager& flow) {
    int seated = 0;
    for (const auto& ref : flow.customerInSceneList)
        if (bistro::CustomerID* c = ref.get())
            if (c->GetMySeatId() >= 0 && c->GetMyState() >= bistro::CustomerConstant::State_Make_Order) ++seated;
    return seated;
}

// Day 15 of month 2 (ten seats, thirty guests): its guests let in until every seat is taken and a
// line waits at the door, waiters taking orders and patience running; then frames are timed while
// nobody is served. Ten seconds of play (600 frames).
void BM_BusyLevelFrame(benchmark::State& state) {
    BenchDir dir("busy");
    if (!dir.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    Launch game(dir.path());
    if (!game.WaitForTitle() || !game.EnterLevel(2, 15)) {
        state.SkipWithError("the level scene did not open");
        return;
    }
    bistro::EventCenter* hub = bistro::EventCenter::instance.get();
    bistro::GameDiningFlowManager* flow = hub ? hub->gameDiningFlowManager.get() : nullptr;
    if (!flow) {
        state.SkipWithError("the level has no dining flow");
        return;
    }
    // Until the tables are full and someone waits in line (at most two minutes of play).
    for (int i = 0; i < 120 * 60 && !(Seated(*flow) >= 6 && !flow->waitingList.empty()); ++i)
        game.app().Tick(kFrame);
    state.counters["seated"] = Seated(*flow);
    state.counters["in_line"] = static_cast<double>(flow->waitingList.size());
    for (auto _ : state) game.app().Tick(kFrame);
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StoreWrite(benchmark::State& state) {
    BenchDir dir("store");
    if (!dir.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::PrefStore store(dir.path() + "/prefs.sqlite");
    int i = 0;
    for (auto _ : state) {
        store.SetInt("SAVE_KEY_ENERGY_NUM", ++i);
        if (!store.Flush()) {
            state.SkipWithError("the flush failed");
            break;
        }
    }
}

// ---- The bistro program as a whole ----
#ifdef BISTRO_PROGRAM

extern "C" char** environ;

// One run of the program: its wall time from launch to exit and its peak resident size.
struct ProgramRun {
    bool ok = false;
    std::string why;
    double seconds = 0;
    double peakMb = 0;
};

ProgramRun RunProgram(const std::vector<std::string>& flags, const std::string& display) {
    ProgramRun run;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0) env.emplace_back(*e);
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    std::vector<char*> envp, argv;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = BISTRO_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> args = flags;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        run.why = fmt::format("cannot start {}: {}", program, std::strerror(spawned));
        return run;
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) {
        run.why = "lost the program";
        return run;
    }
    run.seconds = Seconds(Clock::now() - start);
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // the child's own peak, in KB
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.why = fmt::format("the program failed (status {})", status);
        return run;
    }
    run.ok = true;
    return run;
}

// A display for the window figures: a private Xvfb started for this run (so that the figures do not
// depend on what a desktop shows) and stopped at its end. Empty, with the reason, when there is none.
class PrivateDisplay {
public:
    static const PrivateDisplay& Get() {
        static PrivateDisplay display;
        return display;
    }
    const std::string& name() const { return name_; }
    const std::string& why() const { return why_; }
    ~PrivateDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    PrivateDisplay() {
        for (int n = 260; n < 300 && name_.empty(); ++n) {
            struct stat st {};
            if (stat(fmt::format("/tmp/.X11-unix/X{}", n).c_str(), &st) == 0 ||
                stat(fmt::format("/tmp/.X{}-lock", n).c_str(), &st) == 0)
                continue;
            const std::string display = fmt::format(":{}", n);
            std::vector<std::string> args{"Xvfb", display, "-screen", "0", "540x960x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t files;
            posix_spawn_file_actions_init(&files);
            posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
            const int spawned = posix_spawnp(&pid_, "Xvfb", &files, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&files);
            if (spawned != 0) {
                why_ = "Xvfb cannot be started (scripts/deps.sh installs it)";
                pid_ = 0;
                return;
            }
            // Ready once its socket is there (a few hundred milliseconds).
            for (int i = 0; i < 100; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (stat(fmt::format("/tmp/.X11-unix/X{}", n).c_str(), &st) == 0) {
                    name_ = display;
                    return;
                }
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
            }
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
        if (name_.empty()) why_ = "no Xvfb display could be opened";
    }
    std::string name_, why_;
    pid_t pid_ = 0;
};

int g_programLevelFrames = 6000;
int g_windowLevelFrames = 180;

// The program headless, as a script runs it: `bistro --headless --level 1-5 --no-tutorial --frames N`
// on a fresh data folder, from launch to exit. realtime_x is N frames of 1/60 s over that time;
// peak_mb the program's peak resident size.
void BM_ProgramHeadlessLevel(benchmark::State& state) {
    double seconds = 0, peak = 0;
    for (auto _ : state) {
        BenchDir dir("program");
        const ProgramRun run = RunProgram({"--headless", "--level", "1-5", "--no-tutorial", "--seed", "7", "--frames",
                                           std::to_string(g_programLevelFrames), "--data-dir", dir.path() + "/data"},
                                          "");
        if (!run.ok) {
            state.SkipWithError(run.why.c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        seconds += run.seconds;
        peak = std::max(peak, run.peakMb);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = g_programLevelFrames;
    state.counters["realtime_x"] = seconds > 0 ? runs * g_programLevelFrames / kPersonFps / seconds : 0;
    state.counters["peak_mb"] = peak;
}

// arg 0: 0 a fresh data folder, 1 a copy of the played save. The program in its window (on a
// private Xvfb display) from launch to the exit after its first frame: the title's first painted
// frame, with quitting on top.
void BM_ProgramLaunch(benchmark::State& state) {
    const bool played = state.range(0) == 1;
    const PrivateDisplay& display = PrivateDisplay::Get();
    if (display.name().empty()) {
        state.SkipWithError(display.why().c_str());
        return;
    }
    std::string save, why;
    if (played && (save = PlayedSave(why)).empty()) {
        state.SkipWithError(("no played save: " + why).c_str());
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        BenchDir dir("launch");
        if (!dir.ok() || (played && !dir.CopyFrom(save))) {
            state.SkipWithError("the data folder cannot be made");
            return;
        }
        const ProgramRun run = RunProgram({"--frames", "1", "--data-dir", dir.path()}, display.name());
        if (!run.ok) {
            state.SkipWithError(run.why.c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMb);
    }
    state.counters["peak_mb"] = peak;
}

// The program in its window playing level 1-5 for three seconds (180 frames; the window keeps
// real time): its peak resident size, and its frames over the run's whole time (start and quit
// included), which stays under 60 when painting falls behind.
void BM_ProgramWindowLevel(benchmark::State& state) {
    const PrivateDisplay& display = PrivateDisplay::Get();
    if (display.name().empty()) {
        state.SkipWithError(display.why().c_str());
        return;
    }
    double peak = 0, seconds = 0;
    for (auto _ : state) {
        BenchDir dir("window");
        const ProgramRun run = RunProgram(
            {"--level", "1-5", "--no-tutorial", "--frames", std::to_string(g_windowLevelFrames), "--data-dir",
             dir.path() + "/data"},
            display.name());
        if (!run.ok) {
            state.SkipWithError(run.why.c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        seconds += run.seconds;
        peak = std::max(peak, run.peakMb);
    }
    state.counters["peak_mb"] = peak;
    state.counters["fps"] = seconds > 0 ? static_cast<double>(state.iterations()) * g_windowLevelFrames / seconds : 0;
}

#endif  // BISTRO_PROGRAM

// The figures in the order they print; --quick plays day 1 only.
void RegisterFigures(bool quick) {
    using benchmark::RegisterBenchmark;
    auto* level = RegisterBenchmark("BM_LevelPlayed", BM_LevelPlayed);
    level->ArgName("day")->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    if (!quick) level->Arg(5);
    RegisterBenchmark("BM_StartUp", BM_StartUp)
        ->ArgName("played")
        ->Arg(0)
        ->Arg(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_FullSave", BM_FullSave)->UseRealTime()->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_PathSearch", BM_PathSearch)
        ->ArgNames({"month", "day", "walk"})
        ->Args({1, 1, 0})
        ->Args({1, 1, 2})
        ->Args({2, 15, 0})
        ->Args({2, 15, 1})
        ->Args({2, 15, 2})
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_BusyLevelFrame", BM_BusyLevelFrame)
        ->Iterations(600)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_StoreWrite", BM_StoreWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);
#ifdef BISTRO_PROGRAM
    if (quick) {
        g_programLevelFrames = 1200;
        g_windowLevelFrames = 60;
    }
    RegisterBenchmark("BM_ProgramHeadlessLevel", BM_ProgramHeadlessLevel)
        ->UseManualTime()
        ->Iterations(quick ? 1 : 3)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_ProgramLaunch", BM_ProgramLaunch)
        ->ArgName("played")
        ->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Iterations(quick ? 1 : 10)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_ProgramWindowLevel", BM_ProgramWindowLevel)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
#endif
}

// The console report, noting every figure that could not be measured: the run then fails, so that
// CI sees a figure that no longer runs.
class CheckedReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that CI logs stay plain.
    CheckedReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) failed_.push_back(run.benchmark_name() + ": " + run.error_message);
        ConsoleReporter::ReportRuns(runs);
    }
    const std::vector<std::string>& failed() const { return failed_; }

private:
    std::vector<std::string> failed_;
};

}  // namespace

int main(int argc, char** argv) {
    // Our own flag first; the rest are the library's.
    std::vector<char*> args;
    bool quick = false;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--quick") == 0) quick = true;
        else args.push_back(argv[i]);
    }
    if (quick) g_playedDays = 1;
    RegisterFigures(quick);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    engine::Log::SetEcho(engine::LogLevel::Error);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
    CheckedReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& f : reporter.failed()) std::fprintf(stderr, "bench_game: not measured: %s\n", f.c_str());
    return reporter.failed().empty() ? 0 : 1;
}
