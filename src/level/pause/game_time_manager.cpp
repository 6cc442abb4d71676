/*
 * Decides when the level's time stands still. The untimed, timed and counted holds are stored
 * separately, and ApplyTimeScale derives the scale from all of them after each change. The
 * player's pause sits on top: it goes through the hub, or takes a counted hold itself without one,
 * except in the fever stage, where it stops just the fever. Update drives the timed pause and
 * turns the message box's appearance and closing into one pause and one resume. The pause window
 * calls back here to resume, leave or restart.
 */
#include "level/pause/game_time_manager.h"

#include "engine/core/log.h"
#include "framework/popup/pop_up_window.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/base/template_path_constant.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/pause/pause_window.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/pass_level_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

namespace {

void PlayButton() {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
}

// Answers false when the hub or its top bar is absent, so a pause then takes the ordinary route.
bool InFever() {
    if (EventCenter* hub = EventCenter::instance.get())
        if (TopbarController* topbar = hub->topbarController.get()) return topbar->IsInFever();
    return false;
}

}  // namespace

void GameTimeManager::Awake() {
    // The timer's tick is what ends a timed pause, so this has to be hooked up before the first
    // one is started.
    pauseTimer.tick.Add([this] { OnPauseTimerEnd(); });
}

void GameTimeManager::Update() {
    // Has to keep counting at time scale 0, or a timed pause would never reach its end.
    pauseTimer.UpdateFixedDeltaTime();
    HoldWhileMessageBoxShows();
}

// The message box is modal (the quit question Escape raises, a failure notice): while it shows over
// the level, the level holds as under the player's pause, and runs on when it is closed.
void GameTimeManager::HoldWhileMessageBoxShows() {
    const PopUpWindow* box = PopUpWindow::instance.get();
    const bool shows = box && box->IsShowing();
    // Acts just on a change. Without this test each frame with the box open would add another
    // player's pause, and the single resume at closing would not undo them.
    if (shows == heldForMessageBox_) return;
    heldForMessageBox_ = shows;
    if (shows) PauseGame();
    else ResumeGame();
}

void GameTimeManager::OnDestroy() {
    // A level torn down while paused must not leave the next scene frozen.
    if (pause) engine::Time::SetTimeScale(1);
}

// ---- Time scale ----

void GameTimeManager::ApplyTimeScale() {
    // Recomputed from all three kinds of hold instead of being switched by the caller. With a
    // timed pause running and one gameplay hold, the timer's end leaves the scale at 0 until that
    // hold goes too.
    pause = untimedHold_ || timedHold_ || gameplayHolds_ > 0;
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void GameTimeManager::PauseTimeScale() {
    untimedHold_ = true;
    ApplyTimeScale();
}

void GameTimeManager::PauseTimeScale(float seconds) {
    timedHold_ = true;
    // A second timed pause replaces the remaining time of the first; the two are not added up.
    pauseTimer.ResetTriggerTime(seconds, false);
    pauseTimer.Restart();
    ApplyTimeScale();
}

void GameTimeManager::ResumeTimeScale() {
    untimedHold_ = false;
    ApplyTimeScale();
}

void GameTimeManager::OnPauseTimerEnd() {
    timedHold_ = false;
    ApplyTimeScale();
}

void GameTimeManager::ReleaseAllPauses() {
    untimedHold_ = false;
    timedHold_ = false;
    // Stops the timed pause's clock together with its flag.
    pauseTimer.Reset();
    gameplayHolds_ = 0;
    playerPauses_ = 0;
    feverPauses_ = 0;
    heldForMessageBox_ = false;
    ApplyTimeScale();
}

bool GameTimeManager::HoldGameplay() {
    ++gameplayHolds_;
    ApplyTimeScale();
    // True just on the step from 0 to 1. Two holds answer true, false, and their releases false,
    // true.
    return gameplayHolds_ == 1;
}

bool GameTimeManager::ReleaseGameplay() {
    // The count never drops below 0, so a surplus release cannot cancel a hold taken later.
    if (gameplayHolds_ == 0) return false;
    --gameplayHolds_;
    ApplyTimeScale();
    return gameplayHolds_ == 0;
}

// ---- Fever ----

void GameTimeManager::PauseFever() {
    pauseFever = true;
    if (EventCenter* hub = EventCenter::instance.get())
        if (FeverController* fever = hub->feverController.get()) fever->HandleMessage("PauseFever", "");
}

void GameTimeManager::ResumeFever() {
    pauseFever = false;
    if (EventCenter* hub = EventCenter::instance.get())
        if (FeverController* fever = hub->feverController.get()) fever->HandleMessage("ResumeFever", "");
}

// ---- The player's pause ----

void GameTimeManager::PauseGame() {
    // The fever stage already runs at time scale 0: only its countdown and view stop.
    if (InFever()) {
        // Counted apart from playerPauses_, so that ResumeGame can tell which kind of pause it has
        // to undo.
        ++feverPauses_;
        PauseFever();
        return;
    }
    // Just the step from 0 to 1 reaches the hub; a pause on top of another raises the count and
    // ends here.
    if (++playerPauses_ > 1) return;
    EventCenter* hub = EventCenter::instance.get();
    if (!hub) {
        HoldGameplay();
        return;
    }
    hub->PauseGame();
    hub->PauseGlodAndStar();
    hub->GamePauseAffectAnimation(EventCenter::Fever_Type, true);
}

void GameTimeManager::ResumeGame() {
    // The counter decides, not the present stage, so a pause taken during the fever is still
    // undone as a fever pause if the stage has ended meanwhile.
    if (feverPauses_ > 0) {
        --feverPauses_;
        if (feverPauses_ == 0) ResumeFever();
        return;
    }
    // A resume without a pause of its own releases nothing another pauser holds.
    if (playerPauses_ == 0) return;
    // With the message box and the pause window both open the count is 2, and closing one leaves
    // the game held by the other.
    if (--playerPauses_ > 0) return;
    EventCenter* hub = EventCenter::instance.get();
    if (!hub) {
        ReleaseGameplay();
        return;
    }
    hub->ResumeGame();
    hub->OnResumeGlodAndStar();
    hub->ResumeFloorAnimation();
    hub->GamePauseAffectAnimation(EventCenter::Fever_Type, false);
}

void GameTimeManager::ShowPauseWindow() {
    // The window is built on first use and then kept; later calls go straight to OnClickPause.
    if (!pauseWindow) {
        EventCenter* hub = EventCenter::instance.get();
        engine::SceneObject* canvas = hub ? hub->canvasTransform.get() : nullptr;
        engine::SceneObject* obj = engine::Resources::Current().Instantiate(TemplatePathConstant::PauseWindow, canvas);
        if (!obj) return;
        obj->transform().SetLocalScale({1, 1, 1});
        obj->transform().SetLocalPosition({0, 0, 0});
        pauseWindow = obj->GetComponent<PauseWindow>();
        if (!pauseWindow) {
            engine::Log::Error("GameTimeManager: the pause window template has no PauseWindow");
            // pauseWindow is still null here, so the next call builds the window anew.
            engine::Destroy(obj);
            return;
        }
        // Hands over this manager before OnClickPause below, which needs it to pause the game.
        pauseWindow->InitData(this);
        // Over the dish-unlock panel, and over the tutorial overlay when one is up.
        if (canvas)
            if (engine::SceneObject* unlock = canvas->Find("DishesUnlockWindow")) {
                // With the unlock panel at index 4 the window goes to 5, or to 6 when the tutorial
                // overlay is present.
                int index = unlock->GetSiblingIndex() + 1;
                if (canvas->Find("TutorialWindow(Clone)")) ++index;
                obj->SetSiblingIndex(index);
            }
    }
    pauseWindow->OnClickPause();
    if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get()) sdk->ShowPauseView();
}

void GameTimeManager::OnClickBack() {
    // Comes first so that no hold of this level is left when the level ends or the next scene
    // loads.
    ReleaseAllPauses();
    EventCenter* hub = EventCenter::instance.get();
    // With a game-over manager, leaving is handed to it and the scene is not loaded from here.
    if (GameOverManager* over = hub ? hub->gameOverManager.get() : nullptr) {
        over->EndPass();
        PlayButton();
        return;
    }
    if (GameManager* core = GameManager::instance.get()) {
        if (EventCenter* hub = EventCenter::instance.get()) core->SetNextPlayLevelID(hub->GetCurLevel());
        core->LoadScene(1);
    }
    PlayButton();
}

void GameTimeManager::OnClickAgain() {
    ReleaseAllPauses();
    GameManager* core = GameManager::instance.get();
    if (core) {
        PlayerPassData* pass = core->GetPlayerPassData();
        EventCenter* hub = EventCenter::instance.get();
        PassLevelDataPtr level = pass ? pass->GetSelectPassLevelData() : nullptr;
        // The level actually being played takes precedence over the one selected in the save.
        if (hub && hub->generateEventManager)
            if (PassLevelDataPtr played = hub->generateEventManager->GetPassLevelData()) level = played;
        // The level type is kept from the save; month and day come from the level found above.
        if (pass && level) pass->SetSelectPassData(pass->levelType, level->month, level->level);
        core->LoadScene(3);
    }
    PlayButton();
}

}  // namespace bistro
