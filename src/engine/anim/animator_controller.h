// The description an Animator runs: parameters, states that each play a clip, and transitions
// between them. Built in code with AnimatorControllerBuilder; shared by every Animator using it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A clip as the state machine sees it: a name (the motion other systems key on, such as a skeleton
// animation of that name), a length and whether it loops.
struct AnimatorClip {
    std::string name;
    float duration = 1;
    bool loop = true;
};

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    int defaultInt = 0;
    float defaultFloat = 0;
    bool defaultBool = false;
};

// If: bool true or trigger set; IfNot: bool false; the others compare int or float parameters.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    AnimatorClip clip;
    float speed = 1;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    bool canTransitionToSelf = false;  // any-state transitions only
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // any-state ones are tried first, then in this order
    int defaultState = 0;

    int FindState(std::string_view state) const;
    int FindParameter(std::string_view parameter) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Builds a controller step by step; a mistake (unknown state or parameter, a condition that does
// not fit its parameter's type) is logged with the controller's name and the transition is left out.
//
//   auto c = AnimatorControllerBuilder("Waiter")
//                .Int("Action")
//                .State("Idle", {"Idle", 1.0f, true})
//                .State("Walk", {"Walk", 0.8f, true})
//                .Transition("Idle", "Walk").When("Action", ConditionMode::Equals, 1)
//                .Transition("Walk", "Idle").When("Action", ConditionMode::Equals, 0)
//                .Build();
class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(std::string name);

    AnimatorControllerBuilder& Int(const std::string& name, int defaultValue = 0);
    AnimatorControllerBuilder& Float(const std::string& name, float defaultValue = 0);
    AnimatorControllerBuilder& Bool(const std::string& name, bool defaultValue = false);
    AnimatorControllerBuilder& Trigger(const std::string& name);

    // The first state added is the default unless Default names another.
    AnimatorControllerBuilder& State(const std::string& name, AnimatorClip clip, float speed = 1);
    AnimatorControllerBuilder& Default(const std::string& state);

    // Starts a transition; the calls below until the next one refine it.
    AnimatorControllerBuilder& Transition(const std::string& from, const std::string& to);
    AnimatorControllerBuilder& AnyStateTransition(const std::string& to, bool canTransitionToSelf = false);
    AnimatorControllerBuilder& When(const std::string& parameter, ConditionMode mode, float threshold = 0);
    // Shorthands: a bool true / a trigger set, and a bool false.
    AnimatorControllerBuilder& WhenTrue(const std::string& parameter) { return When(parameter, ConditionMode::If); }
    AnimatorControllerBuilder& WhenFalse(const std::string& parameter) { return When(parameter, ConditionMode::IfNot); }
    AnimatorControllerBuilder& ExitTime(float normalizedTime);

    AnimatorControllerPtr Build();

private:
    struct PendingCondition {
        std::string parameter;
        ConditionMode mode;
        float threshold;
    };
    struct PendingTransition {
        std::string from;  // empty: any state
        std::string to;
        bool any = false;
        std::vector<PendingCondition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        bool toSelf = false;
    };
    void AddParameter(AnimatorParameter p);
    PendingTransition* Last(const char* what);

    std::shared_ptr<AnimatorController> c_;
    std::string defaultName_;
    std::vector<PendingTransition> pending_;
};

}  // namespace engine
