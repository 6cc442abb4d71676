/*
 * Keeps two scenes alive, the active one and a persistent one, and swaps the active one for a
 * freshly built scene on request. Builders are stored by build index. A change request is either
 * carried out at once, parked in pendingIndex_ until CarryOutPendingChange, or paced by repeated
 * AdvanceAsync calls; all three routes end in DoLoad. A scene owns its root objects through
 * unique_ptr, and each root owns its subtree. Searches go through the active scene first, then the
 * persistent one.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

Scene::~Scene() = default;

// The answer is a copy of plain pointers, so a caller can destroy or move roots while walking it.
// Ownership stays with the scene.
std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

// Takes ownership and makes obj a root of this scene. An index of -1, or one at or past the end,
// appends. Only obj's own scene_ is set here; when a subtree comes from another scene the caller
// must also run SetSceneRecursive.
void Scene::AddRoot(std::unique_ptr<SceneObject> obj, int index) {
    obj->parent_ = nullptr;
    Transform::Moved();
    obj->scene_ = this;
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(obj));
    else
        roots_.insert(roots_.begin() + index, std::move(obj));
}

// Hands ownership to the caller, who destroys the object by dropping the result. The object's
// scene_ still points here afterwards. Null means obj is not a root of this scene.
std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == obj; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

int Scene::RootIndex(const SceneObject* obj) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == obj) return static_cast<int>(i);
    return -1;
}

void Scene::SetRootIndex(SceneObject* obj, int index) {
    auto owned = TakeRoot(obj);
    if (!owned) return;
    // Clamped after the object was taken out, so size() itself is a valid index and means last.
    // With roots A, B, C, moving A to 2 leaves B, C and inserts at 2, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, std::move(owned));
}

// Both scenes start with build index -1, so ActiveSceneIndex answers -1 until the first load.
SceneManager::SceneManager(Application& app)
    : app_(app),
      persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")),
      active_(std::make_unique<Scene>(-1, "Untitled")) {}

SceneManager::~SceneManager() = default;

// Registering an index again replaces its name and builder.
void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    builders_[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) const { return builders_.count(buildIndex) > 0; }

void SceneManager::UnregisterScene(int buildIndex) { builders_.erase(buildIndex); }

int SceneManager::ActiveSceneIndex() const { return active_->buildIndex(); }

// The order matters: FindActive and FindAllWithTag search in it, so objects of the active scene
// win over kept ones.
std::vector<Scene*> SceneManager::LoadedScenes() const { return {active_.get(), persistent_.get()}; }

void SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("scene {} is not registered", buildIndex);
        return;
    }
    // Inside a frame only the index is noted, since objects of the old scene may still be running.
    // A second request in the same frame overwrites the first.
    if (app_.inFrame())
        pendingIndex_ = buildIndex;
    else
        DoLoad(buildIndex);
}

// Only records the request; AdvanceAsync does the work. An unregistered index answers an operation
// that is already done, with progress 0 and completed not called.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = buildIndex;
    if (!HasScene(buildIndex)) {
        Log::Error("scene {} is not registered", buildIndex);
        op->isDone = true;
        return op;
    }
    async_ = op;
    asyncFrames_ = 0;
    return op;
}

void SceneManager::AdvanceAsync() {
    if (!async_) return;
    // Building a scene is one step for us, so the background part is paced over a few frames
    // for the progress bar, and stops at 0.9 until activation is allowed, as phones do.
    constexpr int kFramesToReady = 6;
    // The count stops at 6, so a held load stays ready however long activation is refused.
    // Progress runs 0.15 after the first call, 0.45 after the third and 0.9 from the sixth, which
    // also loads if activation is allowed.
    if (asyncFrames_ < kFramesToReady) ++asyncFrames_;
    // Exactly 0.9 once held: 0.9f * 6 / 6 rounds to just below it, which a bar waiting for 0.9 never passes.
    async_->progress = asyncFrames_ >= kFramesToReady ? 0.9f : 0.9f * static_cast<float>(asyncFrames_) / kFramesToReady;
    if (asyncFrames_ >= kFramesToReady && async_->allowActivation) {
        // The local pointer keeps the operation alive while async_ is cleared before DoLoad. A
        // builder or listener can thus start another background load without having it wiped out
        // here.
        auto op = async_;
        async_.reset();
        DoLoad(op->sceneIndex);
        op->progress = 1.0f;
        op->isDone = true;
        if (op->completed) op->completed();
    }
}

void SceneManager::CarryOutPendingChange() {
    if (pendingIndex_ < 0) return;
    int index = pendingIndex_;
    // Cleared before loading, so a LoadScene call made while the new scene is built leaves its own
    // pending index for the next round.
    pendingIndex_ = -1;
    DoLoad(index);
}

// The order is fixed: old objects go, the new empty scene becomes active, loading listeners run,
// the builder fills the scene, loaded listeners run. Objects in the persistent scene are left
// alone.
void SceneManager::DoLoad(int buildIndex) {
    const Entry& entry = builders_.at(buildIndex);
    // Everything not kept across scene changes goes, with its hooks.
    std::vector<Ref<SceneObject>> roots;
    // Destroying one root may run hooks that destroy another, so the roots are held as Ref and
    // tested again before use.
    for (auto* r : active_->GetRootObjects()) roots.push_back(Ref<SceneObject>(r));
    for (auto& r : roots)
        if (r) DestroyImmediate(r.get());
    // Must come before the builder, because SceneObject::Create puts parentless objects into the
    // active scene.
    active_ = std::make_unique<Scene>(buildIndex, entry.name);
    // Listeners are called from a copy, so one may add or remove listeners while the loop runs;
    // the change counts from the next load.
    auto loading = loadingListeners_;
    for (auto& [token, fn] : loading) fn(buildIndex);
    app_.BeginBuild();
    entry.builder();
    app_.EndBuild();
    auto listeners = loadedListeners_;
    for (auto& [token, fn] : listeners) fn(buildIndex);
}

// Drops waiting loads first, then empties the active scene before the persistent one. Both Scene
// objects stay, so their pointers remain valid.
void SceneManager::DestroyAll() {
    async_.reset();
    pendingIndex_ = -1;
    for (Scene* s : {active_.get(), persistent_.get()}) {
        std::vector<Ref<SceneObject>> roots;
        for (auto* r : s->GetRootObjects()) roots.push_back(Ref<SceneObject>(r));
        for (auto& r : roots)
            if (r) DestroyImmediate(r.get());
    }
}

SceneObject* SceneManager::FindActive(std::string_view nameOrPath) const {
    std::string_view first = nameOrPath;
    std::string_view rest;
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        first = nameOrPath.substr(0, slash);
        rest = nameOrPath.substr(slash + 1);
    }
    // A plain name is looked for anywhere, depth first in tree order (the active scene's roots,
    // then the kept ones); a path starts at a root.
    std::vector<const SceneObject*> order;
    for (Scene* s : LoadedScenes())
        for (const auto& r : s->roots_) order.push_back(r.get());
    if (slash != std::string_view::npos) {
        // Several roots may share the first name, so the search goes on when the rest of the path
        // is missing or inactive below one of them. For "A/B/C" first is "A" and rest is "B/C".
        for (const SceneObject* r : order) {
            if (!r->activeInHierarchy() || r->name() != first) continue;
            SceneObject* f = r->Find(rest);
            if (f && f->activeInHierarchy()) return f;
        }
        return nullptr;
    }
    // The stack is popped from the back, so roots and children are pushed in reverse to be visited
    // in tree order. An inactive object is dropped together with its whole subtree.
    std::vector<const SceneObject*> todo(order.rbegin(), order.rend());
    while (!todo.empty()) {
        const SceneObject* o = todo.back();
        todo.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (o->name() == first) return const_cast<SceneObject*>(o);
        for (int i = o->childCount() - 1; i >= 0; --i) todo.push_back(o->GetChild(i));
    }
    return nullptr;
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// Same walk as a plain name in FindActive, but it goes on after a match. One scene's stack is
// emptied before the next scene is pushed, so FindWithTag prefers the active scene.
std::vector<SceneObject*> SceneManager::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    std::vector<SceneObject*> todo;
    for (Scene* s : LoadedScenes()) {
        auto roots = s->GetRootObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) todo.push_back(*it);
        while (!todo.empty()) {
            SceneObject* o = todo.back();
            todo.pop_back();
            if (!o->activeInHierarchy()) continue;
            if (o->tag() == tag) out.push_back(o);
            for (int i = o->childCount() - 1; i >= 0; --i) todo.push_back(o->GetChild(i));
        }
    }
    return out;
}

int SceneManager::AddSceneLoadedListener(std::function<void(int)> fn) {
    // Both listener lists draw from one counter, so a token is unique across them and must go back
    // to the matching Remove method.
    int token = nextToken_++;
    loadedListeners_.emplace_back(token, std::move(fn));
    return token;
}

void SceneManager::RemoveSceneLoadedListener(int token) {
    std::erase_if(loadedListeners_, [&](const auto& p) { return p.first == token; });
}

int SceneManager::AddSceneLoadingListener(std::function<void(int)> fn) {
    int token = nextToken_++;
    loadingListeners_.emplace_back(token, std::move(fn));
    return token;
}

void SceneManager::RemoveSceneLoadingListener(int token) {
    std::erase_if(loadingListeners_, [&](const auto& p) { return p.first == token; });
}

}  // namespace engine
