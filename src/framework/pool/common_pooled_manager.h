// Base of the game's pool owners: a scene component beside one object pool on the same scene object.
// It names the pool, registers its object templates with their pool options when it wakes, and then
// hands out and takes back instances by template name (the last part of the template's path).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/pool/object_pool.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "framework/pool/pooled_template.h"

namespace bistro {

class CommonPooledManager : public engine::Component {
public:
    // The pool's name, from GetPoolName when the manager wakes (kept for reference).
    std::string poolName;
    // The object pool on the same scene object.
    engine::Ref<engine::ObjectPool> spawnPool;

    virtual std::string GetPoolName() = 0;
    // Registers this manager's templates.
    virtual void AddPrefabs() = 0;

    // Loads the template at the resource path and registers it with these options (limitAmount -1:
    // no limit); its instances are asked for by the path's last part.
    void AddPrefab(const std::string& path, int preloadAmount, bool cullDespawned, int cullAbove, int cullDelay,
                   int cullMaxPerPass, int limitAmount);
    // Every template of a list, in its order.
    template <std::size_t N>
    void AddPrefabList(const std::array<PooledTemplate, N>& list) {
        for (const PooledTemplate& t : list) AddPrefab(t);
    }
    void AddPrefab(const PooledTemplate& t);
    // The same for a template given by its builder, asked for by name.
    void AddPrefab(const std::string& name, engine::Resources::TemplateBuilder builder, int preloadAmount,
                   bool cullDespawned, int cullAbove, int cullDelay, int cullMaxPerPass, int limitAmount);

    // An idle instance of the template (or a new one), switched on under the pool's object; null
    // (and a log line) for a name this pool does not know.
    engine::Transform* SpawnPrefab(const std::string& name);
    engine::SceneObject* SpawnPrefabObj(const std::string& name);

    // Returns the instance to the pool at once (it is switched off).
    void DespawnPrefab(engine::SceneObject* instance);
    void DespawnPrefab(engine::Transform* instance);
    // A routine for the caller to start on one of its own components: it waits delayTime seconds of
    // game time (standing still in pause), then returns the instance. It stops with the caller's
    // component, and does nothing when the instance was returned (and perhaps handed out again)
    // in the meantime.
    engine::Routine DespawnPrefab(float delayTime, engine::SceneObject* instance);

    // Returns every active child of the pool's object whose name contains the text.
    void DeSpawnAllSceneObject(const std::string& name);

protected:
    // Names the pool, takes the pool component (adding one when the object has none) and registers
    // the templates. Derived managers with a one-instance rule call it from their own Awake.
    void Awake() override;
    void InitPooledManager();

private:
    static engine::Routine DespawnLater(engine::Ref<CommonPooledManager> manager, float delayTime,
                                        engine::Ref<engine::SceneObject> instance, uint32_t spawnSerial);
    uint32_t SpawnSerial(const engine::SceneObject* instance) const;

    // How often each instance has been handed out, by instance id: a delayed return belongs to one
    // hand-out only.
    std::map<int, uint32_t> spawnSerials_;
};

}  // namespace bistro
