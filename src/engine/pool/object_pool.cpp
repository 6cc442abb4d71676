/*
 * Reuses scene objects built from named templates. Each template keeps a spawned list and an idle
 * queue: Spawn moves an instance from idle to spawned, or builds one if the limit allows, and
 * Despawn moves it back and switches it off. Update must run each frame, since it carries out
 * delayed despawns and destroys surplus idle instances. Spawn and despawn run component code that
 * may destroy the object or call the pool again, so the lists are changed before that code runs
 * and objects are held through checked references.
 */
#include "engine/pool/object_pool.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Slack for comparing times, so rounding doesn't push a due action to the next frame.
constexpr double kEps = 1e-9;
// An object marked for destruction still has a valid reference, but the pool already counts it as
// gone.
bool Alive(const Ref<SceneObject>& r) { return r && !r->destroying(); }
}  // namespace

ObjectPool* ObjectPool::Find(const std::string& name) {
    for (ObjectPool* p : FindAll<ObjectPool>(true))
        if (p->poolName == name) return p;
    return nullptr;
}

// The template is known by the name derived from its path, and that name is what Spawn expects.
bool ObjectPool::AddTemplate(const std::string& templatePath, const PoolOptions& options) {
    Resources::TemplateBuilder builder = Resources::FindTemplate(templatePath);
    if (!builder) {
        Log::Debug("pool {}: no object template at {}", poolName, templatePath);
        return false;
    }
    Template t;
    t.name = Resources::TemplateName(templatePath);
    t.path = templatePath;
    t.builder = std::move(builder);
    t.options = options;
    return Register(std::move(t));
}

bool ObjectPool::AddTemplate(const std::string& name, Resources::TemplateBuilder builder, const PoolOptions& options) {
    if (!builder) {
        Log::Debug("pool {}: template {} has no builder", poolName, name);
        return false;
    }
    Template t;
    t.name = name;
    t.builder = std::move(builder);
    t.options = options;
    return Register(std::move(t));
}

// Names are unique within a pool: a second template with the same name is refused and the first
// stays as it was.
bool ObjectPool::Register(Template t) {
    if (FindTemplate(t.name)) {
        Log::Debug("pool {}: template {} is already registered", poolName, t.name);
        return false;
    }
    templates_.push_back(std::move(t));
    Template& reg = templates_.back();
    int preload = reg.options.preloadAmount;
    // A negative limit means no limit. Preloading 10 with a limit of 4 builds 4.
    if (reg.options.limitAmount >= 0) preload = std::min(preload, reg.options.limitAmount);
    const double now = Time::timeAsDouble();
    for (int i = 0; i < preload; ++i) {
        SceneObject* o = MakeInstance(reg);
        // A failed build ends the preload, but the template stays registered with what was built.
        if (!o) break;
        Instance inst;
        inst.obj = o;
        inst.idleSince = now;
        reg.idle.push_back(inst);
    }
    // Preloaded instances count as idle, so a preload above cullAbove starts the cull countdown
    // too.
    Arm(reg, now);
    return true;
}

bool ObjectPool::HasTemplate(const std::string& name) const { return FindTemplate(name) != nullptr; }

ObjectPool::Template* ObjectPool::FindTemplate(const std::string& name) {
    for (auto& t : templates_)
        if (t.name == name) return &t;
    return nullptr;
}

const ObjectPool::Template* ObjectPool::FindTemplate(const std::string& name) const {
    for (const auto& t : templates_)
        if (t.name == name) return &t;
    return nullptr;
}

// Searches the spawned lists alone, so an idle instance has no template here. That is how a second
// Despawn of the same object is refused.
ObjectPool::Template* ObjectPool::TemplateOf(const SceneObject* instance, std::size_t* index) {
    if (!instance) return nullptr;
    for (auto& t : templates_)
        for (std::size_t i = 0; i < t.spawned.size(); ++i)
            if (t.spawned[i].obj.get() == instance) {
                if (index) *index = i;
                return &t;
            }
    return nullptr;
}

SceneObject* ObjectPool::MakeInstance(Template& t) {
    // Built switched off: its components wake on its first spawn, not here.
    SceneObject* o = Application::Current().resources().Build(t.builder, t.name + "(Clone)", sceneObject(), true);
    if (!o) return nullptr;
    // The first instance built supplies the local position, rotation and scale that later spawns
    // are reset to.
    if (!t.haveTransform) {
        t.haveTransform = true;
        t.position = o->transform().localPosition();
        t.rotation = o->transform().localRotation();
        t.scale = o->transform().localScale();
    }
    return o;
}

// Forgets instances destroyed from outside the pool, which would otherwise use up the limit or be
// handed out again.
void ObjectPool::Prune(Template& t) {
    std::erase_if(t.spawned, [](const Instance& i) { return !Alive(i.obj); });
    std::erase_if(t.idle, [](const Instance& i) { return !Alive(i.obj); });
}

SceneObject* ObjectPool::Spawn(const std::string& name) {
    Template* t = FindTemplate(name);
    if (!t) {
        Log::Debug("pool {}: no template named {}", poolName, name);
        return nullptr;
    }
    return SpawnFrom(*t, nullptr, nullptr);
}

SceneObject* ObjectPool::Spawn(const std::string& name, Vec3 worldPosition) {
    Template* t = FindTemplate(name);
    if (!t) {
        Log::Debug("pool {}: no template named {}", poolName, name);
        return nullptr;
    }
    return SpawnFrom(*t, &worldPosition, nullptr);
}

SceneObject* ObjectPool::Spawn(const std::string& name, Vec3 worldPosition, SceneObject* parent) {
    Template* t = FindTemplate(name);
    if (!t) {
        Log::Debug("pool {}: no template named {}", poolName, name);
        return nullptr;
    }
    return SpawnFrom(*t, &worldPosition, parent);
}

SceneObject* ObjectPool::SpawnFrom(Template& t, const Vec3* worldPosition, SceneObject* parent) {
    // Must come first, so that the idle front is a live object and the limit counts live
    // instances.
    Prune(t);
    Instance inst;
    if (!t.idle.empty()) {
        // The instance idle the longest is reused first.
        inst = t.idle.front();
        t.idle.pop_front();
    } else {
        const int total = static_cast<int>(t.spawned.size() + t.idle.size());
        if (t.options.limitAmount >= 0 && total >= t.options.limitAmount) {
            Log::Debug("pool {}: template {} is at its limit of {} instances", poolName, t.name, t.options.limitAmount);
            return nullptr;
        }
        inst.obj = MakeInstance(t);
        if (!inst.obj) return nullptr;
    }
    SceneObject* o = inst.obj.get();
    // Each spawn gets its own life number, which lets a delayed despawn tell this use of the
    // object from a later one.
    inst.life = nextLife_++;
    // Listed before activation, so component code that runs on waking can already find the
    // instance as spawned or despawn it.
    t.spawned.push_back(inst);
    SceneObject* target = parent ? parent : sceneObject();
    if (o->parent() != target) o->SetParent(target, false);
    Transform& tr = o->transform();
    // Undoes whatever the previous life did to rotation and scale. This follows the parent change
    // because the values are local to the new parent.
    tr.SetLocalRotation(t.rotation);
    tr.SetLocalScale(t.scale);
    if (worldPosition) tr.SetPosition(*worldPosition);
    else tr.SetLocalPosition(t.position);
    // Waking or OnSpawned may destroy the object, in which case the caller gets null.
    Ref<SceneObject> ref(o);
    o->SetActive(true);
    if (ref) Notify(o, "OnSpawned");
    return ref.get();
}

bool ObjectPool::Despawn(SceneObject* instance) {
    std::size_t idx = 0;
    Template* t = TemplateOf(instance, &idx);
    if (!t || instance->destroying()) {
        Log::Debug("pool {}: {} is not an instance spawned from it", poolName, instance ? instance->name() : "null");
        return false;
    }
    // Copied out because the erase below removes the entry; the move to idle happens before any
    // callback, so a Despawn of the same object from inside OnDespawned is refused instead of
    // recursing.
    Instance inst = t->spawned[idx];
    t->spawned.erase(t->spawned.begin() + static_cast<std::ptrdiff_t>(idx));
    inst.idleSince = Time::timeAsDouble();
    t->idle.push_back(inst);
    Arm(*t, inst.idleSince);
    Ref<SceneObject> ref(instance);
    // Sent while the object is still active, since Notify skips components that are not.
    Notify(instance, "OnDespawned");
    if (ref) instance->SetActive(false);
    // Brings an instance spawned under another parent back under the pool, so it no longer depends
    // on that parent's life.
    if (ref && instance->parent() != sceneObject()) instance->SetParent(sceneObject(), false);
    return true;
}

void ObjectPool::Despawn(SceneObject* instance, float delaySeconds) {
    std::size_t idx = 0;
    Template* t = TemplateOf(instance, &idx);
    if (!t) {
        Log::Debug("pool {}: {} is not an instance spawned from it", poolName, instance ? instance->name() : "null");
        return;
    }
    if (delaySeconds <= 0) {
        Despawn(instance);
        return;
    }
    // Stores the current life with the due time. If life 7 is despawned early and the object is
    // spawned again as life 8, this entry does nothing.
    delayed_.push_back({Ref<SceneObject>(instance), t->spawned[idx].life, Time::timeAsDouble() + delaySeconds});
}

void ObjectPool::DespawnAll() {
    // Despawn edits the spawned lists, so the loop runs over a copy. Each entry is checked again
    // because an earlier callback may have despawned or destroyed it.
    std::vector<Ref<SceneObject>> all;
    for (auto& t : templates_)
        for (auto& i : t.spawned) all.push_back(i.obj);
    for (auto& r : all)
        if (Alive(r) && IsSpawned(r.get())) Despawn(r.get());
}

bool ObjectPool::IsSpawned(const SceneObject* instance) const {
    if (!instance) return false;
    for (const auto& t : templates_)
        for (const auto& i : t.spawned)
            if (i.obj.get() == instance) return !instance->destroying();
    return false;
}

int ObjectPool::SpawnedCount(const std::string& name) const {
    const Template* t = FindTemplate(name);
    if (!t) return 0;
    // Dead entries stay listed until the next prune, so they are filtered out here.
    return static_cast<int>(std::count_if(t->spawned.begin(), t->spawned.end(), [](const Instance& i) { return Alive(i.obj); }));
}

int ObjectPool::IdleCount(const std::string& name) const {
    const Template* t = FindTemplate(name);
    if (!t) return 0;
    return static_cast<int>(std::count_if(t->idle.begin(), t->idle.end(), [](const Instance& i) { return Alive(i.obj); }));
}

// Starts the cull countdown when idle instances exceed cullAbove. A countdown already running is
// left alone, so frequent despawns can't keep putting it off.
void ObjectPool::Arm(Template& t, double now) {
    if (t.options.cullDespawned && !t.culling && static_cast<int>(t.idle.size()) > std::max(0, t.options.cullAbove)) {
        t.culling = true;
        t.nextCull = now + std::max(0.0f, t.options.cullDelay);
    }
}

// Destroys surplus idle instances in timed passes. With 12 idle, cullAbove 5, cullMaxPerPass 3 and
// a 10 s delay, successive passes leave 9, 6 and then 5.
void ObjectPool::Trim(Template& t, double now) {
    const PoolOptions& o = t.options;
    if (!o.cullDespawned) return;
    const int keep = std::max(0, o.cullAbove);
    if (static_cast<int>(t.idle.size()) <= keep) {
        // The surplus was used up by spawns, so the countdown is dropped and a later surplus waits
        // the full delay again.
        t.culling = false;
        return;
    }
    const double delay = std::max(0.0f, o.cullDelay);
    if (!t.culling) {
        t.culling = true;
        t.nextCull = now + delay;
    }
    if (now + kEps < t.nextCull) return;
    int excess = static_cast<int>(t.idle.size()) - keep;
    // A cullMaxPerPass of 0 or less removes the whole excess in one pass.
    int n = o.cullMaxPerPass > 0 ? std::min(excess, o.cullMaxPerPass) : excess;
    for (int i = 0; i < n; ++i) {
        Instance gone = t.idle.front();
        t.idle.pop_front();
        if (gone.obj) Destroy(gone.obj.get());
    }
    // Passes keep their period; after a long stall the next one counts from now.
    t.nextCull += delay;
    if (t.nextCull <= now) t.nextCull = now + delay;
    if (static_cast<int>(t.idle.size()) <= keep) t.culling = false;
}

void ObjectPool::Update() {
    const double now = Time::timeAsDouble();
    if (!delayed_.empty()) {
        // Due entries are taken out of delayed_ before any is carried out, because a despawn
        // callback may add new delayed despawns to that list.
        std::vector<DelayedDespawn> due;
        std::erase_if(delayed_, [&](const DelayedDespawn& d) {
            if (!Alive(d.obj)) return true;
            if (d.due <= now + kEps) {
                due.push_back(d);
                return true;
            }
            return false;
        });
        for (auto& d : due) {
            std::size_t idx = 0;
            Template* t = TemplateOf(d.obj.get(), &idx);
            // Only the life it was meant for: not after a despawn and a new spawn in between.
            if (t && t->spawned[idx].life == d.life) Despawn(d.obj.get());
        }
    }
    for (auto& t : templates_) {
        // Pruning first keeps destroyed instances from being counted as surplus.
        Prune(t);
        Trim(t, now);
    }
}

void ObjectPool::OnDestroy() {
    // Children go with the pool's object; instances spawned under other parents go too.
    std::vector<Ref<SceneObject>> elsewhere;
    // Instances are gathered before the lists are cleared, and destroyed after, so code run by
    // their destruction finds an empty pool.
    for (auto& t : templates_) {
        for (auto& i : t.spawned)
            if (Alive(i.obj) && !i.obj->IsChildOf(sceneObject())) elsewhere.push_back(i.obj);
        for (auto& i : t.idle)
            if (Alive(i.obj) && !i.obj->IsChildOf(sceneObject())) elsewhere.push_back(i.obj);
    }
    templates_.clear();
    delayed_.clear();
    for (auto& r : elsewhere)
        if (r) Destroy(r.get());
}

void ObjectPool::Notify(SceneObject* obj, const std::string& method) {
    // Targets are collected before any call, since a called method may add, disable or destroy
    // components; each is checked again just before its turn.
    std::vector<Ref<Component>> targets;
    for (Component* c : obj->GetComponentsInChildren<Component>())
        if (c->HasMethod(method)) targets.push_back(c);
    for (auto& r : targets)
        if (r && r->isActiveAndEnabled()) r->CallMethod(method, {});
}

}  // namespace engine
