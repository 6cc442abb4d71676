#include "framework/audio/comon_audio.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "shell/game_manager.h"

namespace bistro {

engine::Ref<ComonAudio> ComonAudio::instance;

void ComonAudio::Awake() {
    engine::Log::Debug("初始化 ComonAudio");
    ComonAudio* live = instance.get();
    if (!live || live->destroying()) {
        engine::Log::Debug("ComonAudio == null ");
        instance = this;
    } else if (live != this) {
        engine::Log::Debug("ComonAudio != null ");
        // A second player must not start its music for the moments before it goes.
        engine::Destroy(sceneObject());
        return;
    }
    audioSource = GetComponent<engine::AudioSource>();
    CheckCrtScenePlay();
    engine::DontDestroyOnLoad(sceneObject());
    // Scene changes made without the application core (tools, tests) are followed too; following
    // one twice changes nothing.
    engine::Ref<ComonAudio> self(this);
    sceneListener_ = engine::Application::Current().scenes().AddSceneLoadingListener([self](int scene) {
        if (ComonAudio* player = self.get()) player->CheckPlay(scene);
    });
}

void ComonAudio::OnDestroy() {
    if (sceneListener_) engine::Application::Current().scenes().RemoveSceneLoadingListener(sceneListener_);
    if (instance.get() == this) instance.Reset();
}

void ComonAudio::CheckPlay(int sceneNum) {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (sceneNum == 3 || sceneNum == 2) {
        source->Stop();
        return;
    }
    GameManager* core = GameManager::instance.get();
    source->mute = core ? !core->IsOpenMusic : false;
    if (!source->isPlaying()) source->Play();
}

void ComonAudio::CheckCrtScenePlay() { CheckPlay(engine::Application::Current().scenes().ActiveSceneIndex()); }

}  // namespace bistro
