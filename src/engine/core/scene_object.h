// An object of a scene: a name, a place in the object tree, a transform and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_key.h"

namespace engine {

class Component;
class Scene;

// A component found by type: the component and the same pointer cast to the type looked for.
struct TypeMatch {
    Component* component;
    void* cast;
};

// The components of one object that are of one type, in the object's order, those being destroyed
// included; what SceneObject::ComponentsOf answers. Looking up other types meanwhile is fine; it
// stays valid until a component is added to the object or removed from it.
template <class T>
class ComponentRange {
public:
    ComponentRange(const std::vector<TypeMatch>& matches, uint32_t first, uint32_t count)
        : matches_(&matches), first_(first), last_(first + count) {}
    class iterator {
    public:
        iterator(const std::vector<TypeMatch>* matches, uint32_t i) : matches_(matches), i_(i) {}
        T* operator*() const { return static_cast<T*>((*matches_)[i_].cast); }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        const std::vector<TypeMatch>* matches_;
        uint32_t i_;
    };
    iterator begin() const { return iterator(matches_, first_); }
    iterator end() const { return iterator(matches_, last_); }
    bool empty() const { return first_ == last_; }
    std::size_t size() const { return last_ - first_; }
    // The i-th match with its component.
    const TypeMatch& match(std::size_t i) const { return (*matches_)[first_ + i]; }

private:
    const std::vector<TypeMatch>* matches_;
    uint32_t first_, last_;
};

using MethodArg = std::variant<std::monostate, std::string, int>;

class SceneObject : public Object {
public:
    // Makes an object under parent, or as a root of the active scene when parent is null.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool destroying() const { return destroying_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    SceneObject* root();
    Scene* scene() const { return scene_; }
    // Moves the object under another parent (null: a root of its scene). With worldPositionStays
    // the world position, rotation and scale are kept, otherwise the local ones.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject* ancestor) const;

    // Walks a slash path of child names below this object ("Above/CenterObject"); inactive
    // children count. Null when a step is missing.
    SceneObject* Find(std::string_view path) const;
    // First descendant (depth first) with this name, or null.
    SceneObject* FindDeep(std::string_view name) const;

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Every component of this type, those being destroyed too, without a new vector: for the
    // engine's per-frame look-ups. Kept per type until a component is added or removed, so a
    // repeated look-up costs a few comparisons instead of a cast of every component.
    template <class T> ComponentRange<T> ComponentsOf() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls a method published under this name on every component of the object.
    // An unknown name writes a debug line and does nothing; answers whether anything ran.
    bool Invoke(const std::string& method, const MethodArg& arg = {});
    // Same, on this object and every descendant (active ones only unless includeInactive).
    bool BroadcastMessage(const std::string& method, const MethodArg& arg = {}, bool includeInactive = false);

    // For the scene system.
    std::unique_ptr<SceneObject> DetachFromParent();

    // Grows whenever any object's children or components are added, removed or reordered (and
    // when an object goes): what was found by walking object trees holds while it stands still.
    static uint64_t treeChanges() { return treeChanges_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Application;
    friend class Component;
    friend void DontDestroyOnLoad(SceneObject* obj);
    explicit SceneObject(std::string name);

    Component* AttachComponent(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* s);
    void CollectComponents(std::vector<Component*>& out, bool includeInactive) const;
    template <class T> void CollectComponentsOf(std::vector<T*>& out, bool includeInactive) const;
    // Forgets the look-ups by type: a component was added or removed.
    void ComponentsChanged() const {
        typeIndex_.clear();
        typeMatches_.clear();
        ++treeChanges_;
    }
    static inline uint64_t treeChanges_ = 1;
    // The slot of the look-up of one type; filled on first use after a change.
    struct TypeSlot {
        const void* type;
        uint32_t first;
        uint32_t count;
    };
    template <class T> TypeSlot SlotOf() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<TypeSlot> typeIndex_;
    mutable std::vector<TypeMatch> typeMatches_;  // the slots' components, one run per slot
};

// Destroys at the end of the frame: the object, its children and their components.
void Destroy(SceneObject* obj);
void Destroy(Component* c);
// Destroys after a delay in scaled seconds.
void Destroy(SceneObject* obj, float delaySeconds);
void DestroyImmediate(SceneObject* obj);
void DestroyImmediate(Component* c);
// Keeps the object's root alive across scene changes.
void DontDestroyOnLoad(SceneObject* obj);

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
SceneObject::TypeSlot SceneObject::SlotOf() const {
    const void* key = &detail::TypeKey<T>::key;
    for (const TypeSlot& slot : typeIndex_)
        if (slot.type == key) return slot;
    const auto first = static_cast<uint32_t>(typeMatches_.size());
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) typeMatches_.push_back({c.get(), t});
    typeIndex_.push_back({key, first, static_cast<uint32_t>(typeMatches_.size()) - first});
    return typeIndex_.back();
}

template <class T>
ComponentRange<T> SceneObject::ComponentsOf() const {
    const TypeSlot slot = SlotOf<T>();
    return ComponentRange<T>(typeMatches_, slot.first, slot.count);
}

template <class T>
T* SceneObject::GetComponent() const {
    const TypeSlot slot = SlotOf<T>();
    for (uint32_t i = slot.first; i < slot.first + slot.count; ++i)
        if (!typeMatches_[i].component->destroying_) return static_cast<T*>(typeMatches_[i].cast);
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    const TypeSlot slot = SlotOf<T>();
    for (uint32_t i = slot.first; i < slot.first + slot.count; ++i)
        if (!typeMatches_[i].component->destroying_) out.push_back(static_cast<T*>(typeMatches_[i].cast));
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void SceneObject::CollectComponentsOf(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    // Those being destroyed count here, as they count for a walk over all components.
    for (T* t : ComponentsOf<T>()) out.push_back(t);
    for (const auto& ch : children_) ch->CollectComponentsOf<T>(out, includeInactive);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectComponentsOf<T>(out, includeInactive);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
