/*
 * Keeps a component's lifecycle in step with its object and holds its table of methods callable by
 * name. Refresh weighs the owner's activity, the enabled switch and destruction against live_, and
 * runs OnEnable or OnDisable only where they differ. Changes of live_ and started_ are reported to
 * the application before the matching hook runs.
 */
#include "engine/core/component.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

Component::~Component() {
    if (Application* app = Application::CurrentOrNull()) app->UnregisterComponent(this);
}

// An override that calls this base version takes its own component out of the per-frame list.
void Component::Update() {
    if (Application* app = Application::CurrentOrNull()) app->DropHook(this, Application::Hook_Update);
}
void Component::FixedUpdate() {
    if (Application* app = Application::CurrentOrNull()) app->DropHook(this, Application::Hook_Fixed);
}
void Component::LateUpdate() {
    if (Application* app = Application::CurrentOrNull()) app->DropHook(this, Application::Hook_Late);
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Refresh();
}

void Component::Refresh() {
    // SetEnabled has already stored the switch by now, so a later Refresh picks it up.
    if (deferred_ || !owner_) return;
    bool active = owner_->activeInHierarchy() && !destroying_;
    if (active && !awoken_) {
        // Set before the call, so a Refresh made from inside Awake cannot run Awake again. If
        // Awake calls SetEnabled(false), want below comes out false and OnEnable does not run.
        awoken_ = true;
        Ref<Component> self(this);
        Awake();
        // Awake may have switched things off or destroyed the object (outside a frame even freed it).
        if (!self) return;
        active = owner_->activeInHierarchy() && !destroying_;
    }
    bool want = active && enabled_;
    if (want && !live_) {
        live_ = true;
        if (Application* app = Application::CurrentOrNull()) app->HookStateChanged(this);
        OnEnable();
    } else if (!want && live_) {
        live_ = false;
        if (Application* app = Application::CurrentOrNull()) app->HookStateChanged(this);
        // Raised before OnDisable, so an epoch noted while live (say 0) no longer matches (1) once
        // that hook runs.
        ++epoch_;
        OnDisable();
    }
}

void Component::RunStart() {
    started_ = true;
    if (Application* app = Application::CurrentOrNull()) app->HookStateChanged(this);
    Start();
}

// A name has one entry across all three overloads: publishing it again replaces the function, even
// with a different argument type.
void Component::Publish(const std::string& method, std::function<void()> fn) {
    for (auto& m : methods_)
        if (m.name == method) {
            m.fn = std::move(fn);
            return;
        }
    methods_.push_back({method, std::move(fn)});
}
void Component::Publish(const std::string& method, std::function<void(const std::string&)> fn) {
    for (auto& m : methods_)
        if (m.name == method) {
            m.fn = std::move(fn);
            return;
        }
    methods_.push_back({method, std::move(fn)});
}
void Component::Publish(const std::string& method, std::function<void(int)> fn) {
    for (auto& m : methods_)
        if (m.name == method) {
            m.fn = std::move(fn);
            return;
        }
    methods_.push_back({method, std::move(fn)});
}

bool Component::HasMethod(const std::string& method) const {
    for (const auto& m : methods_)
        if (m.name == method) return true;
    return false;
}

bool Component::CallMethod(const std::string& method, const MethodArg& arg) {
    for (auto& m : methods_) {
        if (m.name != method) continue;
        // Copy first: the method may publish or unpublish while it runs.
        Fn fn = m.fn;
        if (auto* f0 = std::get_if<std::function<void()>>(&fn)) {
            (*f0)();
            return true;
        }
        if (auto* fs = std::get_if<std::function<void(const std::string&)>>(&fn)) {
            if (auto* s = std::get_if<std::string>(&arg)) {
                (*fs)(*s);
                return true;
            }
            // A text method called without an argument gets an empty string; a whole-number method
            // has no such default and ends in the log line below.
            if (std::holds_alternative<std::monostate>(arg)) {
                (*fs)(std::string());
                return true;
            }
        }
        if (auto* fi = std::get_if<std::function<void(int)>>(&fn)) {
            if (auto* i = std::get_if<int>(&arg)) {
                (*fi)(*i);
                return true;
            }
        }
        Log::Debug("method {} on {} does not take that argument", method, owner_ ? owner_->name() : "?");
        return false;
    }
    // An unknown name answers false without logging.
    return false;
}

}  // namespace engine
