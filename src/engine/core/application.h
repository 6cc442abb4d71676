// The engine instance: owns the backend, the clocks, the scenes and every engine service, and
// runs one frame per Tick in a fixed, documented order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/draw_list.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/type_key.h"

namespace engine {

class Component;
class SceneObject;
class RoutineScheduler;
class TweenManager;
class Physics2D;
class EventSystem;
class Renderer;
class AudioSystem;
class Resources;
class PrefStore;
class Device;
class Http;
class JavaBridge;
class Settings;

struct AppConfig {
    std::string dataDir;      // the player's data folder; empty: $XDG_DATA_HOME/bistro
    std::string resourceDir;  // root of resources/; empty: BISTRO_RESOURCE_DIR or the source tree's
    // Further roots searched after resourceDir, in order, for what it lacks; the build's generated
    // resources (sounds made at build time) are always searched last.
    std::vector<std::string> extraResourceDirs;
    bool seeded = false;
    uint64_t seed = 0;
    float fixedDeltaTime = 1.0f / 60.0f;
    int maxPhysicsSteps = 8;
    float maxDeltaTime = 0.1f;     // a slower frame counts this much
    float stallSeconds = 1.0f;     // a frame longer than this (a stall) counts nothing
};

// The clocks of the current frame.
struct Clock {
    float timeScale = 1;
    float deltaTime = 0;          // scaled
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 1.0f / 60.0f;
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;         // scaled time of the physics steps
    int32_t frameCount = -1;      // 0 on the first frame
    int physicsStepsThisFrame = 0;
    bool inPhysicsStep = false;
    float accumulator = 0;
};

// The frame's phases, in order; hooks of each phase can be added for tests and tools.
enum class FramePhase { Input, Clocks, Physics, Update, Animate, Late, Draw, EndOfFrame, Sweep };

class Application {
public:
    explicit Application(AppConfig config = {}, std::unique_ptr<Backend> backend = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static Application* CurrentOrNull();

    // One frame of dt real seconds.
    void Tick(float dt);
    // Frames on real time until Quit (or maxFrames > 0 frames have run); targetFps 0: as fast as possible.
    int Run(int maxFrames = 0, int targetFps = 60);
    void Quit() { quitRequested_ = true; }
    // Ends the game as destroying the application does, up to the player's data: every object is
    // destroyed (making its last writes) and the store is committed and closed. What is left frees
    // memory and the window only. The destructor calls it too (a second call does nothing).
    void End();
    bool quitRequested() const { return quitRequested_; }
    bool inFrame() const { return inFrame_; }

    const AppConfig& config() const { return config_; }
    Backend& backend() { return *backend_; }
    // The headless backend when this instance runs one, else null.
    HeadlessBackend* headless() { return dynamic_cast<HeadlessBackend*>(backend_.get()); }
    Clock& clock() { return clock_; }
    int32_t frameCount() const { return clock_.frameCount; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    Physics2D& physics() { return *physics_; }
    EventSystem& events() { return *events_; }
    Renderer& renderer() { return *renderer_; }
    AudioSystem& audio() { return *audio_; }
    Resources& resources() { return *resources_; }
    PrefStore& prefs();
    Device& device() { return *device_; }
    Http& http();
    JavaBridge& bridge() { return *bridge_; }
    Settings& settings() { return *settings_; }
    // The last frame's draw list (collected now when the frame was drawn without one).
    const DrawList& lastDrawList() {
        CollectLateFrame();
        return drawList_;
    }
    // Off (the default): every frame's draw list is collected and presented. On: a frame's list is
    // collected only for a backend that needs every frame or a screen capture of that frame, and
    // otherwise only when it is read (lastDrawList, the backend reading its frame), from the
    // objects as they stand then. Either way the frame does what drawing it does for the game
    // (canvases placed, layout, skeletons catching up with their animators): the game plays the
    // same. Reading right after the frame's draw phase gives the list drawing would have given;
    // read after the frame's end, it shows what has changed since (destroys, a new scene).
    void CollectDrawListsOnRead(bool on) { collectOnRead_ = on; }
    bool collectsDrawListsOnRead() const { return collectOnRead_; }
    const std::string& dataDir() const { return config_.dataDir; }
    const std::string& resourceDir() const { return config_.resourceDir; }

    // Input for the next frame (any backend).
    void InjectInput(const InputEvent& e) { injected_.push_back(e); }
    // Runs fn on the main loop at the start of a coming frame; safe from any thread.
    void Post(std::function<void()> fn);

    // Writes the screen to a PNG file at the end of this frame (or the next, outside a frame).
    void CaptureScreen(std::string path, std::function<void(bool ok)> done = nullptr);

    // Hooks run after the engine's own work of a phase; for tests and tools.
    int AddPhaseHook(FramePhase phase, std::function<void()> fn);
    void RemovePhaseHook(int token);

    // Build scopes: components made inside one wake up (Awake, OnEnable) when the outermost ends,
    // so a template's components see their whole object tree and its settings.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // For the object system.
    // The lists the frame's passes walk: components to start, and those with a per-frame, a
    // fixed-step and a late hook. A component leaves a hook's list once the engine's own empty
    // version of that hook has run for it (its class has none), and the start list once started.
    enum Hook { Hook_Start, Hook_Update, Hook_Fixed, Hook_Late, Hook_Count };
    void DropHook(Component* c, Hook hook);
    // The component's switches changed (active and enabled, started, being destroyed): its entries
    // in the lists are marked again for whether a pass must look at them.
    void HookStateChanged(Component* c);
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void DeferComponent(Component* c) { deferred_.push_back(Ref<Component>(c)); }
    void QueueDestroy(SceneObject* obj, float delay = 0);
    void QueueDestroy(Component* c);
    void SweepDestroyed();
    static void DestroyObjectNow(SceneObject* obj);
    static void DestroyComponentNow(Component* c);
    std::size_t componentCount() const;
    // First component of T (in creation order) on an active object of a loaded scene.
    template <class T> T* FindFirst() const;
    template <class T> std::vector<T*> FindAll(bool includeInactive = false) const;
    const std::vector<Component*>& allComponents() const { return components_; }

    // The components of one type, in creation order, those being destroyed or inactive included:
    // gathered at the first look-up of the type, then kept up to date as components come and go,
    // so that looking one up again casts nothing.
    struct TypeList {
        const void* type;
        void* (*cast)(Component*);  // the component as the type, or null
        std::vector<std::pair<Component*, void*>> members;
    };
    template <class T> const TypeList& ComponentsOfType() const;

private:
    void RunPhaseHooks(FramePhase phase);
    void DrainPosted();
    void RunPhysics();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroyTimers();
    void FinishCaptures();
    void CompactComponents();
    void DrawFrame();
    void CollectLateFrame();

    AppConfig config_;
    std::unique_ptr<Backend> backend_;
    Clock clock_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<JavaBridge> bridge_;
    std::unique_ptr<Settings> settings_;

    const TypeList& MakeTypeList(const void* type, void* (*cast)(Component*)) const;

    std::vector<Component*> components_;  // creation order; null where destroyed
    bool componentsDirty_ = false;
    std::vector<Component*> hooks_[Hook_Count];  // creation order; null where gone
    // By index in hooks_: whether the pass has anything to do for the entry (it would start it, run
    // its hook or drop it). Most entries of a frame are of inactive objects waiting to start or for
    // their hooks: the passes skip them here without reading the components themselves.
    std::vector<uint8_t> hookLooks_[Hook_Count];
    static bool HookLooks(const Component* c, int hook);
    bool hooksDirty_ = false;
    mutable std::vector<std::unique_ptr<TypeList>> typeLists_;
    int passDepth_ = 0;
    std::vector<Ref<Component>> deferred_;
    int buildDepth_ = 0;
    struct PendingDestroy {
        Ref<SceneObject> obj;
        Ref<Component> comp;
        double at = 0;  // scaled time
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingDestroy> timedDestroys_;

    std::vector<InputEvent> injected_;
    std::vector<InputEvent> frameInput_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    struct Capture {
        std::string path;
        std::function<void(bool)> done;
    };
    std::vector<Capture> captures_;

    struct PhaseHook {
        int token;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<PhaseHook> phaseHooks_;
    int nextHookToken_ = 1;

    DrawList drawList_;
    bool collectOnRead_ = false;
    bool drawListLate_ = false;  // this frame was drawn without collecting its list
    bool inFrame_ = false;
    bool quitRequested_ = false;
    Application* previous_ = nullptr;
};

}  // namespace engine

#include "engine/core/scene_object.h"

namespace engine {
template <class T>
const Application::TypeList& Application::ComponentsOfType() const {
    const void* key = &detail::TypeKey<T>::key;
    for (const auto& list : typeLists_)
        if (list->type == key) return *list;
    return MakeTypeList(key, [](Component* c) -> void* { return dynamic_cast<T*>(c); });
}
template <class T>
T* Application::FindFirst() const {
    for (const auto& [c, t] : ComponentsOfType<T>().members)
        if (!c->destroying() && c->sceneObject()->activeInHierarchy()) return static_cast<T*>(t);
    return nullptr;
}
template <class T>
std::vector<T*> Application::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& [c, t] : ComponentsOfType<T>().members)
        if (!c->destroying() && (includeInactive || c->sceneObject()->activeInHierarchy()))
            out.push_back(static_cast<T*>(t));
    return out;
}

// Shorthands over the current application.
template <class T> T* FindFirst() { return Application::Current().FindFirst<T>(); }
template <class T> std::vector<T*> FindAll(bool includeInactive = false) {
    return Application::Current().FindAll<T>(includeInactive);
}
// Calls a method by name on the active object of that name; unknown objects or methods only log.
bool SendMessage(const std::string& objectName, const std::string& method, const MethodArg& arg = {});

}  // namespace engine
