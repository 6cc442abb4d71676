// The loading scene's driver: loads the scene the application core asked for (the level) in the
// background with its activation held back, fills the progress bar one percent a frame at most
// towards the load's progress, and lets the scene activate when the bar is full.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace bistro {

class LoadingAnimationManager;
class MouseBar;

class GameLoadingManager : public engine::Component {
public:
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    // The shown progress in percent, a whole number 0..100.
    float currProgress = 0;
    // The bar has reached 100.
    bool isProgressOK = false;
    // Set in the scene.
    engine::Ref<MouseBar> mouseBar;
    engine::Ref<LoadingAnimationManager> loadingAnimationManager;

    LoadingAnimationManager* GetLoadingAnimationManager() const;
    // Lets the held-back scene activate.
    void EntryNextScene();

    // The bar's next value: one percent more while the load's progress (0.9 counts as done, as the
    // engine holds a load without activation there) is ahead of it.
    static float NextProgress(float current, float loadProgress);

protected:
    void Start() override;
    void Update() override;

private:
    int sceneToLoad_ = -1;
};

}  // namespace bistro
