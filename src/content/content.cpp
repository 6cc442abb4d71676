#include "content/content.h"

#include "content/scenes/placeholder_scene.h"
#include "engine/core/application.h"

void RegisterContent() {
    engine::SceneManager& scenes = engine::Application::Current().scenes();
    scenes.RegisterScene(0, "Title", BuildPlaceholderScene);
}
