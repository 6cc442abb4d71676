// Whole levels played by the scripted player (bistro_player::LevelPlayer over the test's game): it
// looks at the level as a player does and acts only by taps and drags where things show. What it
// finds wrong (a customer refusing an ordered dish, a missing bin) becomes a test failure.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "e2e/level/level_fixture.h"
#include "player/game_player.h"

namespace kitchen_e2e {

class ScriptedPlayer : public level_e2e::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        player_ = std::make_unique<bistro_player::GamePlayer>(app());
        player_->problems.onProblem = [](const std::string& what) { ADD_FAILURE() << what; };
        // The moments of the level's end chain, noted after every frame the player runs.
        player_->finger.Watch([this] { NoteEndChain(); });
    }
    void TearDown() override {
        player_.reset();
        LevelFixture::TearDown();
    }

    // A second launch on the same data folder: the same player plays the new application.
    void Relaunch() {
        LevelFixture::Relaunch();
        player_->finger.Rebind(app());
    }

    bistro_player::GamePlayer& player() { return *player_; }
    // The level player: its tally (what it did), its choices (serveByTaps, wheelTurnsToLetPass).
    bistro_player::LevelPlayer& kitchen() { return player_->level; }
    std::vector<bistro::ChefRoleButton*> ChefList() { return kitchen().ChefList(); }
    bistro::Dishes* HeldDish(bistro::ChefRoleButton* chef) { return kitchen().HeldDish(chef); }
    engine::SceneObject* SlotOf(bistro::CustomerID* customer) { return kitchen().SlotOf(customer); }
    void BinItem(engine::SceneObject* item) { kitchen().BinItem(item); }

    // One thing the player does now; false when there was nothing to do.
    virtual bool Act() { return kitchen().Act(); }
    // Plays until the level's results are saved (or that many seconds of frames pass).
    bool PlayLevel(float seconds) { return kitchen().PlayLevel(seconds); }

private:
    std::unique_ptr<bistro_player::GamePlayer> player_;
};

}  // namespace kitchen_e2e
