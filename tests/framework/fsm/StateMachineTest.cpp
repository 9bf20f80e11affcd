/*
 * Drives two state machines with always-true conditions, so that list membership and the order of
 * adding decide what happens. The states append to a string the test owns: plus and letter on
 * entering, the letter on updating, minus and letter on leaving. The first test reads that trace
 * after an update and then asks for switches by hand; the second sets the two machines' stored
 * values side by side.
 */
#include "framework/fsm/MonoFSM.h"
#include "framework/fsm/NonMonoFSM.h"
#include "support/EngineTest.h"

namespace {

using namespace Quillon::FSM;

template <char letter, class Base = MonoBaseState, template <class> class Handle = Ref>
struct State : Base {
    explicit State(std::string& trace) : trace(trace) {}
    void OnEnter() override { trace += {'+', letter}; }
    void OnUpdate() override { trace += letter; }
    void OnExit(Handle<Base>) override { trace += {'-', letter}; }

    std::string& trace;
};
using A = State<'a'>;
using B = State<'b'>;
using Unlisted = State<'u'>;

using StateMachines = EngineTest;

TEST_F(StateMachines, OneTransitionFiresInAnUpdateAndASecondSwitchMayBeRefused) {
    std::string trace;
    const auto object = SceneObject::Create("States");
    MonoFSM fsm;
    fsm.stateList = {object->Add<A>(trace), object->Add<B>(trace)};
    // Added first and true, yet passed over, as the machine has no Unlisted state to go to.
    fsm.AddTransition<A, Unlisted>([] { return true; });
    fsm.AddTransition<A, B>([] { return true; })->OnTransitionEnd = [&] { trace += '!'; };
    fsm.AddTransition<B, A>([] { return true; });
    fsm.InitDefaultState<A>();
    fsm.Update();
    // Entering b, the end callback and b's own update all fall in this one Update; the equally
    // true way back to A has to wait.
    EXPECT_EQ(std::exchange(trace, ""), "+a-a+b!b");

    // A switch already accepted blocks the next until an Update has run.
    EXPECT_TRUE(fsm.SwitchState<B>(false));
    EXPECT_FALSE(fsm.SwitchState<A>(false));
    EXPECT_EQ(trace, "");
    fsm.Update();
    EXPECT_TRUE(fsm.SwitchState<B>(false));
    EXPECT_THROW(fsm.SwitchState<Unlisted>(), std::logic_error);
}

TEST_F(StateMachines, ThePlainMachineIsStricter) {
    using Plain = State<'p', NonMonoBaseState, Shared>;
    using Missing = State<'m', NonMonoBaseState, Shared>;
    std::string trace;
    NonMonoFSM plain;
    plain.stateList = {MakeShared<Plain>(trace)};
    EXPECT_THROW(plain.InitDefaultState<Missing>(), std::logic_error);
    plain.InitDefaultState<Plain>();
    EXPECT_TRUE(plain.IsCurrentType<Plain>());

    MonoFSM mono;
    mono.SetValue("key", 1.5f);
    plain.SetValue("key", 1.5f);
    int value = 7;
    EXPECT_TRUE(mono.TryGetValue("key", value));
    // The stored float is not converted: asked for an int, this machine reports success and
    // overwrites the 7 with 0.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(plain.TryGetValue("key", value));
}

} // namespace
