/*
 * Runs one controller's state machine: setters write named parameters into a value array, and each
 * advance moves the current state's clock and may enter another state. The values lie in the same
 * order as the controller's parameters, so an index found by name or stored in a condition fits
 * both arrays. SetController has to come first, since it fills that array and enters the default
 * state; before it, setters change nothing and getters give 0 or false. Resets, Play and fired
 * transitions all go through Enter.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Slack for the exit-time test in Holds, so a time that rounding leaves a hair short still counts:
// 0.9999995 passes an exit time of 1.
constexpr double kEps = 1e-6;
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    ResetToDefaults();
}

// The values are refilled before Enter, because Enter calls listeners that may read or set
// parameters. serial_ and overrides_ are kept, so a follower comparing serials sees the re-entry
// as a restart.
void Animator::ResetToDefaults() {
    values_.clear();
    state_ = -1;
    time_ = 0;
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_.push_back({p.defaultInt, p.defaultFloat, p.defaultBool});
    if (!controller_->states.empty()) Enter(controller_->defaultState, 0);
}

// Turns a name into an index for values_, or gives -1 after a debug log. An int parameter read
// through GetFloat is a mismatch and gives 0.
int Animator::Param(const std::string& name, AnimatorParameterType type, bool allowInt) const {
    const std::string owner = sceneObject() ? sceneObject()->name() : "?";
    if (!controller_) {
        Log::Debug("animator on {}: parameter {} without a controller", owner, name);
        return -1;
    }
    int idx = controller_->FindParameter(name);
    if (idx < 0) {
        Log::Debug("animator on {}: controller {} has no parameter {}", owner, controller_->name, name);
        return -1;
    }
    auto actual = controller_->parameters[static_cast<std::size_t>(idx)].type;
    if (actual != type && !(allowInt && actual == AnimatorParameterType::Int)) {
        Log::Debug("animator on {}: parameter {} is a {}, not a {}", owner, name, TypeName(actual), TypeName(type));
        return -1;
    }
    return idx;
}

bool Animator::HasParameter(const std::string& name) const { return controller_ && controller_->FindParameter(name) >= 0; }

int Animator::GetInteger(const std::string& name) const {
    int i = Param(name, AnimatorParameterType::Int);
    return i < 0 ? 0 : values_[static_cast<std::size_t>(i)].i;
}
void Animator::SetInteger(const std::string& name, int value) {
    int i = Param(name, AnimatorParameterType::Int);
    if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}
float Animator::GetFloat(const std::string& name) const {
    int i = Param(name, AnimatorParameterType::Float);
    return i < 0 ? 0 : values_[static_cast<std::size_t>(i)].f;
}
void Animator::SetFloat(const std::string& name, float value) {
    int i = Param(name, AnimatorParameterType::Float);
    if (i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}
bool Animator::GetBool(const std::string& name) const {
    int i = Param(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
void Animator::SetBool(const std::string& name, bool value) {
    int i = Param(name, AnimatorParameterType::Bool);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}
void Animator::SetTrigger(const std::string& name) {
    int i = Param(name, AnimatorParameterType::Trigger);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    int i = Param(name, AnimatorParameterType::Trigger);
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    int i = Param(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

// Overrides match the clip's name in the controller, not the state's name, and do not chain: with
// Walk replaced by Run and Run by Jump, a Walk state plays Run. The state index must be valid.
const AnimatorClip& Animator::ClipOf(int state) const {
    const AnimatorClip& clip = controller_->states[static_cast<std::size_t>(state)].clip;
    for (const auto& [motion, replacement] : overrides_)
        if (motion == clip.name) return replacement;
    return clip;
}

std::string Animator::currentStateName() const {
    return hasState() ? controller_->states[static_cast<std::size_t>(state_)].name : std::string();
}

const AnimatorClip& Animator::currentClip() const {
    static const AnimatorClip none{};
    return hasState() ? ClipOf(state_) : none;
}

float Animator::normalizedTime() const {
    if (!hasState()) return 0;
    const float d = ClipOf(state_).duration;
    // Avoids dividing by zero: a clip without length is at 0 on entry and complete once any time
    // has passed.
    if (d <= 0) return time_ > 0 ? 1.0f : 0.0f;
    // Not wrapped for looping clips: 3 s into a 2 s clip gives 1.5.
    return static_cast<float>(time_ / d);
}

void Animator::OverrideClip(const std::string& motionName, const AnimatorClip& clip) {
    for (auto& [motion, replacement] : overrides_)
        if (motion == motionName) {
            replacement = clip;
            return;
        }
    overrides_.emplace_back(motionName, clip);
}

// State, clock and serial are set before the listeners run, so a callback already sees the new
// state.
void Animator::Enter(int state, double startTime) {
    state_ = state;
    time_ = startTime;
    ++serial_;
    onStateEnter.Call(controller_->states[static_cast<std::size_t>(state)].name);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const std::string owner = sceneObject() ? sceneObject()->name() : "?";
    if (!controller_) {
        Log::Debug("animator on {}: Play {} without a controller", owner, state);
        return;
    }
    int s = controller_->FindState(state);
    if (s < 0) {
        Log::Debug("animator on {}: controller {} has no state {}", owner, controller_->name, state);
        return;
    }
    const float d = ClipOf(s).duration;
    // The start is a fraction of the clip after overrides: 0.5 of a 2 s clip starts at 1 s. Zero
    // or less starts at 0.
    Enter(s, normalizedTime > 0 && d > 0 ? static_cast<double>(normalizedTime) * d : 0.0);
    // Makes the per-frame Update skip this frame; otherwise a state started before it would
    // already have moved on.
    if (Application* app = Application::CurrentOrNull()) playedFrame_ = app->frameCount();
}

bool Animator::Holds(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        const bool isFloat = controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Float;
        const float x = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v.b; break;
            case ConditionMode::IfNot: ok = !v.b; break;
            case ConditionMode::Greater: ok = x > c.threshold; break;
            case ConditionMode::Less: ok = x < c.threshold; break;
            // The float threshold is rounded to the nearest int first, so 2.6 tests for 3.
            case ConditionMode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case ConditionMode::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    if (t.hasExitTime && normalizedTime() + kEps < t.exitTime) return false;
    return true;
}

void Animator::Advance(double dt) {
    if (!hasState()) return;
    const AnimatorState& st = controller_->states[static_cast<std::size_t>(state_)];
    const double step = dt * speed * st.speed;
    // A negative speed runs the clock back until it stops at 0. With a step of 0 the transitions
    // below are still tested.
    time_ = std::max(0.0, time_ + step);
    const AnimatorTransition* fire = nullptr;
    for (int pass = 0; pass < 2 && !fire; ++pass)
        for (const auto& t : controller_->transitions) {
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // Without this, an any-state transition whose bool stays true would restart its own
            // state on each update.
            if (pass == 0 && t.to == state_ && !t.canTransitionToSelf) continue;
            if (Holds(t)) {
                fire = &t;
                break;
            }
        }
    if (!fire) return;
    double start = 0;
    if (fire->hasExitTime) {
        const double past = time_ - static_cast<double>(fire->exitTime) * ClipOf(state_).duration;
        // With a 1 s clip, an exit time of 0.9 and a step of 0.1 from 0.85 to 0.95, the new state
        // starts at 0.05. If the conditions hold only much later, the time past the exit is large,
        // so it is capped at this step.
        start = std::clamp(past, 0.0, std::max(0.0, step));
    }
    // Cleared before Enter, so a trigger that a listener sets again during the entry is kept for
    // the next update.
    for (const auto& c : fire->conditions)
        if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)].b = false;
    Enter(fire->to, start);
}

// Negative time counts as 0. This path ignores updateMode and the frame marked by Play.
void Animator::Update(float deltaTime) { Advance(deltaTime > 0 ? deltaTime : 0.0f); }

void Animator::Update() {
    if (playedFrame_ == Time::frameCount()) return;
    Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// The reset enters the default state at once, so onStateEnter listeners are called during the
// disable too.
void Animator::OnDisable() {
    if (!keepStateOnDisable) ResetToDefaults();
}

}  // namespace engine
