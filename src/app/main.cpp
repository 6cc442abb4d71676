// The bistro executable: reads the flags, picks a backend (an SDL window, SDL drawing off screen,
// or the engine's headless backend), registers the game's content and runs the frames; or plays
// the scripted demo.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/backend_choice.h"
#include "app/demo.h"
#include "app/flags.h"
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

namespace {

using bistro_app::Flags;

constexpr int kDefaultHeadlessFrames = 600;

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "bistro: %s\n", message.c_str());
    return 1;
}

// A build that checks for leaks frees everything before it ends.
#if defined(__SANITIZE_ADDRESS__)
#define BISTRO_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BISTRO_CHECKS_LEAKS 1
#endif
#endif

// Once the application has ended the game is over: the player's data is committed and closed. What
// is left is freeing memory (the engine, the tables, the singletons) and closing the window, which
// the system does at once anyway: a few milliseconds of every quit.
int Leave(int status) {
#ifndef BISTRO_CHECKS_LEAKS
    std::fflush(nullptr);
    std::_Exit(status);
#endif
    return status;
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

    // Off screen nobody sees a frame until it is read back: only those frames are painted.
    bistro_app::BackendChoice choice =
        headless ? bistro_app::ChooseOffscreenOnDemand() : bistro_app::ChooseBackend(false, true, /*startAside=*/true);
    if (!choice.backend) return Fail(choice.error);
    if (!choice.finish) std::printf("bistro: %s\n", choice.says.c_str());

    engine::AppConfig config;
    config.dataDir = flags.dataDir;
    config.seeded = flags.seeded;
    config.seed = flags.seed;
    engine::Application app(config, std::move(choice.backend));
    if (flags.noTutorial) app.settings().Set(bistro::GameTutorialManager::Tutorials_Setting, "false");

    RegisterContent();
    if (!app.scenes().HasScene(0)) return Fail("the content registers no first scene");
    app.scenes().LoadScene(0);
    // The window opens while the title loads its tables and the player's data and makes its
    // first frame (painting what it can of it meanwhile); it is there once that frame is shown, or
    // the run stops after it.
    bool noWindow = false;
    if (choice.finish) {
        auto waiting = std::make_shared<bool>(true);
        app.AddPhaseHook(engine::FramePhase::Draw, [&app, &choice, &noWindow, waiting] {
            if (!*waiting) return;
            *waiting = false;
            if (choice.finish(choice)) {
                std::printf("bistro: %s\n", choice.says.c_str());
                return;
            }
            noWindow = true;
            app.Quit();
        });
    }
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
        if (noWindow) return Fail(choice.error);
    }

    if (!flags.screenshot.empty()) {
        engine::PixelImage img;
        const engine::Vec2 size = app.backend().ScreenSize();
        if (!app.backend().ReadPixels(engine::Rect(0, 0, size.x, size.y), img))
            return Fail("cannot read the last frame for the screenshot");
        if (!engine::WritePngFile(flags.screenshot, img)) return Fail("cannot write the screenshot " + flags.screenshot);
        std::printf("bistro: screenshot written to %s (%dx%d)\n", flags.screenshot.c_str(), img.width, img.height);
    }
    app.End();
    return Leave(0);
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    if (std::string error = bistro_app::ParseFlags(argc, argv, flags); !error.empty()) {
        std::fprintf(stderr, "bistro: %s\n%s", error.c_str(), bistro_app::Usage().c_str());
        return 2;
    }
    if (flags.help) {
        std::fputs(bistro_app::Usage().c_str(), stdout);
        return 0;
    }
    try {
        if (!flags.demoDir.empty()) return bistro_app::RunDemo(bistro_app::DemoOptionsFrom(flags));
        return Play(flags);
    } catch (const std::exception& e) {
        return Fail(std::string("stopped by an error: ") + e.what());
    }
}
