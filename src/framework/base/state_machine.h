// A small finite-state machine over an owner: a current state, the state it came from and an
// optional global state that runs beside the current one. The machine holds its states by
// pointer; they are owned elsewhere (often one shared object per state class).
#pragma once

#include "engine/core/log.h"
#include "framework/base/state.h"

namespace bistro {

template <class Owner>
class StateMachine {
public:
    using StateType = State<Owner>;

    explicit StateMachine(Owner* owner) : m_pOwner(owner) {}

    // Enters the state without leaving the current one or remembering it.
    void SetCurrentState(StateType* state) {
        m_pCurrentState = state;
        if (!state) return;
        state->Target = m_pOwner;
        state->Enter(m_pOwner);
    }

    // Enters the global state; a global state set before is not left.
    void SetGlobalStateState(StateType* state) {
        m_pGlobalState = state;
        if (!state) return;
        state->Target = m_pOwner;
        state->Enter(m_pOwner);
    }

    void GlobalStateEnter() {
        if (m_pGlobalState) m_pGlobalState->Enter(m_pOwner);
    }

    // One step: the global state's work, then the current state's.
    void SMUpdate() {
        if (m_pGlobalState) m_pGlobalState->Execute(m_pOwner);
        if (m_pCurrentState) m_pCurrentState->Execute(m_pOwner);
    }

    // Leaves the current state, then enters the new one, both before returning; a change made
    // from a state's Execute takes effect at once.
    void ChangeState(StateType* newState) {
        if (!newState) {
            // Leaving the current state for nothing would strand the owner; stay where it is.
            engine::Log::Error("can't find this state");
            return;
        }
        if (m_pCurrentState) m_pCurrentState->Exit(m_pOwner);
        m_pPreviousState = m_pCurrentState;
        m_pCurrentState = newState;
        newState->Target = m_pOwner;
        newState->Enter(m_pOwner);
    }

    void RevertToPreviousState() { ChangeState(m_pPreviousState); }

    StateType* CurrentState() const { return m_pCurrentState; }
    StateType* PreviousState() const { return m_pPreviousState; }
    StateType* GlobalState() const { return m_pGlobalState; }
    Owner* owner() const { return m_pOwner; }

private:
    Owner* m_pOwner;
    StateType* m_pCurrentState = nullptr;
    StateType* m_pPreviousState = nullptr;
    StateType* m_pGlobalState = nullptr;
};

}  // namespace bistro
