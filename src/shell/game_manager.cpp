#include "shell/game_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace bistro {

engine::Ref<GameManager> GameManager::instance;

LanguageType GameManager::CurrentLanguage() {
    if (GameManager* core = instance.get()) return core->curLanguageType;
    return LanguageType::en_US;
}

void GameManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Log::Debug("A second GameManager on \"{}\" destroys itself", sceneObject()->name());
        engine::Destroy(sceneObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(sceneObject());
}

void GameManager::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

}  // namespace bistro
