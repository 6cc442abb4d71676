/*
 * Builds and rearranges the object tree and passes activity changes and named method calls through
 * it. A parent owns its children through unique_ptr and a scene owns the roots, so moving an
 * object means detaching it, holding the pointer, and handing it to the new owner. Each object
 * caches activeInHierarchy_ and scene_, which must be refreshed down the subtree after a move.
 * Every change of parent_ is paired with Transform::Moved(), and changes to child or component
 * lists raise treeChanges_ so that cached searches can be dropped.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(this) {}

SceneObject::~SceneObject() {
    // Components go first: they may still look at their children while they are torn down.
    ComponentsChanged();
    components_.clear();
    // Needed a second time: a look-up made during the teardown may have filled the type cache
    // again with pointers to components that are now gone.
    ComponentsChanged();
    children_.clear();
}

// The tree owns the new object; the caller gets a plain pointer. Under an inactive parent the
// object starts with activeSelf_ true but activeInHierarchy_ false.
SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> obj(new SceneObject(std::move(name)));
    SceneObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        Transform::Moved();
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
        ++treeChanges_;
    } else {
        Scene* scene = Application::Current().scenes().ActiveScene();
        raw->scene_ = scene;
        scene->AddRoot(std::move(obj));
    }
    return raw;
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// The component is owned, linked to its object and registered before it is refreshed, so its hooks
// find it in place. During a build the refresh is put off, because the objects and components it
// relies on may not have been made yet.
Component* SceneObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    ComponentsChanged();
    Application& app = Application::Current();
    app.RegisterComponent(raw);
    if (app.building()) {
        raw->deferred_ = true;
        app.DeferComponent(raw);
    } else {
        raw->Refresh();
    }
    return raw;
}

void SceneObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // A root has no parent to hold it back, so it counts as having an active one.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Nothing changed here means nothing changes below, so the subtree is skipped. A child with
    // activeSelf_ false therefore stays untouched when its parent is switched on.
    if (now == activeInHierarchy_) return;
    // Stored before the hooks run, so they see the new state. The children are later given the
    // field and not the local value, so a switch made by a hook is respected.
    activeInHierarchy_ = now;
    Ref<SceneObject> self(this);
    // Hooks may add or remove components and children while we walk; index loops stay valid.
    for (std::size_t i = 0; i < components_.size() && self; ++i) components_[i]->Refresh();
    for (std::size_t i = 0; i < children_.size() && self; ++i)
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void SceneObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

// An object counts as a child of itself, which is how SetParent also refuses to put an object
// under itself.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = this; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// Gives the object's ownership to the caller; dropping the result destroys the object and its
// subtree. scene_ is left as it was, and activity is not recomputed, so the caller has to settle
// both. Null means the object was not found where it should hang.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& p) { return p.get() == this; });
        if (it == sib.end()) return nullptr;
        std::unique_ptr<SceneObject> me = std::move(*it);
        sib.erase(it);
        ++treeChanges_;
        parent_ = nullptr;
        Transform::Moved();
        return me;
    }
    if (scene_) return scene_->TakeRoot(this);
    return nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Warning("cannot put {} under its own descendant {}", name_, newParent->name_);
        return;
    }
    // World values must be read while the old parent is still in place; after the detach they
    // would be computed without it.
    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();
    // With no new parent the object becomes a root of the scene it is already in, which may be the
    // persistent one.
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    std::unique_ptr<SceneObject> me = DetachFromParent();
    if (!me) return;
    if (newParent) {
        parent_ = newParent;
        Transform::Moved();
        newParent->children_.push_back(std::move(me));
        ++treeChanges_;
    } else {
        targetScene->AddRoot(std::move(me));
    }
    // Crossing scenes changes scene_ for the whole subtree, not only for the moved object.
    if (targetScene != scene_) SetSceneRecursive(targetScene);
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3::One();
        // The local scale is the world scale divided by the new parent's: world 6 under a parent
        // of 2 gives 3. On an axis where the parent's scale is 0 the world value is used as it is,
        // to avoid dividing by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Last, so that hooks fired by a change of activity see the final parent, scene and transform.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// A linear search among the siblings, or among the scene's roots. Answers -1 when the object is in
// neither list.
int SceneObject::GetSiblingIndex() const {
    if (parent_) {
        const auto& sib = parent_->children_;
        for (std::size_t i = 0; i < sib.size(); ++i)
            if (sib[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    return scene_ ? scene_->RootIndex(this) : -1;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) {
        if (scene_) scene_->SetRootIndex(this, index);
        return;
    }
    auto& sib = parent_->children_;
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    // The index is the final position, counted with the object itself taken out. With A, B, C, D,
    // moving A to 2 leaves B, C, D and inserts at 2, giving B, C, A, D. An unchanged position
    // returns early and leaves treeChanges_ alone.
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (index == cur) return;
    std::unique_ptr<SceneObject> me = std::move(sib[static_cast<std::size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    sib.insert(sib.begin() + index, std::move(me));
    ++treeChanges_;
}

// Any index past the end is clamped to the last place, for children and roots alike.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are skipped, so "A//B" and "A/B/" both find what "A/B" finds, and an empty
        // path answers this object.
        if (step.empty()) continue;
        const SceneObject* next = nullptr;
        // The first child with the name is taken and there is no going back: if two children are
        // called "A" and only the second has a "B", "A/B" answers null.
        for (const auto& ch : cur->children_)
            if (ch->name_ == step) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

// Looks at a child, then at everything below it, before the next sibling. This object's own name
// is not tested.
SceneObject* SceneObject::FindDeep(std::string_view name) const {
    for (const auto& ch : children_) {
        if (ch->name_ == name) return ch.get();
        if (SceneObject* f = ch->FindDeep(name)) return f;
    }
    return nullptr;
}

// Components being destroyed are included. An inactive object ends the walk for its whole subtree
// unless includeInactive is set.
void SceneObject::CollectComponents(std::vector<Component*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) out.push_back(c.get());
    for (const auto& ch : children_) ch->CollectComponents(out, includeInactive);
}

bool SceneObject::Invoke(const std::string& method, const MethodArg& arg) {
    bool ran = false;
    Ref<SceneObject> self(this);
    // A called method may destroy this object, so self is tested before components_ is read. The
    // index loop also reaches components that are added during the calls.
    for (std::size_t i = 0; self && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // The call stands left of ||, so it still happens when an earlier component has already
        // answered true.
        if (c->HasMethod(method)) ran = c->CallMethod(method, arg) || ran;
    }
    if (!ran) Log::Debug("no method {} on object {}", method, name_);
    return ran;
}

bool SceneObject::BroadcastMessage(const std::string& method, const MethodArg& arg, bool includeInactive) {
    std::vector<Component*> all;
    CollectComponents(all, includeInactive);
    // Works on a snapshot taken before the first call, unlike Invoke: components added meanwhile
    // are not called, and those destroyed meanwhile are skipped through their Ref.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    bool ran = false;
    for (auto& r : refs)
        if (r && r->HasMethod(method)) ran = r->CallMethod(method, arg) || ran;
    if (!ran) Log::Debug("no method {} below object {}", method, name_);
    return ran;
}

void Destroy(SceneObject* obj) {
    if (obj) Application::Current().QueueDestroy(obj);
}
void Destroy(SceneObject* obj, float delaySeconds) {
    if (obj) Application::Current().QueueDestroy(obj, delaySeconds);
}
void Destroy(Component* c) {
    if (c) Application::Current().QueueDestroy(c);
}

// Keeping one object keeps its whole tree, since the root is what moves. A root already in the
// persistent scene is left where it is.
void DontDestroyOnLoad(SceneObject* obj) {
    if (!obj) return;
    SceneObject* root = obj->root();
    Scene* persistent = Application::Current().scenes().PersistentScene();
    if (root->scene() == persistent) return;
    std::unique_ptr<SceneObject> owned = root->DetachFromParent();
    if (!owned) return;
    persistent->AddRoot(std::move(owned));
    // AddRoot set only the root's scene_, so the descendants are brought along here.
    root->SetSceneRecursive(persistent);
}

}  // namespace engine
