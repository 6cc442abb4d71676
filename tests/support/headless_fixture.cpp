/*
 * Builds an engine on a fresh temporary folder for a test, drives it frame by frame and takes it
 * down again. The engine lives inside the folder's lifetime: the folder is made first and removed
 * last, and Relaunch swaps only the engine.
 */
#include "support/headless_fixture.h"

#include <cstdlib>
#include <random>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace bistro_test {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("bistro-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        // True only for a folder made by this call, so a name already in use leads to another try.
        if (std::filesystem::create_directory(p, ec)) {
            path_ = p.string();
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

engine::AppConfig HeadlessFixture::MakeConfig() {
    engine::AppConfig cfg;
    cfg.dataDir = data_->path();
    if (const char* res = std::getenv("BISTRO_RESOURCE_DIR")) cfg.resourceDir = res;
    cfg.seeded = true;
    cfg.seed = 12345;
    return cfg;
}

void HeadlessFixture::SetUp() {
    engine::Log::Clear();
    engine::Log::SetEcho(engine::LogLevel::Error);
    // MakeConfig reads this folder's path, so it must exist first.
    data_ = std::make_unique<TempDir>();
    app_ = std::make_unique<engine::Application>(MakeConfig());
    ApplyTestSettings();
}

void HeadlessFixture::ApplyTestSettings() {
    // Without an engine only tutorials_ is kept, and SetUp applies it later.
    if (app_) app_->settings().Set("game.tutorials", tutorials_ ? "true" : "false");
}

void HeadlessFixture::EnableTutorials() {
    tutorials_ = true;
    ApplyTestSettings();
}

void HeadlessFixture::TearDown() {
    app_.reset();
    data_.reset();
}

void HeadlessFixture::Relaunch() {
    // The old engine goes first; assigning directly would build the new one while the old still
    // used the folder.
    app_.reset();
    app_ = std::make_unique<engine::Application>(MakeConfig());
    ApplyTestSettings();
}

void HeadlessFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) app_->Tick(kFrame);
}

void HeadlessFixture::StepSeconds(float seconds) {
    // The small slack keeps rounding in the summed frames from adding one more.
    double end = app_->clock().unscaledTime + seconds - 1e-6;
    while (app_->clock().unscaledTime < end) app_->Tick(kFrame);
}

void HeadlessFixture::Tap(engine::Vec2 screen) {
    app_->InjectInput(engine::InputEvent::Down(screen));
    Step();
    app_->InjectInput(engine::InputEvent::Up(screen));
    Step();
}

void HeadlessFixture::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    app_->InjectInput(engine::InputEvent::Down(from));
    Step();
    // Starts at 1 and ends at steps, so the last move lands exactly on the end point before the
    // release.
    for (int i = 1; i <= steps; ++i) {
        app_->InjectInput(engine::InputEvent::Move(engine::Vec2::Lerp(from, to, static_cast<float>(i) / steps)));
        Step();
    }
    app_->InjectInput(engine::InputEvent::Up(to));
    Step();
}

}  // namespace bistro_test
