// Base of all behaviour attached to scene objects: lifecycle hooks, the enabled switch and the
// small table of methods that can be called by name.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class SceneObject;
class Transform;
class Application;

// The argument of a call by name: nothing, a text or a whole number.
using MethodArg = std::variant<std::monostate, std::string, int>;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject* sceneObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, awake and on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const { return live_; }
    bool started() const { return started_; }
    bool destroying() const { return destroying_; }
    // Grows each time the component stops being active and enabled; routines started before a
    // change read it to know they must stop.
    uint32_t activationEpoch() const { return epoch_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Methods callable by name (SendMessage, Invoke). A method taking nothing accepts any argument.
    void Publish(const std::string& method, std::function<void()> fn);
    void Publish(const std::string& method, std::function<void(const std::string&)> fn);
    void Publish(const std::string& method, std::function<void(int)> fn);
    bool HasMethod(const std::string& method) const;
    // Calls the method when published; answers false (and logs) when the argument does not fit.
    bool CallMethod(const std::string& method, const MethodArg& arg);

protected:
    // Lifecycle hooks, as a 2D mobile engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine's own versions tell it the component has no such hook, so that later frames
    // pass it by.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Application;
    friend class SceneManager;

    // Brings the hooks in line with the enabled switch and the object's activity.
    void Refresh();
    void RunStart();

    using Fn = std::variant<std::function<void()>, std::function<void(const std::string&)>, std::function<void(int)>>;
    struct Published {
        std::string name;
        Fn fn;
    };

    SceneObject* owner_ = nullptr;
    std::vector<Published> methods_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool deferred_ = false;  // made inside a build scope; hooks wait for its end
    uint32_t epoch_ = 0;
    std::size_t updateIndex_ = static_cast<std::size_t>(-1);
    // Where it stands in the application's lists of components to start and of those with a
    // per-frame, fixed-step and late hook (-1: not there).
    std::size_t hookIndex_[4] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                 static_cast<std::size_t>(-1), static_cast<std::size_t>(-1)};
    uint32_t typeLists_ = 0;  // how many of the application's lists by type hold it
};

}  // namespace engine

#include "engine/core/scene_object.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
