#include "fuzz_app.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "shell/config/game_data_manager.h"

namespace bistro_fuzz {

const std::string& WorkDir() {
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() / ("bistro-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

engine::Application& App() {
    // Never destroyed: at exit the engine's own registries may already be gone, in an order the
    // loader picks, and the teardown would read freed memory after every input passed.
    static engine::Application* app = [] {
        // The readers log every rejected input; only a crash or a sanitizer report is a finding.
        engine::Log::SetEcho(engine::LogLevel::Warning, false);
        engine::Log::SetEcho(engine::LogLevel::Error, false);
        engine::Log::SetCapacity(64);
        engine::AppConfig config;
        config.dataDir = WorkDir() + "/data";
        config.seeded = true;
        auto made = std::make_unique<engine::Application>(config);
        RegisterContent();
        bistro::GameDataManager::GetInstance().Init();
        return made.release();
    }();
    return *app;
}

Input Split(const uint8_t* data, std::size_t size) {
    Input in;
    if (size == 0) return in;
    in.choice = data[0];
    in.text.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    return in;
}

}  // namespace bistro_fuzz
