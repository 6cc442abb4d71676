// A fresh game on the headless engine, launched into its title scene, with the scripted player's
// GamePlayer over it: what the player finds wrong becomes a test failure.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "content/content.h"
#include "player/game_player.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace player_test {

class PlayerFixture : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
        player = std::make_unique<bistro_player::GamePlayer>(app());
        player->problems.onProblem = [](const std::string& what) { ADD_FAILURE() << what; };
    }
    void TearDown() override {
        player.reset();
        HeadlessFixture::TearDown();
    }
    bistro::GameManager& Core() { return *bistro::GameManager::instance; }

    std::unique_ptr<bistro_player::GamePlayer> player;
};

}  // namespace player_test
