// A named pool of object templates on a manager object: instances are made once and then spawned
// (switched on) and despawned (switched off, kept for reuse) instead of being built and destroyed
// each time. Idle instances live under the pool's object; the pool's death takes all its instances.
//
// - An instance is a copy of its template named "<template>(Clone)", and keeps that name across
//   reuse. It is built switched off, so its components wake (Awake, then OnEnable) on its first
//   spawn; each later spawn runs OnEnable again but never Start.
// - Spawn sets the parent (the pool's object unless one is given), resets the instance's local
//   rotation and scale to the template's and places it (the given world position, else the
//   template's local position), switches it on, then calls "OnSpawned" on every component below it
//   that publishes that method. Despawn first calls "OnDespawned", then switches it off and puts it
//   back under the pool's object.
// - limitAmount >= 0 caps the instances (spawned and idle together): past it Spawn answers null and
//   logs. -1: no cap.
// - Trimming (cullDespawned): while a template has more than cullAbove idle instances, a pass every
//   cullDelay seconds destroys up to cullMaxPerPass of them (0 or less: no cap), those idle longest
//   first. The first pass comes cullDelay seconds after the excess appeared (at registration or at a
//   despawn), the next ones cullDelay apart while the excess lasts. Trimming and delayed
//   despawns run on scaled game time: they stand still while the game is paused.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace engine {

struct PoolOptions {
    int preloadAmount = 0;
    bool cullDespawned = false;
    int cullAbove = 0;
    float cullDelay = 0;  // seconds between trimming passes
    int cullMaxPerPass = 0;
    int limitAmount = -1;
};

class ObjectPool : public Component {
public:
    std::string poolName;

    // The first live pool of that name in the loaded scenes, or null.
    static ObjectPool* Find(const std::string& name);

    // Registers a template by resource path; its name is the path's last part. Makes the preloaded
    // instances at once. False (and a log line) for an unknown path or a name already registered.
    bool AddTemplate(const std::string& templatePath, const PoolOptions& options = {});
    // The same with a builder; name is what Spawn asks for.
    bool AddTemplate(const std::string& name, Resources::TemplateBuilder builder, const PoolOptions& options = {});
    bool HasTemplate(const std::string& name) const;

    // Null (and a log line) for an unknown name or a template at its limit.
    SceneObject* Spawn(const std::string& name);
    SceneObject* Spawn(const std::string& name, Vec3 worldPosition);
    SceneObject* Spawn(const std::string& name, Vec3 worldPosition, SceneObject* parent);

    // Returns the instance at once; false (and a log line) when it is not spawned from this pool.
    bool Despawn(SceneObject* instance);
    // Returns it after delaySeconds of scaled time; dropped when the instance is despawned (and
    // perhaps spawned again) or destroyed before then.
    void Despawn(SceneObject* instance, float delaySeconds);
    void DespawnAll();
    bool IsSpawned(const SceneObject* instance) const;

    int SpawnedCount(const std::string& name) const;
    int IdleCount(const std::string& name) const;
    int TotalCount(const std::string& name) const { return SpawnedCount(name) + IdleCount(name); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Instance {
        Ref<SceneObject> obj;
        uint32_t life = 0;    // grows at every spawn; a delayed despawn belongs to one life
        double idleSince = 0; // scaled time it went idle
    };
    struct Template {
        std::string name;
        std::string path;  // empty for a builder template
        Resources::TemplateBuilder builder;
        PoolOptions options;
        std::vector<Instance> spawned;
        std::deque<Instance> idle;
        // Local transform the builder gave the template's root.
        Vec3 position{};
        float rotation = 0;
        Vec3 scale{1, 1, 1};
        bool haveTransform = false;
        bool culling = false;
        double nextCull = 0;
    };
    struct DelayedDespawn {
        Ref<SceneObject> obj;
        uint32_t life;
        double due;
    };

    bool Register(Template t);
    Template* FindTemplate(const std::string& name);
    const Template* FindTemplate(const std::string& name) const;
    Template* TemplateOf(const SceneObject* instance, std::size_t* index = nullptr);
    SceneObject* MakeInstance(Template& t);
    SceneObject* SpawnFrom(Template& t, const Vec3* worldPosition, SceneObject* parent);
    void Prune(Template& t);
    // Starts the trimming clock when idle instances exceed what is kept.
    void Arm(Template& t, double now);
    void Trim(Template& t, double now);
    static void Notify(SceneObject* obj, const std::string& method);

    std::deque<Template> templates_;  // stable addresses: spawning may register more
    std::vector<DelayedDespawn> delayed_;
    uint32_t nextLife_ = 1;
};

}  // namespace engine
