#include "app/demo.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/backend_choice.h"
#include "app/paint_on_demand_backend.h"
#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/png.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/settings.h"
#include "engine/ui/text.h"
#include "framework/ui/string_table.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "player/collection_menus.h"
#include "player/game_player.h"
#include "player/hub_menus.h"
#include "player/upgrade_player.h"
#include "shell/config/generation_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"

namespace bistro_app {

namespace fs = std::filesystem;

DemoOptions DemoOptionsFrom(const Flags& flags) {
    DemoOptions o;
    o.pictureDir = flags.demoDir;
    o.days = flags.demoDays;
    o.dataDir = flags.dataDir;
    // Unseeded demos would differ run to run; a person comparing two runs wants the same pictures.
    if (flags.seeded) o.seed = flags.seed;
    o.tutorial = !flags.noTutorial;
    return o;
}

std::string PictureName(int index, const std::string& screen, const std::string& label) {
    auto slug = [](const std::string& text) {
        std::string out;
        for (unsigned char c : text) {
            if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
            else if (!out.empty() && out.back() != '-') out += '-';
        }
        while (!out.empty() && out.back() == '-') out.pop_back();
        return out;
    };
    const std::string s = slug(screen);
    std::string l = slug(label);
    if (l == s) l.clear();
    else if (l.starts_with(s + "-")) l.erase(0, s.size() + 1);
    std::string name = fmt::format("{:02}-{}", index, s.empty() ? "screen" : s);
    if (!l.empty()) name += "-" + l;
    return name + ".png";
}

namespace {

void Say(const std::string& text) {
    std::printf("bistro: %s\n", text.c_str());
    std::fflush(stdout);
}

int Fail(int code, const std::string& text) {
    std::fflush(stdout);
    std::fprintf(stderr, "bistro: %s\n", text.c_str());
    return code;
}

// Empty when pictures can be written into dir (made when missing), else why not.
std::string PreparePictureFolder(const fs::path& dir) {
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return "it is a file, not a folder";
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return ec ? "it cannot be created (" + ec.message() + ")" : "it cannot be created";
    // Permissions say little (root writes anywhere, a read-only mount refuses everyone): try it.
    const fs::path probe = dir / ".bistro-demo-probe";
    {
        std::ofstream out(probe, std::ios::binary);
        out << "probe";
        out.close();
        if (!out) {
            fs::remove(probe, ec);
            return "nothing can be written into it";
        }
    }
    fs::remove(probe, ec);
    return {};
}

// A fresh data folder of the demo's own, removed when the demo ends: the person's save is never read
// nor written.
class TempDataFolder {
public:
    TempDataFolder() {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / "bistro-demo-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~TempDataFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Where an object hangs in its scene: its parents' names and its own, joined by "/".
std::string PathOf(const engine::SceneObject* obj) {
    std::string path = obj->name();
    for (const engine::SceneObject* up = obj->parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

// The labels on screen that carry a text id and show nothing: a window that never had its labels
// fill in their texts.
std::vector<std::string> BlankLabels(engine::Application& app) {
    std::vector<std::string> blank;
    const engine::Scene* scene = app.scenes().ActiveScene();
    if (!scene) return blank;
    for (engine::SceneObject* root : scene->GetRootObjects())
        for (bistro::StringTable* label : root->GetComponentsInChildren<bistro::StringTable>(false)) {
            engine::SceneObject* obj = label->sceneObject();
            const auto* text = obj->GetComponent<engine::Text>();
            if (text && text->enabled() && text->text.empty() && !label->stringID.empty())
                blank.push_back(PathOf(obj) + " (text \"" + label->stringID + "\")");
        }
    return blank;
}

// Writes the pictures, numbered in the order asked for. A screen is noted after the frame that
// settled it, but that frame was drawn before its scene change and its destroys (and a scene just
// opened draws nothing before its first frame): so each picture is taken from the next frame
// drawn, the first one a person sees of that screen.
class PictureTaker {
public:
    PictureTaker(engine::Application& app, fs::path dir) : app_(app), dir_(std::move(dir)) {
        hook_ = app_.AddPhaseHook(engine::FramePhase::Draw, [this] { TakePending(); });
    }
    ~PictureTaker() { app_.RemovePhaseHook(hook_); }
    PictureTaker(const PictureTaker&) = delete;
    PictureTaker& operator=(const PictureTaker&) = delete;

    void Note(const std::string& screen, const std::string& label) {
        pending_.push_back(dir_ / PictureName(++asked_, screen, label));
    }
    // Takes the pictures still waiting for a frame from the last frame drawn.
    void TakeNow() { TakePending(); }

    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    void TakePending() {
        if (pending_.empty()) return;
        engine::PixelImage img;
        const engine::Vec2 size = app_.backend().ScreenSize();
        const bool read = app_.backend().ReadPixels(engine::Rect(0, 0, size.x, size.y), img);
        for (const fs::path& path : pending_) {
            if (!read) {
                ++failed_;
                std::fprintf(stderr, "bistro: cannot read the screen for %s\n", path.string().c_str());
            } else if (!engine::WritePngFile(path.string(), img)) {
                ++failed_;
                std::fprintf(stderr, "bistro: cannot write the picture %s\n", path.string().c_str());
            } else {
                ++written_;
                std::printf("%s\n", path.string().c_str());
            }
        }
        // Each blank label once, on the first picture that shows it.
        for (const std::string& label : BlankLabels(app_))
            if (blank_.insert(label).second)
                std::fprintf(stderr, "bistro: %s shows the label %s blank\n", pending_.back().filename().string().c_str(),
                             label.c_str());
        std::fflush(stdout);
        pending_.clear();
    }

    engine::Application& app_;
    fs::path dir_;
    int hook_ = 0;
    std::vector<fs::path> pending_;
    int asked_ = 0;
    int written_ = 0;
    int failed_ = 0;
    std::set<std::string> blank_;
};

// Asked to stop by a signal; checked after each frame.
struct Stopped {};

// While one lives, SIGINT and SIGTERM ask the demo to stop instead of ending the program at once
// (SDL turns them into a quit event of its own; the headless backend would be killed outright).
class StopRequests {
public:
    static inline volatile std::sig_atomic_t asked = 0;
    StopRequests() {
        asked = 0;
        previousInt_ = std::signal(SIGINT, Ask);
        previousTerm_ = std::signal(SIGTERM, Ask);
    }
    ~StopRequests() {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
    }
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

private:
    static void Ask(int) { asked = 1; }
    void (*previousInt_)(int) = SIG_DFL;
    void (*previousTerm_)(int) = SIG_DFL;
};

// The book read tab by tab, the room decorated with what the gold buys, and the gift window's two
// pages (with no game server set, nothing is sent).
bool VisitCollection(bistro_player::GamePlayer& player) {
    bistro_player::BookSeen seen;
    return bistro_player::OpenBook(player) && bistro_player::ReadBook(player, seen) &&
           bistro_player::CloseBook(player) && bistro_player::OpenEditor(player) &&
           bistro_player::DecorateWithGold(player) && bistro_player::CloseEditor(player) &&
           bistro_player::OpenGiftWindow(player) && bistro_player::ShowGiftPage(player, 2) &&
           bistro_player::CloseGiftWindow(player);
}

std::string Plural(int n, const char* one, const char* many) { return fmt::format("{} {}", n, n == 1 ? one : many); }

}  // namespace

int RunDemo(const DemoOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    const fs::path pictures = fs::absolute(options.pictureDir);
    if (std::string why = PreparePictureFolder(pictures); !why.empty())
        return Fail(kDemoCannotStart, "cannot write the demo's pictures to " + pictures.string() + ": " + why);

    std::unique_ptr<TempDataFolder> temp;
    std::string dataDir = options.dataDir;
    if (dataDir.empty()) {
        temp = std::make_unique<TempDataFolder>();
        if (temp->path().empty()) return Fail(kDemoCannotStart, "cannot make a temporary data folder for the demo");
        dataDir = temp->path();
    } else {
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        if (!fs::is_directory(dataDir, ec))
            return Fail(kDemoCannotStart, "cannot use the data folder " + dataDir + ": it cannot be created");
    }

    // The game's warnings would bury the pictures' paths; errors still show.
    engine::Log::SetEcho(engine::LogLevel::Error);
    BackendChoice choice = ChooseBackend(/*offscreen=*/true, /*audio=*/false);
    Say(choice.says);
    // Thousands of frames are played and a few dozen captured: only those are painted.
    auto backend = std::make_unique<PaintOnDemandBackend>(std::move(choice.backend));
    PaintOnDemandBackend* painter = backend.get();

    int code = kDemoPlayed;
    {
        engine::AppConfig config;
        config.dataDir = dataDir;
        config.seeded = options.seeded;
        config.seed = options.seed;
        engine::Application app(config, std::move(backend));
        app.settings().Set(bistro::GameTutorialManager::Tutorials_Setting, options.tutorial ? "true" : "false");
        RegisterContent();
        if (!app.scenes().HasScene(0)) return Fail(kDemoCannotStart, "the content registers no first scene");
        Say(fmt::format("the scripted player plays days 1-{} of month 1{}, in {}; pictures go to {}", options.days,
                        options.tutorial ? " with the tutorial" : "",
                        temp ? "a fresh temporary data folder" : "the data folder " + dataDir, pictures.string()));
        app.scenes().LoadScene(0);

        bistro_player::GamePlayer player(app);
        // One day is paused half way, for a picture of the pause window, and continued.
        player.pauseHalfWayOnDay = std::min(options.days, 3);
        PictureTaker taker(app, pictures);
        player.onScreen = [&](bistro_player::Screen screen, const std::string& label) {
            taker.Note(bistro_player::ScreenName(screen), label);
        };
        player.problems.onProblem = [](const std::string& what) { std::fprintf(stderr, "bistro: the player: %s\n", what.c_str()); };

        // Ctrl-C (or a closed session) ends the demo between two frames, so that the temporary data
        // folder is still removed.
        StopRequests stops;
        player.finger.Watch([&app] {
            if (StopRequests::asked || app.quitRequested()) throw Stopped{};
        });
        bool ok = false;
        int played = 0;
        try {
            ok = player.StartFromTitle();
            for (int day = 1; ok && day <= options.days; ++day) {
                ok = player.PlayDay(day);
                if (ok) ++played;
            }
            // Then, unless a lesson leads the player on, the hub's settings (with the language list
            // and the credits) and the gold shop, the collection book with its three tabs, the room
            // decorated with the gold earned, and the gift window.
            if (ok && player.WaitForHub()) {
                player.finger.StepSeconds(1.5f);
                bistro_player::HubMenus menus(player);
                if (!bistro_player::GuideFollower::OverlayShown())
                    ok = player.ConfirmNotices() && menus.OpenSettings() && menus.ViewLanguages() && menus.ViewCredits() &&
                         menus.CloseSettings() && menus.OpenGoldShop() && menus.CloseGoldShop() && VisitCollection(player);
            }
            // And the upgrade window's three tabs with what the days' gold affords, then the
            // outfit menu.
            bistro_player::UpgradePlayer shop(player);
            if (ok && shop.HubIsFree())
                ok = shop.OpenUpgradeWindow() && shop.OpenTab(2) && shop.OpenTab(3) &&
                     shop.SpendWhatIsAffordable() >= 0 && shop.CloseUpgradeWindow() &&
                     // The dressing room, both waiters.
                     shop.OpenOutfits() && shop.ChooseOutfit("skinSuite_2") && shop.CloseOutfits();
            // The last screen's picture waits for a frame; one more is drawn for it.
            if (ok) player.finger.Step(1);
        } catch (const Stopped&) {
            taker.TakeNow();
            return Fail(kDemoStopped, fmt::format("the demo was stopped after {} played; {} in {}",
                                                  Plural(played, "day", "days"),
                                                  Plural(taker.written(), "picture", "pictures"), pictures.string()));
        }

        bistro::GameManager* game = bistro::GameManager::instance.get();
        bistro::PlayerPassData* pass = game ? game->GetPlayerPassData() : nullptr;
        bistro::PlayerMoneyData* money = game ? game->GetPlayerMoneyData() : nullptr;
        const int stars = pass ? pass->GetTotalFinishAimTypeCount(bistro::LevelType::Basic) : 0;
        const int gold = money ? money->GetGoldCount() : 0;
        const std::string where = bistro_player::ScreenName(player.Current());
        if (!ok) {
            // Where the player stopped, as the last frame showed it.
            taker.Note("stuck", where);
            taker.TakeNow();
        }

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const std::string tally =
            fmt::format("{}, {} gold; {} in {} ({} frames in {:.0f} s, {} painted)", Plural(stars, "star", "stars"), gold,
                        Plural(taker.written(), "picture", "pictures"), pictures.string(), player.finger.frames(),
                        seconds, painter->painted());
        if (ok) {
            Say(fmt::format("the demo is done: the scripted player played {} of month 1 from the title, {}.",
                            Plural(played, "day", "days"), tally));
        } else {
            std::string problems;
            for (const std::string& p : player.problems.list()) problems += "\n  - " + p;
            if (problems.empty()) problems = "\n  (the player reported no problem)";
            code = Fail(kDemoStuck, fmt::format("the scripted player got stuck on {} (the {} screen) after {} played; {}. "
                                                "What went wrong:{}",
                                                played < options.days ? fmt::format("day {}", played + 1) : "the hub's menus",
                                                where, Plural(played, "day", "days"), tally, problems));
        }
        if (taker.failed() > 0 && code == kDemoPlayed)
            code = Fail(kDemoCannotStart, fmt::format("{} could not be written", Plural(taker.failed(), "picture", "pictures")));
    }
    return code;
}

}  // namespace bistro_app
