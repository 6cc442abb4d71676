/*
 * Records the order in which one frame runs its parts: component hooks, phase hooks, posted work,
 * routines, tweens and scene changes leave a trace that the test compares after Step. Phases
 * writes through g_order, which a test points at its local vector before stepping and sets back to
 * null at the end. A phase hook runs after the component hooks of its phase, which is why "Update"
 * comes before "update".
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

// Phases writes here without a null check, so no step may run one while this is unset. It has no
// hook for being disabled or destroyed, so teardown after the reset writes nothing.
std::vector<std::string>* g_order = nullptr;

class Phases : public Component {
public:
    void Start() override { g_order->push_back("Start"); }
    void FixedUpdate() override { g_order->push_back("FixedUpdate"); }
    void Update() override { g_order->push_back("Update"); }
    void LateUpdate() override { g_order->push_back("LateUpdate"); }
};

using FrameOrderTest = bistro_test::HeadlessFixture;

TEST_F(FrameOrderTest, PhasesRunInTheDocumentedOrder) {
    std::vector<std::string> order;
    g_order = &order;
    const std::pair<FramePhase, const char*> hooks[] = {
        {FramePhase::Input, "input"},   {FramePhase::Clocks, "clocks"},     {FramePhase::Physics, "physics"},
        {FramePhase::Update, "update"}, {FramePhase::Animate, "animate"},   {FramePhase::Late, "late"},
        {FramePhase::Draw, "draw"},     {FramePhase::EndOfFrame, "end"},    {FramePhase::Sweep, "sweep"}};
    for (auto& [phase, name] : hooks) {
        std::string n = name;
        // The name is captured by value because the hook runs long after this loop turn has ended.
        app().AddPhaseHook(phase, [&order, n] { order.push_back(n); });
    }
    int posted = 0;
    app().Post([&] {
        ++posted;
        order.push_back("posted");
    });
    Make("o")->AddComponent<Phases>();
    Step();
    const std::vector<std::string> expected{"posted",  "input",      "clocks", "physics", "Start", "Update",
                                            "update",  "animate",    "LateUpdate", "late", "draw", "end",
                                            "sweep"};
    // No FixedUpdate on the first frame: the component had not started when the steps ran.
    EXPECT_EQ(order, expected);
    order.clear();
    Step();
    // The component has started by now, so FixedUpdate appears ahead of the physics hook, while
    // Start and the posted entry don't come again.
    const std::vector<std::string> second{"input", "clocks", "FixedUpdate", "physics", "Update", "update",
                                          "animate", "LateUpdate", "late", "draw", "end", "sweep"};
    EXPECT_EQ(order, second);
    EXPECT_EQ(posted, 1);
    g_order = nullptr;
}

// Loops without end, one turn a frame: it resumes once after Update and once more after drawing.
// The vector comes as a pointer, so the suspended routine writes to the caller's own.
Routine EveryFrame(std::vector<std::string>* order) {
    while (true) {
        co_await NextFrame();
        order->push_back("routine");
        co_await EndOfFrame();
        order->push_back("endOfFrameRoutine");
    }
}

TEST_F(FrameOrderTest, RoutinesResumeBeforeTweensAndEndOfFrameWaitsAfterDrawing) {
    std::vector<std::string> order;
    g_order = &order;
    auto* owner = Make("o")->AddComponent<Phases>();
    StartRoutine(owner, EveryFrame(&order));
    float value = 0;
    // Ten seconds long, so the tween is still running, and calling its setter, in both steps.
    To([&] { return value; }, [&](float v) { value = v; order.push_back("tween"); }, 1.0f, 10.0f);
    app().AddPhaseHook(FramePhase::Draw, [&] { order.push_back("draw"); });
    // A first frame to get Start out of the way; FixedUpdate reaches the component only from the
    // second.
    Step();
    order.clear();
    Step();
    const std::vector<std::string> expected{"FixedUpdate", "Update", "routine", "tween", "LateUpdate", "draw",
                                            "endOfFrameRoutine"};
    EXPECT_EQ(order, expected);
    g_order = nullptr;
}

TEST_F(FrameOrderTest, SceneChangeRequestedInAFrameHappensAtItsEnd) {
    int built = 0;
    app().scenes().RegisterScene(3, "level", [&] { ++built; });
    struct Loader : Component {
        int* built = nullptr;
        void Update() override {
            Application::Current().scenes().LoadScene(3);
            // Asked for, not yet done: the rest of the frame still runs in the old scene.
            EXPECT_EQ(*built, 0);
        }
    };
    auto* l = Make("loader")->AddComponent<Loader>();
    // Update dereferences this pointer, so it must be set before the first step.
    l->built = &built;
    Step();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), 3);
}

TEST_F(FrameOrderTest, PostedWorkFromAnotherThreadRunsOnTheMainLoop) {
    std::thread::id ran;
    std::thread t([&] { app().Post([&] { ran = std::this_thread::get_id(); }); });
    t.join();
    // After the join Post has surely returned, and a default id, which stands for no thread, shows
    // that it only queued the work.
    EXPECT_EQ(ran, std::thread::id());
    Step();
    EXPECT_EQ(ran, std::this_thread::get_id());
}

}  // namespace
