/*
 * Collects a controller piece by piece and checks its transitions before handing it out.
 * Parameters and states go straight into the controller, while transitions wait as names, so they
 * may refer to states and parameters added after them. Build turns those names into indices and
 * drops the transitions that do not resolve or fit. When and ExitTime refine the transition
 * started last, so their place in the call chain matters.
 */
#include "engine/anim/animator_controller.h"

#include "engine/core/log.h"

namespace engine {

// Exact match, first hit, -1 for none. Transitions store the position found here, so states must
// not be reordered or removed once transitions are built.
int AnimatorController::FindState(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) : c_(std::make_shared<AnimatorController>()) {
    c_->name = std::move(name);
}

void AnimatorControllerBuilder::AddParameter(AnimatorParameter p) {
    // The first declaration wins, with its type and default; a lookup by name would never reach a
    // second one.
    if (c_->FindParameter(p.name) >= 0) {
        Log::Error("animator controller {}: parameter {} is declared twice; the second is left out", c_->name, p.name);
        return;
    }
    c_->parameters.push_back(std::move(p));
}

// Each kind fills its own default and leaves the others at 0 or false; a trigger shares the bool
// slot and starts unset.
AnimatorControllerBuilder& AnimatorControllerBuilder::Int(const std::string& name, int defaultValue) {
    AddParameter({name, AnimatorParameterType::Int, defaultValue, 0, false});
    return *this;
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Float(const std::string& name, float defaultValue) {
    AddParameter({name, AnimatorParameterType::Float, 0, defaultValue, false});
    return *this;
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(const std::string& name, bool defaultValue) {
    AddParameter({name, AnimatorParameterType::Bool, 0, 0, defaultValue});
    return *this;
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(const std::string& name) {
    AddParameter({name, AnimatorParameterType::Trigger, 0, 0, false});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(const std::string& name, AnimatorClip clip, float speed) {
    if (c_->FindState(name) >= 0) {
        Log::Error("animator controller {}: state {} is declared twice; the second is left out", c_->name, name);
        return *this;
    }
    if (clip.duration < 0) {
        Log::Error("animator controller {}: state {} has a clip of negative length; 0 is used", c_->name, name);
        clip.duration = 0;
    }
    c_->states.push_back({name, std::move(clip), speed});
    return *this;
}

// The name is looked up only in Build, so this may come before the state is added. The last call
// wins.
AnimatorControllerBuilder& AnimatorControllerBuilder::Default(const std::string& state) {
    defaultName_ = state;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Transition(const std::string& from, const std::string& to) {
    PendingTransition t;
    t.from = from;
    t.to = to;
    pending_.push_back(std::move(t));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AnyStateTransition(const std::string& to, bool canTransitionToSelf) {
    PendingTransition t;
    t.any = true;
    t.to = to;
    t.toSelf = canTransitionToSelf;
    pending_.push_back(std::move(t));
    return *this;
}

// The pointer leads into pending_ and is good only until another transition is added, so callers
// use it at once.
AnimatorControllerBuilder::PendingTransition* AnimatorControllerBuilder::Last(const char* what) {
    if (pending_.empty()) {
        Log::Error("animator controller {}: {} before any transition is ignored", c_->name, what);
        return nullptr;
    }
    return &pending_.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::When(const std::string& parameter, ConditionMode mode, float threshold) {
    if (PendingTransition* t = Last("a condition")) t->conditions.push_back({parameter, mode, threshold});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::ExitTime(float normalizedTime) {
    if (PendingTransition* t = Last("an exit time")) {
        t->hasExitTime = true;
        // Values above 1 are kept: 2.5 on a looping clip waits for two and a half plays.
        t->exitTime = normalizedTime < 0 ? 0 : normalizedTime;
    }
    return *this;
}

AnimatorControllerPtr AnimatorControllerBuilder::Build() {
    auto& c = *c_;
    if (!defaultName_.empty()) {
        int d = c.FindState(defaultName_);
        // An unknown name leaves defaultState as it was, which is the first state unless an
        // earlier Build changed it.
        if (d >= 0) c.defaultState = d;
        else Log::Error("animator controller {}: default state {} does not exist", c.name, defaultName_);
    }
    for (const auto& p : pending_) {
        const std::string label = p.any ? "any state -> " + p.to : p.from + " -> " + p.to;
        AnimatorTransition t;
        t.from = p.any ? -1 : c.FindState(p.from);
        t.to = c.FindState(p.to);
        // A source that is not found also gives -1, the mark for any state. Without this check a
        // misspelt source would let the transition fire from everywhere.
        if ((!p.any && t.from < 0) || t.to < 0) {
            Log::Error("animator controller {}: transition {} names a state that does not exist; it is left out", c.name, label);
            continue;
        }
        t.hasExitTime = p.hasExitTime;
        t.exitTime = p.exitTime;
        t.canTransitionToSelf = p.toSelf;
        bool ok = true;
        for (const auto& pc : p.conditions) {
            int idx = c.FindParameter(pc.parameter);
            if (idx < 0) {
                Log::Error("animator controller {}: transition {} tests unknown parameter {}; it is left out", c.name, label,
                           pc.parameter);
                ok = false;
                break;
            }
            auto type = c.parameters[static_cast<std::size_t>(idx)].type;
            bool fits = false;
            switch (pc.mode) {
                case ConditionMode::If: fits = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger; break;
                case ConditionMode::IfNot: fits = type == AnimatorParameterType::Bool; break;
                case ConditionMode::Greater:
                case ConditionMode::Less: fits = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float; break;
                // Holds compares the int slot for these two modes. A float parameter keeps 0 there
                // whatever its value, so it is refused.
                case ConditionMode::Equals:
                case ConditionMode::NotEqual: fits = type == AnimatorParameterType::Int; break;
            }
            if (!fits) {
                Log::Error("animator controller {}: transition {} tests {} in a way its type does not allow; it is left out",
                           c.name, label, pc.parameter);
                ok = false;
                break;
            }
            t.conditions.push_back({idx, pc.mode, pc.threshold});
        }
        // One bad condition drops the whole transition; keeping the rest would let it fire more
        // easily than written.
        if (!ok) continue;
        // With nothing to test, Holds would pass on every update and the source state would be
        // left at once.
        if (t.conditions.empty() && !t.hasExitTime) {
            Log::Error("animator controller {}: transition {} has neither a condition nor an exit time; it is left out", c.name,
                       label);
            continue;
        }
        c.transitions.push_back(std::move(t));
    }
    // These transitions are now in the controller and go into its copy, so keeping them here would
    // add them twice on a second Build.
    pending_.clear();
    // Later builder calls change only the copy, so an Animator holding this controller keeps
    // parameters and indices that match its values.
    AnimatorControllerPtr out = c_;
    c_ = std::make_shared<AnimatorController>(*c_);  // a later Build starts from a copy
    return out;
}

}  // namespace engine
