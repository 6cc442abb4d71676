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
        engine::Application& app = engine::Application::Current();
        if (app.inFrame()) {
            engine::Destroy(sceneObject());
        } else {
            // Outside a frame a destroy happens at once, which would free this component while
            // the engine is still adding it; the object goes at the start of the next frame.
            engine::Ref<engine::SceneObject> self = sceneObject();
            app.Post([self] {
                if (self) engine::Destroy(self.get());
            });
        }
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(sceneObject());
}

void GameManager::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

}  // namespace bistro
