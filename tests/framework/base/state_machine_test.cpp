/*
 * Drives a state machine with states that log their hooks, then compares the log with the expected
 * order of Enter, Execute and Exit. The owner holds the log and a pointer back to its machine,
 * which lets a state request a change while it is being executed. Hooks run synchronously inside
 * the machine's calls, so the log shows exactly when a change took effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/base/state_machine.h"

namespace bistro {
namespace {

struct Waiter {
    std::vector<std::string> log;
    StateMachine<Waiter>* machine = nullptr;
};

// Writes "<state>.<hook>" into the log of the owner it is handed.
class NamedState : public State<Waiter> {
public:
    explicit NamedState(std::string n) : name(std::move(n)) {}
    void Enter(Waiter* w) override { w->log.push_back(name + ".Enter"); }
    void Execute(Waiter* w) override {
        w->log.push_back(name + ".Execute");
        if (next) {
            // The request is cleared before the change, so a later Execute of this state does not
            // repeat it.
            State<Waiter>* to = next;
            next = nullptr;
            w->machine->ChangeState(to);
            w->log.push_back(name + ".Execute.returned");
        }
    }
    void Exit(Waiter* w) override { w->log.push_back(name + ".Exit"); }

    std::string name;
    State<Waiter>* next = nullptr;  // change to this from within Execute, once
};

class StateMachineTest : public ::testing::Test {
protected:
    // The waiter is declared before the machine and so is constructed first; its back pointer is
    // filled in once both exist.
    StateMachineTest() : machine(&waiter) { waiter.machine = &machine; }
    Waiter waiter;
    StateMachine<Waiter> machine;
    NamedState a{"A"}, b{"B"}, c{"C"}, global{"G"};
    using Log = std::vector<std::string>;
};

TEST_F(StateMachineTest, UpdateRunsTheGlobalStateBeforeTheCurrentOne) {
    machine.SetCurrentState(&a);
    machine.SMUpdate();
    machine.SetGlobalStateState(&global);
    machine.SMUpdate();
    EXPECT_EQ(waiter.log, (Log{"A.Enter", "A.Execute", "G.Enter", "G.Execute", "A.Execute"}));
}

TEST_F(StateMachineTest, ChangeExitsTheOldStateBeforeEnteringTheNew) {
    machine.SetCurrentState(&a);
    machine.ChangeState(&b);
    EXPECT_EQ(waiter.log, (Log{"A.Enter", "A.Exit", "B.Enter"}));
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(machine.PreviousState(), &a);
}

TEST_F(StateMachineTest, SetCurrentStateNeitherExitsNorRemembers) {
    machine.SetCurrentState(&a);
    machine.ChangeState(&b);
    waiter.log.clear();
    // B gets no Exit here, and the previous state stays A because it was recorded by the earlier
    // ChangeState.
    machine.SetCurrentState(&c);
    EXPECT_EQ(waiter.log, (Log{"C.Enter"}));
    EXPECT_EQ(machine.PreviousState(), &a);
}

TEST_F(StateMachineTest, RevertGoesBackToTheStateLeftByTheLastChange) {
    machine.SetCurrentState(&a);
    machine.ChangeState(&b);
    machine.ChangeState(&c);
    EXPECT_EQ(machine.PreviousState(), &b);
    waiter.log.clear();
    // A revert is itself a change: C is exited and becomes the previous state, so a second revert
    // would go back to C.
    machine.RevertToPreviousState();
    EXPECT_EQ(waiter.log, (Log{"C.Exit", "B.Enter"}));
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(machine.PreviousState(), &c);
}

TEST_F(StateMachineTest, ChangeToTheCurrentStateExitsAndEntersIt) {
    machine.SetCurrentState(&a);
    // There is no shortcut for an unchanged state, so this call can be used to run a state's Enter
    // again.
    machine.ChangeState(&a);
    EXPECT_EQ(waiter.log, (Log{"A.Enter", "A.Exit", "A.Enter"}));
    EXPECT_EQ(machine.PreviousState(), &a);
}

TEST_F(StateMachineTest, ChangeFromWithinExecuteTakesEffectBeforeExecuteReturns) {
    machine.SetCurrentState(&a);
    a.next = &b;
    // The change happens inside A's Execute, but B is not executed until the next update; the
    // update in progress does not go on to the new state.
    machine.SMUpdate();
    machine.SMUpdate();
    EXPECT_EQ(waiter.log, (Log{"A.Enter", "A.Execute", "A.Exit", "B.Enter", "A.Execute.returned", "B.Execute"}));
}

TEST_F(StateMachineTest, GlobalStateIsNeverExitedAndCanBeEnteredAgain) {
    machine.SetGlobalStateState(&global);
    machine.SetCurrentState(&a);
    machine.ChangeState(&b);
    // Enters the global state a second time with no Exit before it. The earlier change from A to B
    // left it alone too.
    machine.GlobalStateEnter();
    EXPECT_EQ(waiter.log, (Log{"G.Enter", "A.Enter", "A.Exit", "B.Enter", "G.Enter"}));
    EXPECT_EQ(machine.GlobalState(), &global);
}

TEST_F(StateMachineTest, MissingStateIsLoggedAndTheMachineStaysPut) {
    // Emptied first, so that a message from an earlier test cannot satisfy the check below.
    engine::Log::Clear();
    machine.SetCurrentState(&a);
    // The failed revert must be caught before A is exited, as the log holding nothing but A.Enter
    // confirms.
    machine.RevertToPreviousState();  // nothing to go back to
    EXPECT_TRUE(engine::Log::Contains("can't find this state"));
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_EQ(waiter.log, (Log{"A.Enter"}));
}

TEST(StateMachineSharedState, EachMachineHandsItsOwnOwnerAndTargetIsTheLastToEnter) {
    Waiter w1, w2;
    StateMachine<Waiter> m1(&w1), m2(&w2);
    w1.machine = &m1;
    w2.machine = &m2;
    NamedState shared{"S"};
    m1.SetCurrentState(&shared);
    m2.SetCurrentState(&shared);
    m1.SMUpdate();
    // Executing for w1 after w2 has entered does not move Target back. A shared state should
    // therefore use the owner passed to its hook, since Target may belong to another machine.
    EXPECT_EQ(shared.Target, &w2);
    EXPECT_EQ(w1.log, (std::vector<std::string>{"S.Enter", "S.Execute"}));
    EXPECT_EQ(w2.log, (std::vector<std::string>{"S.Enter"}));
}

}  // namespace
}  // namespace bistro
