// A state machine that plays clips: parameters (int, float, bool, trigger) drive transitions
// between states, each playing one clip. Used by the few objects that animate through states (roles
// and chefs, whose skeleton follows the current clip, and small boxes with triggers).
//
// Each update advances the current state's time, then tries the transitions from any state and
// then those of the current state, in the order they were built; the first whose conditions all hold
// (and whose exit time, when it has one, the state's normalized time has reached) moves to its target
// state, consuming the triggers it tested. At most one transition per update. The new state starts at
// 0, or for an exit-time transition at the time played past the exit point.
//
// Play(state) restarts that state at once, even when it is already current; the state then does not
// advance until the next frame, so two calls in one frame leave the last one at its beginning.
// Switching the object off resets the state and the parameters to the controller's defaults unless
// keepStateOnDisable is set.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/listeners.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;
    bool keepStateOnDisable = false;

    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    // Unknown names, or a type that does not fit, log and read 0 / change nothing.
    bool HasParameter(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    // A trigger stays set until a transition consumes it or ResetTrigger clears it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    void Play(const std::string& state, float normalizedTime = 0);
    // Advances by hand (times speed), e.g. for objects that keep moving while the game is paused.
    void Update(float deltaTime);

    bool hasState() const { return controller_ && state_ >= 0; }
    // Empty when there is no controller.
    std::string currentStateName() const;
    bool IsInState(const std::string& state) const { return hasState() && currentStateName() == state; }
    // The clip the current state plays, after clip overrides (an empty clip without a state); valid
    // until the state, the controller or the overrides change.
    const AnimatorClip& currentClip() const;
    // Seconds into the current state, and that over its clip's duration (1 = one play through).
    float stateTime() const { return static_cast<float>(time_); }
    float normalizedTime() const;
    // Grows each time a state is entered (restarts included).
    uint32_t stateSerial() const { return serial_; }

    // An override: states whose clip is named motionName play this clip instead. Overrides add up;
    // a second one for the same motion replaces the first.
    void OverrideClip(const std::string& motionName, const AnimatorClip& clip);
    void ClearClipOverrides() { overrides_.clear(); }

    // Called with the state's name each time a state is entered.
    Listeners<const std::string&> onStateEnter;

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct Value {
        int i = 0;
        float f = 0;
        bool b = false;
    };
    int Param(const std::string& name, AnimatorParameterType type, bool allowInt = false) const;
    void ResetToDefaults();
    void Enter(int state, double startTime);
    void Advance(double dt);
    bool Holds(const AnimatorTransition& t) const;
    // The state's clip or its replacement, without a copy (asked every frame by the transitions).
    const AnimatorClip& ClipOf(int state) const;

    AnimatorControllerPtr controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0;
    uint32_t serial_ = 0;
    int32_t playedFrame_ = INT32_MIN;
    std::vector<std::pair<std::string, AnimatorClip>> overrides_;
};

}  // namespace engine
