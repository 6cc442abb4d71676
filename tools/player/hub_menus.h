// The scripted player in the hub's smaller screens, by taps only: the gold shop (open, buy a pack,
// close), the settings (open, the music and sound switches, a language chosen from the list and the
// box that follows, the credits, close) and the energy refill window (open from the energy bar's
// add button while energy is counted, five hearts bought, a heart for an ad, close). Each step
// waits for what the player would see and reports what did not happen.
#pragma once

#include <string>

#include "game_player.h"

namespace bistro_player {

class HubMenus {
public:
    explicit HubMenus(GamePlayer& player) : player_(player) {}

    // ---- Gold shop ----
    bool OpenGoldShop();
    bool CloseGoldShop();
    // Taps the buy button of cell 1..3 and waits for the store's answer.
    bool BuyGoldPack(int cell);

private:
    engine::Application& app() { return player_.finger.app(); }
    // Waits until a tap reaches the named object under root, then taps it.
    bool TapWhenReachable(engine::SceneObject* (*root)(), const std::string& name, float seconds = 5);
    bool Fail(const std::string& what);

    GamePlayer& player_;
};

}  // namespace bistro_player
