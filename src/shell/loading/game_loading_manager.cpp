/*
 * Start asks the core which scene to load and begins the background load, and Update polls that
 * operation each frame to move the bar. The operation handle links the two: while it is empty,
 * Update does nothing. At 100 the flag is set before EntryNextScene runs, so Update releases the
 * scene a single time.
 */
#include "shell/loading/game_loading_manager.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/loading/loading_animation_manager.h"
#include "shell/loading/mouse_bar.h"

namespace bistro {

float GameLoadingManager::NextProgress(float current, float loadProgress) {
    // Truncation keeps the target whole, so steps of one from 0 land exactly on it: 0.456 gives
    // 45, and the bar waits there. From 0.9 the target is 100, so a bar at 45 still takes 55 more
    // frames.
    const float target = loadProgress >= 0.9f ? 100.0f : std::trunc(loadProgress * 100.0f);
    return target > current ? current + 1.0f : current;
}

void GameLoadingManager::Start() {
    GameManager* core = GameManager::instance.get();
    sceneToLoad_ = core ? core->GetSceneNum() : SceneConstant::Scene_Operation;
    if (!core) engine::Log::Debug("GameLoadingManager: no application core; loading the level scene");
    engine::SceneManager& scenes = engine::Application::Current().scenes();
    if (!scenes.HasScene(sceneToLoad_) || sceneToLoad_ == SceneConstant::Scene_Loading) {
        // Nothing would ever replace this scene; the bar still fills, then the hub takes over.
        engine::Log::Error("GameLoadingManager: scene {} cannot be loaded from the loading scene; the hub follows",
                           sceneToLoad_);
        sceneToLoad_ = SceneConstant::Scene_Pass;
    }
    asyncOperation = scenes.LoadSceneAsync(sceneToLoad_);
    // Held back straight after the request; otherwise a quick load could replace this scene before
    // the bar is full.
    asyncOperation->allowActivation = false;
}

void GameLoadingManager::Update() {
    if (isProgressOK || !asyncOperation) return;
    currProgress = NextProgress(currProgress, asyncOperation->progress);
    if (MouseBar* bar = mouseBar.get()) {
        bar->CheckProgressText(currProgress);
        bar->CheckMouseMove(currProgress / 100.0f);
    }
    if (currProgress >= 100.0f) {
        isProgressOK = true;
        EntryNextScene();
    }
}

LoadingAnimationManager* GameLoadingManager::GetLoadingAnimationManager() const {
    return loadingAnimationManager.get();
}

void GameLoadingManager::EntryNextScene() {
    if (asyncOperation) asyncOperation->allowActivation = true;
}

}  // namespace bistro
