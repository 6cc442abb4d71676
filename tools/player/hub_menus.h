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

    // ---- Settings ----
    bool OpenSettings();
    bool CloseSettings();
    // Taps the music or the sound switch once (the board opened first when it is not).
    bool ToggleMusic();
    bool ToggleSound();
    // The language list opened, the language's button tapped and the box that follows confirmed,
    // which closes the game (a test then starts it again). False when the language cannot be
    // chosen.
    bool ChooseLanguage(int languageNumber);
    // The credits opened, looked at, and closed.
    bool ViewCredits();
    // The language list opened, looked at, and closed without a choice.
    bool ViewLanguages();
    // Taps the message box's confirm button once it shows.
    bool ConfirmBox();

private:
    engine::Application& app() { return player_.finger.app(); }
    // Waits until a tap reaches the named object under root, then taps it.
    bool TapWhenReachable(engine::SceneObject* (*root)(), const std::string& name, float seconds = 5);
    bool TapSwitch(const std::string& name);
    bool Fail(const std::string& what);

    GamePlayer& player_;
};

}  // namespace bistro_player
