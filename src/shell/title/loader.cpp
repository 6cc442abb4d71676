#include "shell/title/loader.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/comon_audio.h"
#include "framework/base/template_path_constant.h"
#include "shell/game_manager.h"

namespace bistro {

void Loader::Awake() {
    engine::Resources& resources = engine::Resources::Current();
    if (!GameManager::instance) {
        if (!GameManager::isRelease) {
            if (engine::Resources::HasTemplate(TemplatePathConstant::ConsoleWindow)) {
                if (engine::SceneObject* console = resources.Instantiate(TemplatePathConstant::ConsoleWindow))
                    engine::DontDestroyOnLoad(console);
            } else {
                engine::Log::Debug("Loader: no log console in this build");
            }
        }
        // Its creation runs the core's start-up, the SDK's init answer included.
        if (!resources.Instantiate(TemplatePathConstant::GameManager))
            engine::Log::Error("Loader: the application core cannot be made: no template {}",
                               TemplatePathConstant::GameManager);
    }
    if (!ComonAudio::instance) resources.Instantiate(AudioConstant::MainBGM_Path);
    // The frame loop runs at Target_Frame_Rate and the window keeps the screen awake by itself.
    engine::Log::Debug("Loader: {} frames a second", Target_Frame_Rate);
}

}  // namespace bistro
