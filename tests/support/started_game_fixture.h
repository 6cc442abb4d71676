// A started game: the title scene has made the application core and loaded the tables and the
// player data of a fresh data folder. Tests take it from there into the hub or a level. Header only:
// it needs the game's content, which the engine-only support library does not link.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "content/content.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"
#include "support/headless_fixture.h"

namespace bistro_test {

class StartedGameFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
        for (int i = 0; i < 600 && !(bistro::GameManager::instance && Core().GetPlayerPassData()); ++i) Step();
        ASSERT_TRUE(bistro::GameManager::instance) << "the title scene made no core";
        ASSERT_NE(Core().GetPlayerPassData(), nullptr) << "the player data was never loaded";
    }

    void TearDown() override {
        if (loadedToken_ >= 0) app().scenes().RemoveSceneLoadedListener(loadedToken_);
        HeadlessFixture::TearDown();
    }

    bistro::GameManager& Core() { return *bistro::GameManager::instance; }
    bistro::PlayerPassData& Pass() { return *Core().GetPlayerPassData(); }

    // Runs built once the scene of that index is built, before its first frame, every time it is
    // loaded from now on (replacing what an earlier call asked for).
    void OnSceneBuilt(int sceneIndex, std::function<void()> built) {
        if (loadedToken_ >= 0) app().scenes().RemoveSceneLoadedListener(loadedToken_);
        loadedToken_ = app().scenes().AddSceneLoadedListener([sceneIndex, built](int index) {
            if (index == sceneIndex && built) built();
        });
    }

private:
    int loadedToken_ = -1;
};

}  // namespace bistro_test
