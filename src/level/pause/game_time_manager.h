// The level's time scale: untimed pauses, timed pauses counted in pause-proof steps, the player's
// pause with its window and the separate pause of the fever stage. A component on the hub's object.
//
// Several things may pause the level at once (a timed announcement, a pop-up, the player's pause
// window, a challenge window). Each kind of pause is held on its own, and the time scale goes back
// to 1 only when none is held, so releasing one never restarts the game under a pause that is
// still open.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/base/timer.h"

namespace bistro {

class PauseWindow;

class GameTimeManager : public engine::Component {
public:
    // The pause window, null until first shown.
    engine::Ref<PauseWindow> pauseWindow;
    // The time scale is held at 0 by this manager.
    bool pause = false;
    // Runs on the pause-proof step; its expiry ends the timed pause.
    Timer pauseTimer{0};
    // The fever stage is paused.
    bool pauseFever = false;

    // ---- Time scale ----
    // An untimed pause (the cola game, the fever view, the tutorial, the end of the level). Any
    // untimed resume releases it.
    void PauseTimeScale();
    // A pause that ends by itself after that many seconds of pause-proof steps.
    void PauseTimeScale(float seconds);
    // Releases the untimed pause; the time scale returns to 1 when nothing else holds it.
    void ResumeTimeScale();
    // Lets go of every pause at once: for leaving or restarting the level.
    void ReleaseAllPauses();
    bool IsPause() const { return pause; }

    // Counted holds of gameplay (pop-ups and the player's pause, through the hub): answer whether
    // this call took the first hold / released the last one.
    bool HoldGameplay();
    bool ReleaseGameplay();
    int GetGameplayHolds() const { return gameplayHolds_; }

    // ---- Fever ----
    void PauseFever();
    void ResumeFever();
    bool IsPauseFever() const { return pauseFever; }

    // ---- The player's pause ----
    // Holds gameplay (outside the fever stage also the coins, stars and fever-list animations); a
    // second pause while one is held is counted, not repeated.
    void PauseGame();
    // Releases one player's pause; the game runs again when the last one is released.
    void ResumeGame();
    int GetPlayerPauses() const { return playerPauses_; }
    void ShowPauseWindow();
    // Back to the hub; nothing of the level is saved.
    void OnClickBack();
    // The same level again, through the loading scene; nothing of the level is saved.
    void OnClickAgain();
    void HidePauseWindow() {}

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyTimeScale();
    void OnPauseTimerEnd();
    void HoldWhileMessageBoxShows();

    bool untimedHold_ = false;
    bool timedHold_ = false;
    int gameplayHolds_ = 0;
    int playerPauses_ = 0;
    // The player's pauses taken during the fever stage only paused the fever.
    int feverPauses_ = 0;
    // The player's pause taken while the message box shows over the level.
    bool heldForMessageBox_ = false;
};

}  // namespace bistro
