// A fresh engine per test: headless backend, a temporary data folder, a seeded random source.
// Time advances only by Tick.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"

namespace bistro_test {

// A folder under the system's temporary directory, removed when the value goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

class HeadlessFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    engine::Application& app() { return *app_; }
    engine::HeadlessBackend& backend() { return *app_->headless(); }
    // Runs n frames of 1/60 s.
    void Step(int frames = 1);
    // Runs frames of 1/60 s until at least seconds of real (unscaled) time have passed.
    void StepSeconds(float seconds);
    // A pointer press and release at a screen point, a frame apart.
    void Tap(engine::Vec2 screen);
    // Press at from, move in steps to to, release there; one frame per step.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6);
    // A root object in the active scene.
    engine::SceneObject* Make(const std::string& name, engine::SceneObject* parent = nullptr) {
        return engine::SceneObject::Create(name, parent);
    }
    // Restarts the engine (same data folder), as a second launch would.
    void Relaunch();
    const std::string& dataDir() const { return data_->path(); }

    virtual engine::AppConfig MakeConfig();

    // The game's guided tutorials are off in tests unless a test turns them on, before the scene it
    // plays is built (kept across Relaunch): most tests play level 1-1 and the hub freely.
    void EnableTutorials();

    std::unique_ptr<TempDir> data_;
    std::unique_ptr<engine::Application> app_;

private:
    void ApplyTestSettings();
    bool tutorials_ = false;
};

}  // namespace bistro_test
