#include "content/content.h"

#include "content/scenes/placeholder_scene.h"
#include "content/templates/templates.h"
#include "engine/core/application.h"

void RegisterContent() {
    // Templates are registered once for the process; scenes with each application.
    static const bool templates = [] {
        bistro::RegisterAudioTemplates();
        bistro::RegisterPopUpWindowTemplate();
        return true;
    }();
    (void)templates;
    engine::SceneManager& scenes = engine::Application::Current().scenes();
    scenes.RegisterScene(0, "Title", BuildPlaceholderScene);
}
