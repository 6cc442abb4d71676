// A headless engine with the game's sound templates and four stand-in scenes: the hub (1) and the
// level (3) each hold a sound manager, the title (0) and the loading scene (2) hold none. The
// application core is present so that its sound switches can be flipped.
#pragma once

#include <string>

#include "content/templates/templates.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/pool/object_pool.h"
#include "engine/resources/resources.h"
#include "framework/audio/game_audio_manager.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace bistro_test {

class AudioFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        bistro::RegisterAudioTemplates();
        auto& scenes = app().scenes();
        auto withManager = [] { engine::Resources::Current().Instantiate("prefabs/Audio/GameAudioManager"); };
        scenes.RegisterScene(0, "Title", [] {});
        scenes.RegisterScene(1, "Hub", withManager);
        scenes.RegisterScene(2, "Loading", [] {});
        scenes.RegisterScene(3, "Level", withManager);
        engine::SceneObject* core = Make("GameManager");
        core->AddComponent<bistro::GameManager>();
    }

    void Load(int scene) { app().scenes().LoadScene(scene); }
    bistro::GameManager& Core() { return *bistro::GameManager::instance; }
    bistro::GameAudioManager* Audio() { return bistro::GameAudioManager::instance.get(); }
    engine::ObjectPool& Pool() { return *Audio()->spawnPool; }
    engine::AudioSystem& Sound() { return app().audio(); }

    // Steps until no effect of that key is out of the pool; false when that takes over 10 s.
    bool StepUntilReturned(const std::string& key) {
        for (int i = 0; i < 600; ++i) {
            if (Pool().SpawnedCount(key) == 0) return true;
            Step();
        }
        return false;
    }
};

}  // namespace bistro_test
