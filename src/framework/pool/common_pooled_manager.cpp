/*
 * Connects a pool owner to the object pool beside it: waking picks or adds the pool and registers
 * the templates, and later spawns and returns go through spawnPool. Every successful spawn raises
 * a count kept per instance id, which a delayed return compares to tell whether its instance has
 * since been put to another use. Before InitPooledManager has run there is no pool, so
 * registrations are dropped, spawns give null and returns do nothing.
 */
#include "framework/pool/common_pooled_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace bistro {

namespace {
engine::PoolOptions Options(int preloadAmount, bool cullDespawned, int cullAbove, int cullDelay, int cullMaxPerPass,
                            int limitAmount) {
    engine::PoolOptions o;
    o.preloadAmount = preloadAmount;
    o.cullDespawned = cullDespawned;
    o.cullAbove = cullAbove;
    o.cullDelay = static_cast<float>(cullDelay);
    o.cullMaxPerPass = cullMaxPerPass;
    o.limitAmount = limitAmount;
    return o;
}
}  // namespace

void CommonPooledManager::Awake() { InitPooledManager(); }

void CommonPooledManager::InitPooledManager() {
    poolName = GetPoolName();
    engine::ObjectPool* pool = GetComponent<engine::ObjectPool>();
    if (!pool) {
        // The scene should have put one beside the manager; without it nothing could be pooled.
        engine::Log::Debug("pool manager {} on {} has no object pool beside it; adding one", poolName,
                           sceneObject()->name());
        pool = sceneObject()->AddComponent<engine::ObjectPool>();
    }
    pool->poolName = poolName;
    spawnPool = pool;
    // Must come after spawnPool is set: AddPrefab drops a template when there is no pool, and
    // nothing registers it again later.
    AddPrefabs();
}

void CommonPooledManager::AddPrefab(const std::string& path, int preloadAmount, bool cullDespawned, int cullAbove,
                                    int cullDelay, int cullMaxPerPass, int limitAmount) {
    if (!spawnPool) {
        engine::Log::Debug("pool manager {}: no pool to register {} in", poolName, path);
        return;
    }
    spawnPool->AddTemplate(path, Options(preloadAmount, cullDespawned, cullAbove, cullDelay, cullMaxPerPass, limitAmount));
}

void CommonPooledManager::AddPrefab(const PooledTemplate& t) {
    AddPrefab(std::string(t.path), t.preloadAmount, t.cullDespawned, t.cullAbove, t.cullDelay, t.cullMaxPerPass,
              t.limitAmount);
}

void CommonPooledManager::AddPrefab(const std::string& name, engine::Resources::TemplateBuilder builder,
                                    int preloadAmount, bool cullDespawned, int cullAbove, int cullDelay,
                                    int cullMaxPerPass, int limitAmount) {
    if (!spawnPool) {
        engine::Log::Debug("pool manager {}: no pool to register {} in", poolName, name);
        return;
    }
    // The builder is moved into the call, so it must not be used here afterwards.
    spawnPool->AddTemplate(name, std::move(builder),
                           Options(preloadAmount, cullDespawned, cullAbove, cullDelay, cullMaxPerPass, limitAmount));
}

engine::SceneObject* CommonPooledManager::SpawnPrefabObj(const std::string& name) {
    if (!spawnPool) {
        engine::Log::Debug("pool manager {}: no pool to spawn {} from", poolName, name);
        return nullptr;
    }
    engine::SceneObject* obj = spawnPool->Spawn(name);
    // The first hand-out makes the count 1, the next 2. A failed spawn counts nothing, and an
    // instance taken from spawnPool directly would bypass this count.
    if (obj) ++spawnSerials_[obj->GetInstanceID()];
    return obj;
}

engine::Transform* CommonPooledManager::SpawnPrefab(const std::string& name) {
    engine::SceneObject* obj = SpawnPrefabObj(name);
    return obj ? &obj->transform() : nullptr;
}

void CommonPooledManager::DespawnPrefab(engine::SceneObject* instance) {
    if (!instance) return;
    if (!spawnPool) {
        engine::Log::Debug("pool manager {}: no pool to return {} to", poolName, instance->name());
        return;
    }
    spawnPool->Despawn(instance);
}

void CommonPooledManager::DespawnPrefab(engine::Transform* instance) {
    if (instance) DespawnPrefab(instance->sceneObject());
}

// Not a coroutine itself, so the serial is read at the moment of this call rather than when the
// returned routine first runs; a reuse in between is therefore noticed too.
engine::Routine CommonPooledManager::DespawnPrefab(float delayTime, engine::SceneObject* instance) {
    return DespawnLater(engine::Ref<CommonPooledManager>(this), delayTime, engine::Ref<engine::SceneObject>(instance),
                        SpawnSerial(instance));
}

// Holds Refs instead of raw pointers because the manager or the instance may be destroyed during
// the wait. Say the serial was 3 at the call: if the instance is returned and spawned again it
// becomes 4, and the routine ends without touching it. If it was returned but not respawned, the
// serial is still 3, and IsSpawned stops a second return.
engine::Routine CommonPooledManager::DespawnLater(engine::Ref<CommonPooledManager> manager, float delayTime,
                                                  engine::Ref<engine::SceneObject> instance, uint32_t spawnSerial) {
    co_await engine::WaitSeconds(delayTime);
    CommonPooledManager* m = manager.get();
    engine::SceneObject* obj = instance.get();
    if (!m || !obj || obj->destroying()) co_return;
    // Returned and handed out again while we waited: that new use is not ours to end.
    if (m->SpawnSerial(obj) != spawnSerial || !m->spawnPool || !m->spawnPool->IsSpawned(obj)) co_return;
    m->DespawnPrefab(obj);
}

// Gives 0 for null or for an instance never handed out through SpawnPrefabObj.
uint32_t CommonPooledManager::SpawnSerial(const engine::SceneObject* instance) const {
    if (!instance) return 0;
    auto it = spawnSerials_.find(instance->GetInstanceID());
    return it == spawnSerials_.end() ? 0 : it->second;
}

// Matches by substring, so "AimTips" takes in the instances of all three aim tips, and an empty
// name matches every active child.
void CommonPooledManager::DeSpawnAllSceneObject(const std::string& name) {
    if (!spawnPool) return;
    engine::SceneObject* root = sceneObject();
    // The child count is read afresh at every step: returning an instance may move children.
    for (int i = 0; i < root->childCount(); ++i) {
        engine::SceneObject* child = root->GetChild(i);
        if (child && child->activeSelf() && child->name().find(name) != std::string::npos) DespawnPrefab(child);
    }
}

}  // namespace bistro
