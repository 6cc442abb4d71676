// Base of the per-scene caches: a scene singleton that refills itself for every scene as it loads,
// once the old scene is gone and before the new one's objects are built (they look things up while
// they are made), and that fills itself for the active scene when it is made late, inside one.
#pragma once

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "framework/base/base_scene_singleton.h"

namespace bistro {

template <class T>
class SceneCache : public BaseSceneSingleton<T> {
public:
    // Empties the scene set and loads the set of that scene (build index).
    virtual void LoadResourcesByScene(int enterScene) = 0;

protected:
    void Awake() override {
        engine::Ref<SceneCache> self(this);
        auto& scenes = engine::Application::Current().scenes();
        sceneListener_ = scenes.AddSceneLoadingListener([self](int scene) {
            if (SceneCache* cache = self.get()) cache->LoadResourcesByScene(scene);
        });
        // Only the hub and the level have sets of their own.
        const int active = scenes.ActiveSceneIndex();
        if (active == 1 || active == 3) LoadResourcesByScene(active);
    }
    void OnDestroy() override {
        if (sceneListener_) engine::Application::Current().scenes().RemoveSceneLoadingListener(sceneListener_);
    }

private:
    int sceneListener_ = 0;
};

}  // namespace bistro
