// tool_soak: random play. Each level is one seed: a fresh save, a random day of the catalogue,
// played by the scripted player with random taps and drags mixed in, for a bounded number of
// frames. After each level it checks that the level ended (nothing hung), that no error or
// "abnormal state" line was logged, that the purse grew by exactly the gold the level paid, that
// every seat is free and every guest has left, and that the store reads back whole. After every
// frame it checks the seats: food shows only on the seat of the guest eating it, and a guest on
// its way to a seat, ordering or waiting owns that seat.
//
//   tool_soak [--levels N] [--first-seed S] [--jobs J] [--frames F] [--random-share P] [--quiet]
//
// Each level runs in a process of its own (J at a time); one line per failed level, then a summary.
// Exits with 1 when a level failed.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/store/pref_store.h"
#include "level/customer/customer_constant.h"
#include "level/customer/customer_id.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/floor/seat.h"
#include "level/floor/floor_links.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"
#include "level/wallet/game_wallet_manager.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "player/game_player.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"

namespace {

namespace fs = std::filesystem;
using bistro_player::GamePlayer;
using bistro_player::LevelPlayer;

struct Options {
    int levels = 24;
    uint64_t firstSeed = 1;
    int jobs = 4;
    long frames = 60L * 60 * 10;  // ten minutes of game time at most
    double randomShare = 0.05;    // the share of frames that start a random tap or drag
    bool quiet = false;
};

struct Outcome {
    bool passed = false;
    std::string level;
    long frames = 0;
    std::string problem;
};

// What must hold between any two frames of a level: a seat shows food only while the guest who owns
// it eats it there, and every guest from the door to its meal owns the seat it heads for (a seat
// released under it would be given to the next guest, who would find the old food on it). Empty
// when it holds.
std::string CheckSeats() {
    using bistro::CustomerConstant;
    bistro::EventCenter* hub = LevelPlayer::Level();
    if (!hub || !hub->seatManager || !hub->gameDiningFlowManager) return {};
    const bistro::GameDiningFlowManager& flow = *hub->gameDiningFlowManager;
    for (const auto& [id, ref] : hub->seatManager->allSeatDict) {
        const bistro::Seat* seat = ref.get();
        if (!seat || !seat->IsHasFood()) continue;
        const bistro::CustomerID* owner = seat->GetCustomer();
        if (!owner || !owner->IsState(CustomerConstant::State_Eat_Food) || owner->mySeat != id)
            return fmt::format("seat {} shows food (food \"{}\", big glass \"{}\", small glass \"{}\") but its owner {} is {}",
                               id, bistro::FloorLinks::CurrentSkin(seat->GetFoodObj()),
                               bistro::FloorLinks::CurrentSkin(seat->GetBigGlassObj()),
                               bistro::FloorLinks::CurrentSkin(seat->GetSmallGlassObj()),
                               seat->customerId.empty() ? std::string("(none)") : seat->customerId,
                               owner ? fmt::format("in state {} on seat {}", owner->myState, owner->mySeat)
                                     : std::string("not in the scene"));
    }
    for (const engine::Ref<bistro::CustomerID>& ref : flow.customerInSceneList) {
        const bistro::CustomerID* c = ref.get();
        if (!c || c->mySeat < 0 || c->myState < CustomerConstant::State_Enter_Map ||
            c->myState > CustomerConstant::State_Wait_Food)
            continue;
        const bistro::Seat* seat = hub->seatManager->GetSeat(c->mySeat);
        if (!seat || seat->customerId != c->id)
            return fmt::format("guest {} in state {} heads for seat {}, which is {}", c->id, c->myState, c->mySeat,
                               !seat ? std::string("missing")
                               : seat->customerId.empty() ? std::string("free")
                                                          : "owned by " + seat->customerId);
    }
    return {};
}

// What one level must leave behind; empty when it holds.
std::string CheckStoreReadsBack(engine::Application& app);

std::string CheckLevelEnd(engine::Application& app, int purseBefore) {
    bistro::EventCenter* hub = bistro::EventCenter::instance.get();
    bistro::GameManager* core = bistro::GameManager::instance.get();
    if (!hub || !core || !core->GetPlayerMoneyData()) return "the level or the player data is gone at its end";
    const int levelGold = hub->topbarController ? hub->topbarController->GetGoldCount() : -1;
    const int walletGold = hub->gameWalletManager ? hub->gameWalletManager->GetGlodCount() : -1;
    const int purse = core->GetPlayerMoneyData()->GetGoldCount();
    if (levelGold != walletGold)
        return fmt::format("the top bar shows {} gold but the coins that arrived make {}", levelGold, walletGold);
    if (purse != purseBefore + levelGold)
        return fmt::format("the purse holds {} gold; {} before and {} paid in the level make {}", purse, purseBefore,
                           levelGold, purseBefore + levelGold);
    if (hub->seatManager) {
        const std::vector<std::string> owners = hub->seatManager->GetAllSeatCustomer();
        if (!owners.empty()) return fmt::format("{} seats are still taken at the end (first by {})", owners.size(), owners[0]);
    }
    if (hub->gameDiningFlowManager && !hub->gameDiningFlowManager->IsCustomerListEmpty())
        return "a guest who came has not left at the end";

    return CheckStoreReadsBack(app);
}

// The store as another process would find it now: whole, holding what the game wrote.
std::string CheckStoreReadsBack(engine::Application& app) {
    bistro::GameManager* core = bistro::GameManager::instance.get();
    if (!core) return "the application core is gone";
    engine::PrefStore& store = app.prefs();
    if (!store.Flush()) return "the level's save could not be committed: " + store.lastFlushError();
    engine::PrefStore again(store.path());
    if (again.damage()) return "the store does not read back: " + again.damage()->reason;
    for (const auto& [kind, data] : core->GetAllPlayerDataDict())
        for (const std::string& key : data->GetStoredKeys())
            if (again.GetString(key, "<absent>") != store.GetString(key, "<absent>"))
                return fmt::format("\"{}\" reads back otherwise than it was written", key);
    return {};
}

Outcome PlayOneLevel(uint64_t seed, const Options& options) {
    Outcome outcome;
    const fs::path data = fs::temp_directory_path() / fmt::format("bistro-soak-{}-{}", getpid(), seed);
    fs::remove_all(data);
    struct Cleanup {
        fs::path path;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } cleanup{data};

    engine::Log::SetEcho(engine::LogLevel::Warning, false);
    engine::Log::SetEcho(engine::LogLevel::Error, false);
    engine::Log::SetCapacity(4'000'000);
    engine::AppConfig config;
    config.dataDir = data.string();
    config.seeded = true;
    config.seed = seed;
    engine::Application app(config);
    app.settings().Set(bistro::GameTutorialManager::Tutorials_Setting, "false");
    RegisterContent();
    app.scenes().LoadScene(bistro::SceneConstant::Scene_Main);

    GamePlayer player(app);
    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + 1);
    auto fail = [&](std::string what) {
        outcome.problem = std::move(what);
        outcome.frames = player.finger.frames();
        return outcome;
    };

    // The title loads the player's data on its first frames.
    bistro::GameManager* core = nullptr;
    for (int i = 0; i < 600 && !(core && core->GetPlayerPassData()); ++i) {
        player.finger.Step();
        core = bistro::GameManager::instance.get();
    }
    if (!core || !core->GetPlayerPassData()) return fail("the player's data did not load at the title");

    std::vector<bistro::PassLevelDataPtr> levels;
    for (const auto& [refId, level] : bistro::GenerationDataManager::GetAllPassLevelData()) levels.push_back(level);
    if (levels.empty()) return fail("the catalogue has no level");
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a->refId < b->refId; });
    const bistro::PassLevelDataPtr level = levels[rng() % levels.size()];
    outcome.level = level->refId;

    // The save of a player who has come this far: the level open, its dishes and its machines.
    bistro::PlayerPassData* pass = core->GetPlayerPassData();
    pass->SetSelectPassData(static_cast<bistro::LevelType>(level->levelType), level->month, level->level);
    if (!pass->IsOpenPassLevel(level->refId)) pass->AddPassLevelRefId(level->refId);
    if (bistro::PlayerChefData* chefs = core->GetPlayerChefData())
        for (const bistro::ChefCookCell& cell : level->allChefCookCell)
            if (!chefs->GetFoodMenuInfo(cell.foodId)) chefs->unLockOrUpgradeFoodMenu(fmt::format("foodMenu_{}", cell.foodId));
    if (level->ruleData)
        for (const bistro::CommonGenerationDataPtr& wave : level->ruleData->commonEventList)
            for (const bistro::CustomerGroupData& guest : wave->customerGroup)
                for (int position : guest.orderFoodPosition)
                    if (position > 10) pass->UnlockDevice(fmt::format("device_{}", position - 10));
    core->SaveAllPlayerData();
    const int purseBefore = core->GetPlayerMoneyData()->GetGoldCount();
    core->LoadScene(bistro::SceneConstant::Scene_Operation);

    // Random touches stay below the top bar and the test build's debug buttons (the pause button,
    // a finished level, the hub's unlock-all that quits): the level is to be played to its end.
    const engine::Vec2 screen = app.backend().ScreenSize();
    // (Screen positions have their origin at the lower left.)
    std::uniform_real_distribution<float> x(0, screen.x), y(0, screen.y * 0.75f);
    std::uniform_real_distribution<double> share(0, 1);
    std::string seatFault;
    player.finger.Watch([&] {
        if (!seatFault.empty()) return;
        if (std::string problem = CheckSeats(); !problem.empty())
            seatFault = fmt::format("frame {}: {}", player.finger.frames(), problem);
    });
    // A challenge lost ends the level too: with a failure panel, no gold and nothing saved.
    auto lost = [] {
        bistro::EventCenter* hub = LevelPlayer::Level();
        return hub && hub->gameChallengeAimManager && hub->gameChallengeAimManager->IsFailure;
    };
    while (!LevelPlayer::LevelSaved() && !lost()) {
        if (player.finger.frames() > options.frames) {
            std::string where;
            if (bistro::EventCenter* hub = LevelPlayer::Level(); hub && hub->gameDiningFlowManager) {
                const bistro::GameDiningFlowManager& flow = *hub->gameDiningFlowManager;
                where = fmt::format("; {} guests in the scene, {} dining, {} waiting in line, {} orders waiting",
                                    flow.customerInSceneList.size(), flow.customerInDiningList.size(),
                                    flow.waitingList.size(), flow.orderList.size());
                for (const engine::Ref<bistro::CustomerID>& c : flow.customerInSceneList)
                    if (c) where += fmt::format(" [state {}]", c->myState);
            }
            return fail(fmt::format("the level did not end within {} frames (time scale {}){}; {}", options.frames,
                                    app.clock().timeScale, where, player.Describe()));
        }
        if (!seatFault.empty()) return fail(seatFault);
        if (app.quitRequested()) return fail("the game quit");
        if (!LevelPlayer::Level() && !LevelPlayer::LevelComingBack(app)) return fail("the level was left");
        if (share(rng) < options.randomShare) {
            if (rng() % 3 == 0)
                player.finger.Drag({x(rng), y(rng)}, {x(rng), y(rng)}, 2 + static_cast<int>(rng() % 8));
            else
                player.finger.Tap({x(rng), y(rng)});
        } else if (!LevelPlayer::Level() || !player.level.Act()) {
            player.finger.Step();
        }
    }
    outcome.frames = player.finger.frames();
    if (!seatFault.empty()) return fail(seatFault);
    for (const engine::LogEntry& entry : engine::Log::Entries()) {
        if (entry.level == engine::LogLevel::Error || entry.text.find("狀態異常") != std::string::npos)
            return fail(fmt::format("frame {} logged: {}", entry.frame, entry.text));
    }
    if (lost()) {
        outcome.level += " lost";
        if (core->GetPlayerMoneyData()->GetGoldCount() != purseBefore) return fail("a lost challenge paid gold");
        if (std::string problem = CheckStoreReadsBack(app); !problem.empty()) return fail(problem);
    } else if (std::string problem = CheckLevelEnd(app, purseBefore); !problem.empty()) {
        return fail(problem);
    }
    outcome.passed = true;
    return outcome;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        auto value = [&](auto& out) {
            if (i + 1 >= argc) return false;
            out = static_cast<std::remove_reference_t<decltype(out)>>(std::strtod(argv[++i], nullptr));
            return true;
        };
        bool ok = true;
        if (flag == "--levels") ok = value(o.levels);
        else if (flag == "--first-seed") ok = value(o.firstSeed);
        else if (flag == "--jobs") ok = value(o.jobs);
        else if (flag == "--frames") ok = value(o.frames);
        else if (flag == "--random-share") ok = value(o.randomShare);
        else if (flag == "--quiet") o.quiet = true;
        else ok = false;
        if (!ok) return false;
    }
    return o.levels > 0 && o.jobs > 0 && o.frames > 0;
}

// A child's outcome travels to the parent as one line: passed, frames, level, problem.
std::string Encode(const Outcome& o) {
    std::string problem = o.problem;
    std::replace(problem.begin(), problem.end(), '\n', ' ');
    return fmt::format("{}\t{}\t{}\t{}\n", o.passed ? 1 : 0, o.frames, o.level, problem);
}

Outcome Decode(const std::string& line) {
    Outcome o;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos) return o;
        parts.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    o.passed = parts[0] == "1";
    o.frames = std::atol(parts[1].c_str());
    o.level = parts[2];
    o.problem = line.substr(start);
    while (!o.problem.empty() && o.problem.back() == '\n') o.problem.pop_back();
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--levels N] [--first-seed S] [--jobs J] [--frames F] [--random-share P] [--quiet]\n",
                     argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    struct Running {
        uint64_t seed;
        int fd;
    };
    std::map<pid_t, Running> running;
    std::map<uint64_t, Outcome> outcomes;
    uint64_t next = options.firstSeed;
    const uint64_t end = options.firstSeed + static_cast<uint64_t>(options.levels);
    std::fflush(stdout);
    while (next < end || !running.empty()) {
        while (next < end && static_cast<int>(running.size()) < options.jobs) {
            int fds[2];
            if (pipe(fds) != 0) return 3;
            const pid_t pid = fork();
            if (pid < 0) return 3;
            if (pid == 0) {
                close(fds[0]);
                Outcome o;
                try {
                    o = PlayOneLevel(next, options);
                } catch (const std::exception& e) {
                    o.problem = std::string("an exception left the level: ") + e.what();
                }
                const std::string line = Encode(o);
                if (write(fds[1], line.data(), line.size()) < 0) _exit(4);
                _exit(0);
            }
            close(fds[1]);
            running[pid] = {next++, fds[0]};
        }
        int status = 0;
        const pid_t done = wait(&status);
        if (done < 0) break;
        auto it = running.find(done);
        if (it == running.end()) continue;
        std::string line;
        char buf[4096];
        for (ssize_t n; (n = read(it->second.fd, buf, sizeof buf)) > 0;) line.append(buf, static_cast<std::size_t>(n));
        close(it->second.fd);
        Outcome o = Decode(line);
        if (line.empty())
            o.problem = WIFSIGNALED(status) ? fmt::format("the process died of signal {}", WTERMSIG(status))
                                            : fmt::format("the process ended with {} and no outcome", WEXITSTATUS(status));
        if (!o.passed)
            std::printf("seed %llu (%s): FAILED after %ld frames: %s\n", static_cast<unsigned long long>(it->second.seed),
                        o.level.c_str(), o.frames, o.problem.c_str());
        else if (!options.quiet)
            std::printf("seed %llu (%s): ok, %ld frames\n", static_cast<unsigned long long>(it->second.seed),
                        o.level.c_str(), o.frames);
        std::fflush(stdout);
        outcomes[it->second.seed] = std::move(o);
        running.erase(it);
    }
    int passed = 0;
    long frames = 0;
    for (const auto& [seed, o] : outcomes) {
        frames += o.frames;
        if (o.passed) ++passed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int failed = static_cast<int>(outcomes.size()) - passed;
    std::printf("soak: %zu levels from seed %llu, %ld frames (%.1f game hours) in %.0f s\n", outcomes.size(),
                static_cast<unsigned long long>(options.firstSeed), frames, static_cast<double>(frames) / 60 / 3600,
                seconds);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && static_cast<int>(outcomes.size()) == options.levels ? 0 : 1;
}
