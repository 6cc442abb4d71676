// The bistro executable: reads the flags, picks a backend (an SDL window, SDL drawing off screen,
// or the engine's headless backend), registers the game's content and runs the frames.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/png.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "shell/config/generation_data.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"
#ifdef BISTRO_HAVE_SDL
#include "engine/sdl/sdl_backend.h"
#endif

namespace {

constexpr int kDefaultHeadlessFrames = 600;

const char kUsage[] =
    "Usage: bistro [options]\n"
    "  --headless         run without a window; without a display this is the default\n"
    "  --frames N         stop after N frames (headless runs default to 600)\n"
    "  --screenshot FILE  write the last frame to FILE as a PNG picture\n"
    "  --data-dir DIR     the player's data folder (default: $XDG_DATA_HOME/bistro)\n"
    "  --seed N           seed the random generator, so runs repeat exactly\n"
    "  --level L          start straight into a level once the player's data is read: M-D for day D\n"
    "                     of month M (1-3), aM-D for an activity level, or the level code (10101)\n"
    "  --no-tutorial      play without the guided tutorial (the \"game.tutorials\" setting)\n"
    "  --help             show this help\n"
    "A window runs at 60 frames a second; headless runs go as fast as they can in steps of 1/60 s.\n";

struct Flags {
    bool help = false;
    bool headless = false;
    int frames = 0;  // 0: until the window is closed (or the headless default)
    std::string screenshot;
    std::string dataDir;
    bool seeded = false;
    uint64_t seed = 0;
    // The level to start in; month 0: the title as usual.
    bistro::LevelType levelType = bistro::LevelType::Basic;
    int levelMonth = 0;
    int levelDay = 0;
    bool noTutorial = false;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "3-12", "a1-5" or "10312"; false for anything else.
bool ParseLevel(std::string_view text, Flags& f) {
    bistro::LevelType type = bistro::LevelType::Basic;
    int month = 0;
    int day = 0;
    if (auto dash = text.find('-'); dash != std::string_view::npos) {
        std::string_view m = text.substr(0, dash);
        if (m.starts_with('a')) {
            type = bistro::LevelType::Activity;
            m.remove_prefix(1);
        }
        if (!ParseNumber(m, month) || !ParseNumber(text.substr(dash + 1), day)) return false;
    } else {
        int code = 0;
        if (!ParseNumber(text, code)) return false;
        const int kind = code / 10000 * 10000;
        if (kind != static_cast<int>(bistro::LevelType::Basic) && kind != static_cast<int>(bistro::LevelType::Activity))
            return false;
        type = static_cast<bistro::LevelType>(kind);
        month = code % 10000 / 100;
        day = code % 100;
    }
    if (month < 1 || day < 1 || day > 15) return false;
    f.levelType = type;
    f.levelMonth = month;
    f.levelDay = day;
    return true;
}

// Answers an empty text on success, else what is wrong.
std::string ParseFlags(int argc, char** argv, Flags& f) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool hasValue = false;
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        auto take = [&](std::string_view& v) -> bool {
            if (hasValue) {
                v = value;
                return true;
            }
            // "--screenshot --frames 3" is a missing value, not a file called "--frames".
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) return false;
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            f.help = true;
        } else if (arg == "--headless") {
            f.headless = true;
        } else if (arg == "--no-tutorial") {
            f.noTutorial = true;
        } else if (arg == "--frames") {
            if (!take(v)) return "--frames needs a number of frames";
            if (!ParseNumber(v, f.frames) || f.frames < 1)
                return "--frames needs a whole number of at least 1, not \"" + std::string(v) + "\"";
        } else if (arg == "--screenshot") {
            if (!take(v) || v.empty()) return "--screenshot needs a file name";
            f.screenshot = v;
        } else if (arg == "--data-dir") {
            if (!take(v) || v.empty()) return "--data-dir needs a folder";
            f.dataDir = v;
        } else if (arg == "--seed") {
            if (!take(v)) return "--seed needs a number";
            if (!ParseNumber(v, f.seed)) return "--seed needs a whole number of 0 or more, not \"" + std::string(v) + "\"";
            f.seeded = true;
        } else if (arg == "--level") {
            if (!take(v)) return "--level needs a level";
            if (!ParseLevel(v, f))
                return "--level needs M-D, aM-D or a level code such as 10101, not \"" + std::string(v) + "\"";
        } else {
            return "unknown option \"" + std::string(argv[i]) + "\"";
        }
        if (hasValue && (arg == "--help" || arg == "-h" || arg == "--headless" || arg == "--no-tutorial"))
            return std::string(arg) + " takes no value";
    }
    return {};
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "bistro: %s\n", message.c_str());
    return 1;
}

int Play(const Flags& flags) {
    bool headless = flags.headless;
    if (!headless && !HasDisplay()) {
        headless = true;
        std::printf("bistro: no display found (DISPLAY and WAYLAND_DISPLAY are unset); running headless\n");
    }
    int frames = flags.frames;
    if (headless && frames == 0) frames = kDefaultHeadlessFrames;

    // A picture that cannot be written fails the run; find out before playing.
    if (!flags.screenshot.empty()) {
        std::filesystem::path dir = std::filesystem::absolute(flags.screenshot).parent_path();
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec))
            return Fail("cannot write the screenshot " + flags.screenshot + ": the folder " + dir.string() + " does not exist");
    }
    if (!flags.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(flags.dataDir, ec);
        if (!std::filesystem::is_directory(flags.dataDir, ec))
            return Fail("cannot use the data folder " + flags.dataDir + ": it cannot be created");
    }

    std::unique_ptr<engine::Backend> backend;
#ifdef BISTRO_HAVE_SDL
    engine::SdlOptions options;
    options.offscreen = headless;
    options.audio = !headless;
    std::string why;
    std::unique_ptr<engine::SdlBackend> sdl = engine::SdlBackend::Create(options, &why);
    if (sdl) {
        if (headless) std::printf("bistro: drawing off screen (SDL %s renderer)\n", sdl->RendererName().c_str());
        else std::printf("bistro: playing in a window (SDL %s renderer)\n", sdl->RendererName().c_str());
        backend = std::move(sdl);
    } else if (!headless) {
        return Fail("cannot open the game window: " + why);
    } else {
        std::printf("bistro: SDL cannot draw off screen (%s); using the headless backend, screenshots show only the background\n",
                    why.c_str());
    }
#else
    if (!headless) return Fail("this build has no window (built without SDL); use --headless");
#endif
    if (!backend) backend = std::make_unique<engine::HeadlessBackend>();

    engine::AppConfig config;
    config.dataDir = flags.dataDir;
    config.seeded = flags.seeded;
    config.seed = flags.seed;
    engine::Application app(config, std::move(backend));
    if (flags.noTutorial) app.settings().Set(bistro::GameTutorialManager::Tutorials_Setting, "false");

    RegisterContent();
    if (!app.scenes().HasScene(0)) return Fail("the content registers no first scene");
    app.scenes().LoadScene(0);
    if (flags.levelMonth > 0) {
        // The title reads the player's data on its first frames; then the level is chosen as the
        // ready menu chooses it and asked for through the loading scene.
        auto pending = std::make_shared<bool>(true);
        app.AddPhaseHook(engine::FramePhase::EndOfFrame, [pending, flags] {
            if (!*pending) return;
            bistro::GameManager* core = bistro::GameManager::instance.get();
            bistro::PlayerPassData* pass = core ? core->GetPlayerPassData() : nullptr;
            if (!pass) return;
            *pending = false;
            pass->SetSelectPassData(flags.levelType, flags.levelMonth, flags.levelDay);
            const bistro::PassLevelDataPtr level = pass->GetSelectPassLevelData();
            if (!level) {
                std::fprintf(stderr, "bistro: the level catalogue has no level %d-%d of that kind; staying at the title\n",
                             flags.levelMonth, flags.levelDay);
                return;
            }
            // A level started from the command line is opened first, so that its end is saved as a play.
            if (!pass->IsOpenPassLevel(level->refId)) pass->AddPassLevelRefId(level->refId);
            core->LoadScene(bistro::SceneConstant::Scene_Operation);
        });
    }

    if (headless) {
        // Fixed steps: a headless run of N frames is the same run every time.
        for (int i = 0; i < frames && !app.quitRequested(); ++i) app.Tick(1.0f / 60.0f);
    } else {
        app.Run(frames, 60);
    }

    if (!flags.screenshot.empty()) {
        engine::PixelImage img;
        const engine::Vec2 size = app.backend().ScreenSize();
        if (!app.backend().ReadPixels(engine::Rect(0, 0, size.x, size.y), img))
            return Fail("cannot read the last frame for the screenshot");
        if (!engine::WritePngFile(flags.screenshot, img)) return Fail("cannot write the screenshot " + flags.screenshot);
        std::printf("bistro: screenshot written to %s (%dx%d)\n", flags.screenshot.c_str(), img.width, img.height);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    if (std::string error = ParseFlags(argc, argv, flags); !error.empty()) {
        std::fprintf(stderr, "bistro: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (flags.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        return Play(flags);
    } catch (const std::exception& e) {
        return Fail(std::string("stopped by an error: ") + e.what());
    }
}
