/*
 * Builds the engine's services, drives them through one fixed sequence per Tick, and keeps the
 * lists that components are called from. Each hook has a list of components and, beside it, a byte
 * mark per entry telling the passes whether to look at it. While a pass runs, passDepth_ is above
 * 0 and gone components only leave nulls; CompactComponents closes the gaps at the frame's end.
 * Queued destroys are carried out by SweepDestroyed late in Tick. g_current is the Application
 * that Current answers with, switched for the length of each Tick.
 */
#include "engine/core/application.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/png.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "engine/phone/java_bridge.h"
#include "engine/physics/physics2d.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/renderer.h"

namespace engine {
namespace {
Application* g_current = nullptr;

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/bistro; with
// neither variable the directory is relative to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/bistro";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/bistro";
    return "./bistro-data";
}

std::string DefaultResourceDir() {
    if (const char* env = std::getenv("BISTRO_RESOURCE_DIR"); env && *env) return env;
    return std::string(BISTRO_SOURCE_DIR) + "/resources";
}
}  // namespace

// Ends the process when there is no Application. Code that may run without one asks CurrentOrNull
// instead, as the destroy functions below do.
Application& Application::Current() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no Application is running\n");
        std::abort();
    }
    return *g_current;
}

Application* Application::CurrentOrNull() { return g_current; }

Application::Application(AppConfig config, std::unique_ptr<Backend> backend)
    : config_(std::move(config)), backend_(std::move(backend)) {
    previous_ = g_current;
    // Set before any service is built, so their constructors can already reach this Application
    // through Current.
    g_current = this;
    if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
    if (config_.dataDir.empty()) config_.dataDir = DefaultDataDir();
    if (config_.resourceDir.empty()) config_.resourceDir = DefaultResourceDir();
    if (config_.seeded) Random::Seed(config_.seed);
    clock_.fixedDeltaTime = config_.fixedDeltaTime;
    settings_ = std::make_unique<Settings>(config_.resourceDir + "/config/settings.json");
    device_ = std::make_unique<Device>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    tweens_ = std::make_unique<TweenManager>(*this);
    physics_ = std::make_unique<Physics2D>(*this);
    events_ = std::make_unique<EventSystem>(*this);
    renderer_ = std::make_unique<Renderer>(*this);
    audio_ = std::make_unique<AudioSystem>(*this);
    resources_ = std::make_unique<Resources>(*this);
    bridge_ = std::make_unique<JavaBridge>(*this);
    backend_->SetFrameSource([this] { CollectLateFrame(); });
}

void Application::End() {
    // The callback holds this, so it is taken back before the objects and services go.
    backend_->SetFrameSource(nullptr);
    drawListLate_ = false;
    // Objects first, while every service they may call on their way out still stands.
    scenes_->DestroyAll();
    // Hooks run by DestroyAll may have queued further destroys; they are carried out while the
    // services still exist.
    SweepDestroyed();
    if (prefs_) prefs_->Close();
}

Application::~Application() {
    End();
    http_.reset();
    bridge_.reset();
    routines_.reset();
    tweens_.reset();
    resources_.reset();
    audio_.reset();
    renderer_.reset();
    events_.reset();
    physics_.reset();
    scenes_.reset();
    prefs_.reset();
    device_.reset();
    settings_.reset();
    // Restored last, so that code run by the services' destructors still finds this Application.
    g_current = previous_;
}

PrefStore& Application::prefs() {
    if (!prefs_) prefs_ = std::make_unique<PrefStore>(config_.dataDir + "/prefs.sqlite");
    return *prefs_;
}

Http& Application::http() {
    if (!http_) http_ = std::make_unique<Http>(*this);
    return *http_;
}

// Can be called from another thread: it only queues fn, which then runs inside Tick on the ticking
// thread.
void Application::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Application::DrainPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Taken out under the lock and run without it. A function that calls Post would otherwise
        // lock the same mutex twice; what it posts runs in the next Tick.
        batch.swap(posted_);
    }
    for (auto& fn : batch) fn();
}

void Application::CaptureScreen(std::string path, std::function<void(bool)> done) {
    captures_.push_back({std::move(path), std::move(done)});
}

void Application::FinishCaptures() {
    if (captures_.empty()) return;
    // Moved out first, so a capture asked for by a done callback goes into a fresh list and is
    // served next frame.
    auto list = std::move(captures_);
    captures_.clear();
    for (auto& c : list) {
        PixelImage img;
        Vec2 size = backend_->ScreenSize();
        // No file is written when the pixels cannot be read; done is called with the result either
        // way.
        bool ok = backend_->ReadPixels(Rect(0, 0, size.x, size.y), img) && WritePngFile(c.path, img);
        if (!ok) Log::Error("screen capture to {} failed", c.path);
        if (c.done) c.done(ok);
    }
}

int Application::AddPhaseHook(FramePhase phase, std::function<void()> fn) {
    int token = nextHookToken_++;
    phaseHooks_.push_back({token, phase, std::move(fn)});
    return token;
}

// Empties the function but leaves the entry, so the indexes in RunPhaseHooks hold when a hook
// removes itself or another.
void Application::RemovePhaseHook(int token) {
    for (auto& h : phaseHooks_)
        if (h.token == token) h.fn = nullptr;
}

void Application::RunPhaseHooks(FramePhase phase) {
    // The size is read again at each step, so a hook added for this same phase while it runs is
    // called in the same round.
    for (std::size_t i = 0; i < phaseHooks_.size(); ++i)
        if (phaseHooks_[i].phase == phase && phaseHooks_[i].fn) {
            // Called through a copy: the hook may add hooks, which can move the vector's storage,
            // or remove itself, which would destroy the function while it runs.
            auto fn = phaseHooks_[i].fn;
            fn();
        }
}

void Application::EndBuild() {
    if (buildDepth_ <= 0) return;
    // Only the outermost scope wakes the components; an inner one just lowers the depth.
    if (--buildDepth_ > 0) return;
    // Wake in creation order; hooks that build more objects get their own (immediate) scope.
    std::vector<Ref<Component>> batch;
    batch.swap(deferred_);
    // Every flag is cleared before the first Refresh, so a component that wakes early does not
    // find later ones of its batch still marked deferred. The refs are tested again below, since
    // one component's wake-up may destroy another.
    for (auto& r : batch)
        if (r) r->deferred_ = false;
    for (auto& r : batch)
        if (r) r->Refresh();
}

// Enters the component in the main list and in every hook list, and stores its position in each,
// so that it can be removed later without a search. hooks_ and hookLooks_ must grow and shrink
// together, as they share indexes.
void Application::RegisterComponent(Component* c) {
    c->updateIndex_ = components_.size();
    components_.push_back(c);
    for (int h = 0; h < Hook_Count; ++h) {
        c->hookIndex_[h] = hooks_[h].size();
        hooks_[h].push_back(c);
        hookLooks_[h].push_back(HookLooks(c, h));
    }
    // Keeps the type lists made so far up to date; MakeTypeList fills a new one from the
    // components already there.
    for (const auto& list : typeLists_)
        if (void* t = list->cast(c)) {
            list->members.emplace_back(c, t);
            ++c->typeLists_;
        }
}

void Application::UnregisterComponent(Component* c) {
    if (c->updateIndex_ < components_.size() && components_[c->updateIndex_] == c) {
        // Nulled, not erased, because a pass further up the stack may be walking by index.
        components_[c->updateIndex_] = nullptr;
        componentsDirty_ = true;
    }
    c->updateIndex_ = static_cast<std::size_t>(-1);
    for (int h = 0; h < Hook_Count; ++h) DropHook(c, static_cast<Hook>(h));
    // Its type is gone by now (this runs in its destructor): it leaves the lists it is in by address.
    for (std::size_t i = 0; i < typeLists_.size() && c->typeLists_ > 0; ++i) {
        auto& members = typeLists_[i]->members;
        const auto it = std::find_if(members.begin(), members.end(), [c](const auto& m) { return m.first == c; });
        if (it != members.end()) {
            members.erase(it);
            --c->typeLists_;
        }
    }
}

// Scans the components once; Register and Unregister keep the list current afterwards. Members
// come in creation order, as components_ grows at its end and compaction keeps the order. Each
// list has its own allocation, so the reference returned holds when more lists are added.
const Application::TypeList& Application::MakeTypeList(const void* type, void* (*cast)(Component*)) const {
    auto list = std::make_unique<TypeList>();
    list->type = type;
    list->cast = cast;
    for (Component* c : components_)
        if (c)
            if (void* t = cast(c)) {
                list->members.emplace_back(c, t);
                ++c->typeLists_;
            }
    typeLists_.push_back(std::move(list));
    return *typeLists_.back();
}

void Application::DropHook(Component* c, Hook hook) {
    // A reference, so the index becomes -1 in the component itself. That value fails the range
    // check, and dropping the same hook twice does nothing.
    std::size_t& at = c->hookIndex_[hook];
    std::vector<Component*>& list = hooks_[hook];
    if (at < list.size() && list[at] == c) {
        list[at] = nullptr;
        hookLooks_[hook][at] = 0;
        hooksDirty_ = true;
    }
    at = static_cast<std::size_t>(-1);
}

namespace {
// The first index from i on (below n) whose mark is set, else n; eight marks at a time, as most
// are clear.
std::size_t NextLook(const std::vector<uint8_t>& looks, std::size_t i, std::size_t n) {
    // With n = 20 and the first mark at 13, the first word is clear and i goes to 8; the second
    // word is not, so the byte loop walks from 8 to 13. The copy into word avoids an unaligned
    // read.
    const uint8_t* data = looks.data();
    while (i + 8 <= n) {
        uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (word != 0) break;
        i += 8;
    }
    while (i < n && !data[i]) ++i;
    return i;
}
}  // namespace

// The mark is a first filter, and the passes test the component again before calling it. For Start
// it is also set on components that have already started, so that RunUpdates comes by and drops
// them from the list.
bool Application::HookLooks(const Component* c, int hook) {
    // What the passes below test, read from the component.
    if (hook == Hook_Start) return c->started_ || (c->live_ && !c->destroying_);
    return c->live_ && c->started_ && !c->destroying_;
}

// Has to follow changes to live_, started_ or destroying_. The passes skip entries with a clear
// mark, so a stale one would keep a live component from being called.
void Application::HookStateChanged(Component* c) {
    for (int h = 0; h < Hook_Count; ++h) {
        const std::size_t at = c->hookIndex_[h];
        if (at < hooks_[h].size() && hooks_[h][at] == c) hookLooks_[h][at] = HookLooks(c, h);
    }
}

std::size_t Application::componentCount() const {
    std::size_t n = 0;
    for (auto* c : components_)
        if (c) ++n;
    return n;
}

void Application::CompactComponents() {
    // Moving entries during a pass would make it skip or repeat components.
    if (passDepth_ > 0) return;
    if (hooksDirty_) {
        for (int h = 0; h < Hook_Count; ++h) {
            std::vector<Component*>& list = hooks_[h];
            std::vector<uint8_t>& looks = hookLooks_[h];
            std::size_t w = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                Component* c = list[i];
                if (!c) continue;
                // Entries slide down in place and keep their order: A, null, B becomes A, B, and
                // B's stored index goes from 2 to 1. The mark moves along with its component.
                c->hookIndex_[h] = w;
                looks[w] = looks[i];
                list[w++] = c;
            }
            list.resize(w);
            looks.resize(w);
        }
        hooksDirty_ = false;
    }
    if (!componentsDirty_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < components_.size(); ++r) {
        if (!components_[r]) continue;
        components_[w] = components_[r];
        components_[w]->updateIndex_ = w;
        ++w;
    }
    components_.resize(w);
    componentsDirty_ = false;
}

void Application::QueueDestroy(SceneObject* obj, float delay) {
    if (!obj) return;
    if (delay > 0) {
        // Measured on scaled time, so a time scale of 0 holds the timer. The object is not marked
        // yet and goes on running until the timer is due.
        timedDestroys_.push_back({Ref<SceneObject>(obj), {}, clock_.time + delay});
        return;
    }
    // A second request for an object already marked is dropped, so it is queued once.
    if (obj->destroying_) return;
    obj->destroying_ = true;
    // The whole subtree stops getting hooks from now on.
    std::vector<SceneObject*> todo{obj};
    while (!todo.empty()) {
        SceneObject* o = todo.back();
        todo.pop_back();
        o->destroying_ = true;
        for (auto& ch : o->children_) todo.push_back(ch.get());
    }
    destroyQueue_.push_back({Ref<SceneObject>(obj), {}, 0});
    // Outside a frame too the object waits for the next frame's end: a component that destroys its
    // own object while it wakes inside AddComponent must still be there when AddComponent returns.
}

void Application::QueueDestroy(Component* c) {
    if (!c || c->destroying_) return;
    c->destroying_ = true;
    // Clears the marks, so the passes skip the component although it still exists until the sweep.
    HookStateChanged(c);
    destroyQueue_.push_back({{}, Ref<Component>(c), 0});
    // As for objects, also outside a frame: swept at the next frame's end.
}

// Drops timers whose object is already gone and passes due ones to QueueDestroy without a delay.
// Nothing is destroyed here; the sweep that follows in Tick does that. The small tolerance lets a
// timer fire on its frame despite rounding.
void Application::RunDestroyTimers() {
    if (timedDestroys_.empty()) return;
    std::vector<PendingDestroy> due;
    std::erase_if(timedDestroys_, [&](const PendingDestroy& p) {
        if (!p.obj) return true;
        if (p.at <= clock_.time + 1e-9) {
            due.push_back(p);
            return true;
        }
        return false;
    });
    for (auto& p : due)
        if (p.obj) QueueDestroy(p.obj.get());
}

void Application::SweepDestroyed() {
    if (passDepth_ > 0) return;
    // Hooks of the destroyed may destroy more; keep going until nothing is left (bounded).
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        // Taken out first, so destroys queued by the hooks form the next round. Whatever is left
        // after 64 rounds stays queued for the next sweep.
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& p : batch) {
            if (p.obj) DestroyObjectNow(p.obj.get());
            else if (p.comp) DestroyComponentNow(p.comp.get());
        }
    }
}

// Marks the component, refreshes it, calls OnDestroy if it ever woke, and only then frees it. The
// ref is checked after each step that runs hooks, because a hook may already have destroyed the
// component.
void Application::DestroyComponentNow(Component* c) {
    if (!c) return;
    Ref<Component> ref(c);
    c->destroying_ = true;
    if (Application* app = CurrentOrNull()) app->HookStateChanged(c);
    c->Refresh();
    if (ref && c->awoken_) c->OnDestroy();
    if (!ref) return;
    SceneObject* owner = c->owner_;
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            // Leaves the list first and is freed at the end of this block, so its destructor runs
            // when the owner no longer lists it.
            std::unique_ptr<Component> gone = std::move(*it);
            list.erase(it);
            owner->ComponentsChanged();
            break;
        }
}

// Works in three rounds over the whole subtree: all components are marked and refreshed, then
// those that woke get OnDestroy, and last the objects are freed. An OnDestroy hook thus runs
// before this function frees any object of the subtree.
void Application::DestroyObjectNow(SceneObject* obj) {
    if (!obj) return;
    Ref<SceneObject> ref(obj);
    // Collect the subtree, parents first.
    std::vector<Ref<SceneObject>> objs;
    std::vector<SceneObject*> todo{obj};
    while (!todo.empty()) {
        SceneObject* o = todo.back();
        todo.pop_back();
        o->destroying_ = true;
        objs.push_back(Ref<SceneObject>(o));
        // Pushed in reverse because the stack hands back the last one first: children A and B are
        // pushed as B, A and visited as A, B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) todo.push_back(it->get());
    }
    std::vector<Ref<Component>> comps;
    for (auto& o : objs)
        for (auto& c : o->components_) comps.push_back(Ref<Component>(c.get()));
    for (auto& c : comps)
        if (c) {
            c->destroying_ = true;
            if (Application* app = CurrentOrNull()) app->HookStateChanged(c.get());
            c->Refresh();
        }
    for (auto& c : comps)
        if (c && c->awoken_) c->OnDestroy();
    // A hook may have destroyed the object itself, leaving nothing to detach.
    if (!ref) return;
    std::unique_ptr<SceneObject> owned = obj->DetachFromParent();
    owned.reset();
}

// Turns the frame's scaled time into steps of fixed length and carries the rest over. With a step
// of 0.02 and a frame of 0.05, two steps run and 0.01 stays in the accumulator. A step length of 0
// or less turns physics off.
void Application::RunPhysics() {
    clock_.physicsStepsThisFrame = 0;
    const double step = clock_.fixedDeltaTime;
    if (step <= 0) return;
    clock_.accumulator += clock_.deltaTime;
    // The tolerance lets a step run when rounding leaves the sum a hair short; the clamp below
    // removes the tiny negative rest. With a cap of 3, a frame of 0.1 at a step of 0.02 runs three
    // steps, and the 0.04 left is cut to 0.01998, just under one step.
    while (clock_.accumulator + 1e-7 >= step && clock_.physicsStepsThisFrame < config_.maxPhysicsSteps) {
        clock_.accumulator -= static_cast<float>(step);
        if (clock_.accumulator < 0) clock_.accumulator = 0;
        ++clock_.physicsStepsThisFrame;
        clock_.fixedTime += step;
        clock_.inPhysicsStep = true;
        physics_->Step(clock_.fixedDeltaTime);
        ++passDepth_;
        const std::vector<Component*>& fixed = hooks_[Hook_Fixed];
        const std::vector<uint8_t>& looks = hookLooks_[Hook_Fixed];
        // Taken before the pass, so components added by a FixedUpdate wait for the next step.
        std::size_t n = fixed.size();
        for (std::size_t i = NextLook(looks, 0, n); i < n; i = NextLook(looks, i + 1, n)) {
            Component* c = fixed[i];
            if (c && c->live_ && c->started_ && !c->destroying()) c->FixedUpdate();
        }
        --passDepth_;
        clock_.inPhysicsStep = false;
    }
    // Past the cap the backlog is dropped rather than carried into later frames.
    if (clock_.physicsStepsThisFrame >= config_.maxPhysicsSteps && clock_.accumulator > step)
        clock_.accumulator = static_cast<float>(step) * 0.999f;
}

void Application::RunUpdates() {
    // While this is above 0, SweepDestroyed and CompactComponents return at once, so the indexes
    // below keep their meaning.
    ++passDepth_;
    // The lists only ever grow at their ends during a pass, and a gone component leaves a null:
    // indexes stay valid, and those made during the pass wait for the next one.
    const std::vector<Component*>& starting = hooks_[Hook_Start];
    const std::vector<uint8_t>& startLooks = hookLooks_[Hook_Start];
    std::size_t n = starting.size();
    for (std::size_t i = NextLook(startLooks, 0, n); i < n; i = NextLook(startLooks, i + 1, n)) {
        Component* c = starting[i];
        if (!c) continue;
        if (c->started_) {
            // Already started by another way: it only has to leave the list.
            DropHook(c, Hook_Start);
        } else if (c->live_ && !c->destroying()) {
            // Dropped before the call, so Start is not run again whatever the hook does. A
            // component that is not live yet stays in the list and gets its turn in a later frame.
            DropHook(c, Hook_Start);
            c->RunStart();
        }
    }
    const std::vector<Component*>& updating = hooks_[Hook_Update];
    const std::vector<uint8_t>& updateLooks = hookLooks_[Hook_Update];
    n = updating.size();
    for (std::size_t i = NextLook(updateLooks, 0, n); i < n; i = NextLook(updateLooks, i + 1, n)) {
        Component* c = updating[i];
        if (c && c->live_ && c->started_ && !c->destroying()) c->Update();
    }
    --passDepth_;
}

void Application::RunLateUpdates() {
    ++passDepth_;
    const std::vector<Component*>& late = hooks_[Hook_Late];
    const std::vector<uint8_t>& looks = hookLooks_[Hook_Late];
    std::size_t n = late.size();
    for (std::size_t i = NextLook(looks, 0, n); i < n; i = NextLook(looks, i + 1, n)) {
        Component* c = late[i];
        if (c && c->live_ && c->started_ && !c->destroying()) c->LateUpdate();
    }
    --passDepth_;
}

// Runs one frame in a fixed order that later steps rely on: the clocks are set before physics,
// updates, routines and tweens use them, and destroys wait until every pass is over.
void Application::Tick(float dt) {
    Application* outer = g_current;
    g_current = this;
    inFrame_ = true;

    // 1. Input from the backend and from tests, then answers posted from other threads.
    frameInput_.clear();
    backend_->PollEvents(frameInput_);
    frameInput_.insert(frameInput_.end(), injected_.begin(), injected_.end());
    injected_.clear();
    for (const auto& e : frameInput_)
        if (e.kind == InputKind::Quit) quitRequested_ = true;
    DrainPosted();
    bridge_->DeliverDue(frameInput_);
    events_->Process(frameInput_);
    RunPhaseHooks(FramePhase::Input);

    // 2. Clocks.
    float raw = dt;
    // Written as a negation so that a NaN becomes 0 as well as a negative time.
    if (!(raw >= 0)) raw = 0;
    // A stall counts as no time at all, a merely slow frame as the maximum. With limits of 1 s and
    // 0.1 s, a frame of 0.3 s counts as 0.1 and one of 3 s as 0.
    if (raw > config_.stallSeconds) raw = 0;
    else if (raw > config_.maxDeltaTime) raw = config_.maxDeltaTime;
    clock_.unscaledDeltaTime = raw;
    // A time scale of 0 stops time and physics, while unscaledTime runs on.
    clock_.deltaTime = raw * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += raw;
    ++clock_.frameCount;
    RunPhaseHooks(FramePhase::Clocks);

    // 3. Physics steps on scaled time.
    RunPhysics();
    RunPhaseHooks(FramePhase::Physics);

    // 4. Start hooks, then per-frame hooks, in creation order.
    RunUpdates();
    RunPhaseHooks(FramePhase::Update);

    // 5. Routines, then tweens.
    routines_->ResumeFrame();
    tweens_->Advance(clock_.deltaTime, clock_.unscaledDeltaTime);
    RunPhaseHooks(FramePhase::Animate);

    // 6. Late hooks, drawing, end-of-frame routines and screen captures.
    RunLateUpdates();
    RunPhaseHooks(FramePhase::Late);
    DrawFrame();
    audio_->Update();
    RunPhaseHooks(FramePhase::Draw);
    FinishCaptures();
    routines_->ResumeEndOfFrame();
    RunPhaseHooks(FramePhase::EndOfFrame);

    // 7. Deferred destroys, then a requested scene change.
    RunDestroyTimers();
    SweepDestroyed();
    inFrame_ = false;
    scenes_->AdvanceAsync();
    scenes_->CarryOutPendingChange();
    // Sweeps again for objects that the scene change queued, before the lists are compacted.
    SweepDestroyed();
    CompactComponents();
    RunPhaseHooks(FramePhase::Sweep);
    g_current = outer;
}

void Application::DrawFrame() {
    drawList_.Clear();
    drawList_.screenSize = backend_->ScreenSize();
    // Collecting can be put off only when the backend can do without this frame and no capture
    // waits, as FinishCaptures reads the pixels later in the same Tick.
    if (collectOnRead_ && !backend_->NeedsEveryFrame() && captures_.empty()) {
        renderer_->DrawWithoutList();
        drawListLate_ = true;
        return;
    }
    drawListLate_ = false;
    renderer_->Collect(drawList_);
    backend_->Present(drawList_);
}

void Application::CollectLateFrame() {
    if (!drawListLate_) return;
    // Cleared first, so that a read made while collecting or presenting returns at once instead of
    // coming back in here.
    drawListLate_ = false;
    Application* outer = g_current;
    // The backend may ask for the frame outside Tick, when another Application or none is current.
    g_current = this;
    drawList_.Clear();
    drawList_.screenSize = backend_->ScreenSize();
    renderer_->CollectLate(drawList_);
    backend_->Present(drawList_);
    g_current = outer;
}

// Ticks until a quit is requested or maxFrames have run, and answers the number of frames. A
// maxFrames of 0 or less sets no limit, and a targetFps of 0 or less never waits.
int Application::Run(int maxFrames, int targetFps) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    const auto frameTime = targetFps > 0 ? std::chrono::duration<double>(1.0 / targetFps) : std::chrono::duration<double>(0);
    int frames = 0;
    while (!quitRequested_ && (maxFrames <= 0 || frames < maxFrames)) {
        auto now = clock::now();
        // Measured from the start of one frame to the start of the next, so it includes the wait;
        // the first frame has nothing to measure from.
        float dt = frames == 0 ? 0.0f : std::chrono::duration<float>(now - last).count();
        last = now;
        Tick(dt);
        ++frames;
        // No wait after the last frame: the run ends now.
        const bool ending = quitRequested_ || (maxFrames > 0 && frames >= maxFrames);
        if (targetFps > 0 && !ending) {
            auto spent = clock::now() - now;
            // At 50 frames per second a frame lasts 20 ms, so after 5 ms of work it sleeps 15 ms.
            if (spent < frameTime) std::this_thread::sleep_for(frameTime - spent);
        }
    }
    return frames;
}

// Skips the queue, unlike QueueDestroy: the object and its subtree are gone when this returns, and
// plain pointers to them must not be used again.
void DestroyImmediate(SceneObject* obj) { Application::DestroyObjectNow(obj); }
void DestroyImmediate(Component* c) { Application::DestroyComponentNow(c); }

bool SendMessage(const std::string& objectName, const std::string& method, const MethodArg& arg) {
    SceneObject* obj = Application::Current().scenes().FindActive(objectName);
    if (!obj) {
        Log::Debug("message {} to {}: no such active object", method, objectName);
        return false;
    }
    // False can thus mean that no active object has the name, or be the answer of Invoke itself.
    return obj->Invoke(method, arg);
}

}  // namespace engine
