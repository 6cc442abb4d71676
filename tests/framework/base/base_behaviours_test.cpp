/*
 * Steps a headless engine frame by frame and compares what components and singletons did with what
 * the frame numbers or scene changes call for. The behaviour tests add a component, advance with
 * Step and read back a record or counter that the hooks filled in. The scene singleton tests load
 * scenes 1 and 3 in turn to tell an instance that persists from one that dies with its scene.
 * Singleton instances are static and would carry over between tests in one process, so the tests
 * drop them before finishing.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "framework/base/base_base_behavior.h"
#include "framework/base/base_scene_behaviour.h"
#include "framework/base/base_scene_singleton.h"
#include "framework/base/base_singleton.h"
#include "framework/base/base_singleton_component.h"
#include "framework/base/main.h"
#include "framework/base/state_machine.h"
#include "framework/base/test_singleton_component.h"
#include "framework/base/type_name.h"
#include "support/headless_fixture.h"

namespace bistro {
namespace {

using Calls = std::vector<std::pair<int, char>>;  // (frame, 'B' base or 'I' interval)

// Both hooks write into one vector, so a comparison covers the order of the two steps inside a
// frame as well as the frames they ran on.
class RecordingManager : public BaseBaseBehavior {
public:
    Calls calls;

protected:
    void BaseUpdate() override { calls.emplace_back(engine::Time::frameCount(), 'B'); }
    void IntervalUpdate() override { calls.emplace_back(engine::Time::frameCount(), 'I'); }
};

class BaseBehaviourTest : public bistro_test::HeadlessFixture {};

TEST_F(BaseBehaviourTest, IntervalStepRunsAfterTheFrameStepOnEveryFifthFrame) {
    auto* m = Make("m")->AddComponent<RecordingManager>();
    Step(11);  // frames 0 to 10
    Calls want;
    // The step on frame f is due when f % 5 is 0, so frames 0, 5 and 10 add an 'I' directly after
    // their 'B': 14 entries for 11 frames.
    for (int f = 0; f <= 10; ++f) {
        want.emplace_back(f, 'B');
        if (f % 5 == 0) want.emplace_back(f, 'I');
    }
    EXPECT_EQ(m->calls, want);
}

TEST_F(BaseBehaviourTest, ManagerMadeOnFrameSevenGetsItsFirstIntervalOnFrameTen) {
    Step(7);  // frames 0 to 6
    auto* late = Make("late")->AddComponent<RecordingManager>();
    Step(4);  // frames 7 to 10
    // The interval follows the global frame number, not the age of the component. Counted from its
    // creation, the first 'I' would fall on frame 7; by frame number it waits for 10.
    EXPECT_EQ(late->calls, (Calls{{7, 'B'}, {8, 'B'}, {9, 'B'}, {10, 'B'}, {10, 'I'}}));
}

TEST_F(BaseBehaviourTest, BothStepsKeepRunningAtTimeScaleZero) {
    auto* m = Make("m")->AddComponent<RecordingManager>();
    engine::Time::SetTimeScale(0);
    Step(10);  // frames 0 to 9
    int base = 0, interval = 0;
    // The conditional yields a reference to one of the two counters, and the increment applies to
    // that one.
    for (auto& [frame, kind] : m->calls) (kind == 'B' ? base : interval)++;
    EXPECT_EQ(base, 10);
    EXPECT_EQ(interval, 2);  // frames 0 and 5
}

TEST_F(BaseBehaviourTest, DisabledManagerGetsNeitherStep) {
    auto* m = Make("m")->AddComponent<RecordingManager>();
    m->SetEnabled(false);
    // Frames 0 to 5 include two interval frames, so an empty record rules out both kinds of step.
    Step(6);
    EXPECT_TRUE(m->calls.empty());
}

class StartCounter : public BaseSceneBehaviour {
public:
    int starts = 0;
    void OnStart() override { ++starts; }
};

TEST_F(BaseBehaviourTest, SceneBehaviourCallsOnStartOnceOnItsFirstFrame) {
    auto* c = Make("c")->AddComponent<StartCounter>();
    // Adding the component does not call OnStart; the call waits for the first frame.
    EXPECT_EQ(c->starts, 0);
    Step();
    EXPECT_EQ(c->starts, 1);
    // Switching the object off and on again must not count as a new start, so the counter stays at
    // 1 over three more frames.
    c->sceneObject()->SetActive(false);
    c->sceneObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(c->starts, 1);
}

// ---- scene singletons ----

class SpriteCache : public BaseSceneSingleton<SpriteCache> {
public:
    // Clears the inherited static reference without needing an object, so it also works when no
    // instance was ever made.
    static void Forget() { instance.Reset(); }
};

// Starts each test in scene 1 with no remembered instance. The reference is dropped before the
// scene loads and again before the engine is torn down, so that no test sees a component belonging
// to an earlier one.
class SceneSingletonTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        SpriteCache::Forget();
        app().scenes().RegisterScene(1, "hub", [] { engine::SceneObject::Create("HubRoot"); });
        app().scenes().RegisterScene(3, "level", [] { engine::SceneObject::Create("LevelRoot"); });
        app().scenes().LoadScene(1);
    }
    void TearDown() override {
        SpriteCache::Forget();
        HeadlessFixture::TearDown();
    }
    engine::SceneObject* FindObject(const std::string& name) { return app().scenes().FindActive(name); }
};

TEST_F(SceneSingletonTest, TypeNameIsTheSimpleClassName) {
    EXPECT_EQ(SimpleTypeName<SpriteCache>(), "SpriteCache");
    // Namespaces and template arguments are both left out of the name, which matters because the
    // singleton uses it to name and find scene objects.
    EXPECT_EQ(SimpleTypeName<BaseSceneSingleton<SpriteCache>>(), "BaseSceneSingleton");
}

TEST_F(SceneSingletonTest, MissingComponentIsMadeOnAnObjectNamedAfterTheTypeThatOutlivesTheScene) {
    SpriteCache* a = SpriteCache::GetInstance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->sceneObject()->name(), "SpriteCache");
    EXPECT_EQ(SpriteCache::GetInstance(), a);
    EXPECT_EQ(app().FindAll<SpriteCache>().size(), 1u);

    app().scenes().LoadScene(3);
    // The missing HubRoot proves that the old scene really was unloaded, without which the
    // survival of the singleton would show nothing.
    EXPECT_EQ(FindObject("HubRoot"), nullptr);
    EXPECT_EQ(SpriteCache::GetInstance(), a);
    EXPECT_EQ(FindObject("SpriteCache"), a->sceneObject());
}

TEST_F(SceneSingletonTest, ExistingObjectOfTheTypesNameGetsTheComponentAndIsKept) {
    // The object exists but lacks the component, so the lookup by type fails and the lookup by
    // name succeeds.
    engine::SceneObject* named = Make("SpriteCache");
    SpriteCache* a = SpriteCache::GetInstance();
    EXPECT_EQ(a->sceneObject(), named);
    app().scenes().LoadScene(3);
    EXPECT_EQ(SpriteCache::GetInstance(), a);
}

TEST_F(SceneSingletonTest, ComponentPlacedInASceneIsFoundAndDiesWithItsScene) {
    engine::SceneObject* holder = Make("Holder");
    auto* placed = holder->AddComponent<SpriteCache>();
    Make("Other")->AddComponent<SpriteCache>();
    EXPECT_EQ(SpriteCache::GetInstance(), placed);  // the first of two, no complaint

    // The Ref turns false once its component is destroyed, whereas the raw pointer would give no
    // sign of it.
    engine::Ref<SpriteCache> old = placed;
    app().scenes().LoadScene(3);
    EXPECT_FALSE(old);  // not marked to persist
    // Both placed components went with the old scene, so this call has to make one, on an object
    // with the type's name instead of "Holder".
    SpriteCache* made = SpriteCache::GetInstance();
    EXPECT_EQ(made->sceneObject()->name(), "SpriteCache");
}

TEST_F(SceneSingletonTest, DestroyedInstanceReadsAbsentAndIsMadeAgain) {
    SpriteCache* a = SpriteCache::GetInstance();
    engine::DestroyImmediate(a->sceneObject());
    SpriteCache* b = SpriteCache::GetInstance();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isActiveAndEnabled());
    // The check counts live components and does not compare a with b, since a new object may land
    // on the address of a destroyed one.
    EXPECT_EQ(app().FindAll<SpriteCache>().size(), 1u);
}

TEST_F(SceneSingletonTest, DisposeForgetsButDestroysNothing) {
    SpriteCache* a = SpriteCache::GetInstance();
    engine::Ref<SpriteCache> ref = a;
    a->Dispose();
    EXPECT_TRUE(ref);
    EXPECT_EQ(SpriteCache::GetInstance(), a);  // found again in the scene
}

// ---- plain singletons ----

class Registry : public BaseSingleton<Registry> {
    // Lets the base call the private constructor. Without this line the class would be in the same
    // position as Unfriended.
    friend class BaseSingleton<Registry>;
    Registry() { ++made; }

public:
    // Counts constructions over the whole process, so a test has to set it to 0 before relying on
    // it.
    static inline int made = 0;
    int value = 0;
};

class OpenRegistry : public BaseSingleton<OpenRegistry> {
public:
    OpenRegistry() = default;  // public: the base refuses it
};

class NoDefault : public BaseSingleton<NoDefault> {
    friend class BaseSingleton<NoDefault>;
    explicit NoDefault(int) {}
};

class Unfriended : public BaseSingleton<Unfriended> {
    Unfriended() = default;  // private, but the base cannot reach it
};

class Table : public BaseSingletonComponent<Table> {
    friend class BaseSingletonComponent<Table>;
    Table() = default;

public:
    int rows = 0;
};

// The rule "only the base may make the object" is checked by the compiler: GetInstance() of the
// three classes below does not compile.
static_assert(BaseSingleton<Registry>::HasHiddenDefaultConstructor());
// A class must meet three conditions at once: it has a default constructor, outsiders cannot call
// it, and the base can. Each of these three classes misses a different one.
static_assert(!BaseSingleton<OpenRegistry>::HasHiddenDefaultConstructor());
static_assert(!BaseSingleton<NoDefault>::HasHiddenDefaultConstructor());
static_assert(!BaseSingleton<Unfriended>::HasHiddenDefaultConstructor());
static_assert(BaseSingletonComponent<Table>::HasHiddenDefaultConstructor());

TEST(BaseSingletonTest, MadeOnceOnFirstUseAndFreshAfterDispose) {
    Registry::made = 0;
    Registry* a = Registry::GetInstance();
    a->value = 7;
    EXPECT_EQ(Registry::GetInstance(), a);
    EXPECT_EQ(Registry::made, 1);
    a->Dispose();
    Registry* b = Registry::GetInstance();
    EXPECT_EQ(Registry::made, 2);
    // The 7 written to the first object is gone, so this is a new object and not the old one
    // handed out again.
    EXPECT_EQ(b->value, 0);
    b->Dispose();
}

TEST(BaseSingletonTest, ComponentFlavourKeepsItsOwnInstance) {
    Table* t = Table::Instance();
    t->rows = 3;
    EXPECT_EQ(Table::Instance()->rows, 3);
    // Here Dispose is called on the class, not through an instance pointer.
    Table::Dispose();
    EXPECT_EQ(Table::Instance()->rows, 0);
    Table::Dispose();
}

}  // namespace
// The sample scene singleton keeps one object until it is forgotten; the empty root behaviour
// and its state run on a scene object and a state machine without doing anything.
TEST_F(BaseBehaviourTest, TheSampleSingletonAndTheEmptyMainStateBehaveAsTheirBases) {
    TestSingletonComponent* a = TestSingletonComponent::Instance();
    EXPECT_EQ(TestSingletonComponent::Instance(), a);
    TestSingletonComponent::Dispose();
    EXPECT_NE(TestSingletonComponent::Instance(), nullptr);
    TestSingletonComponent::Dispose();

    engine::SceneObject* root = Make("Main");
    Main* main = root->AddComponent<Main>();
    MainState state;
    StateMachine<Main> machine(main);
    machine.SetCurrentState(&state);
    machine.SMUpdate();
    // Setting the state on the machine is enough to point Target at the machine's owner.
    EXPECT_EQ(state.Target, main);
    Step(2);
    EXPECT_TRUE(root->activeSelf());
}

}  // namespace bistro
