// A state of a StateMachine over an owner type: entering, one step of work, leaving. One state
// object may serve many machines, so state code works on the owner it is handed and keeps
// per-owner data in the owner.
#pragma once

namespace bistro {

template <class Owner>
class State {
public:
    virtual ~State() = default;

    virtual void Enter(Owner* owner) { (void)owner; }
    virtual void Execute(Owner* owner) { (void)owner; }
    virtual void Exit(Owner* owner) { (void)owner; }

    // The owner of the machine that entered this state last.
    Owner* Target = nullptr;
};

}  // namespace bistro
