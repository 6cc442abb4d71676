/*
 * Steps a headless engine frame by frame and checks when destroyed objects really go. Destroy
 * marks an object and leaves it readable until the frame ends, while DestroyImmediate empties its
 * refs at once. Lambdas hung on a Counter make destruction happen in the middle of an update pass,
 * and Ref handles show afterwards what survived. Anything that may be gone after a step is asked
 * through its Ref, not through the raw pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/store/pref_store.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

class Counter : public Component {
public:
    int updates = 0;
    std::function<void(Counter*)> onUpdate;
    // Points at a bool the test owns, since the component itself is gone by the time the test
    // looks.
    bool* destroyedFlag = nullptr;
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(this);
    }
    void OnDestroy() override {
        if (destroyedFlag) *destroyedFlag = true;
    }
};

using DestroyTest = bistro_test::HeadlessFixture;

TEST_F(DestroyTest, RefReadsEmptyAfterTheFrameAndDestroyIsDeferredUntilThen) {
    SceneObject* o = Make("o");
    auto* c = o->AddComponent<Counter>();
    Ref<SceneObject> ro(o);
    Ref<Counter> rc(c);
    bool destroyed = false;
    c->destroyedFlag = &destroyed;
    c->onUpdate = [&](Counter* self) {
        Destroy(self->sceneObject());
        // Still readable for the rest of the frame.
        EXPECT_TRUE(ro);
        EXPECT_FALSE(destroyed);
    };
    Step();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(ro);
    // Only the object was destroyed, yet the ref to its component empties with it.
    EXPECT_FALSE(rc);
    EXPECT_EQ(app().scenes().FindActive("o"), nullptr);
}

TEST_F(DestroyTest, ComponentThatDestroysItsObjectWhileWakingOutsideAFrameOutlivesAddComponent) {
    struct Duplicate : Component {
        // Awake runs inside AddComponent, so the object is marked before that call has returned
        // its pointer.
        void Awake() override { Destroy(sceneObject()); }
    };
    SceneObject* o = Make("dup");
    Ref<SceneObject> ro(o);
    Duplicate* d = o->AddComponent<Duplicate>();
    ASSERT_TRUE(ro);
    EXPECT_EQ(d->sceneObject(), o);
    EXPECT_TRUE(o->destroying());
    Step();
    EXPECT_FALSE(ro);
}

TEST_F(DestroyTest, ReusedSlotDoesNotReviveOldRefs) {
    Ref<SceneObject> old(Make("first"));
    DestroyImmediate(old.get());
    ASSERT_FALSE(old);
    // Make many objects; some reuse the freed slot (and may reuse the address).
    std::vector<SceneObject*> made;
    for (int i = 0; i < 64; ++i) made.push_back(Make("next"));
    // A ref that knew its target only by slot or address would come alive again here.
    EXPECT_FALSE(old);
    for (auto* m : made) EXPECT_NE(old.get(), m);
}

TEST_F(DestroyTest, ObjectsDestroyedOrMadeDuringAPassAreSafe) {
    // a destroys b (later in the list) and makes d; b must not update after being destroyed,
    // d waits for the next frame.
    auto* a = Make("a")->AddComponent<Counter>();
    auto* b = Make("b")->AddComponent<Counter>();
    auto* c = Make("c")->AddComponent<Counter>();
    // Gives a, b and c one update each, so c's count of 2 below means one from each step.
    Step();
    Counter* d = nullptr;
    Ref<Counter> rb(b);
    a->onUpdate = [&](Counter*) {
        if (rb) Destroy(rb->sceneObject());
        if (!d) d = Make("d")->AddComponent<Counter>();
        // Has to stay the last statement: clearing onUpdate destroys the closure that is running,
        // along with its captures.
        a->onUpdate = nullptr;
    };
    Step();
    EXPECT_FALSE(rb);
    // Removing b, the neighbour just ahead of c, must not make the pass skip c.
    EXPECT_EQ(c->updates, 2);
    EXPECT_EQ(d->updates, 0);
    Step();
    EXPECT_EQ(d->updates, 1);
}

TEST_F(DestroyTest, ComponentDestroyingItselfAndItsObjectInItsOwnUpdate) {
    auto* self = Make("self")->AddComponent<Counter>();
    Ref<Counter> r(self);
    self->onUpdate = [](Counter* me) {
        Destroy(me);
        // Reading me after its own Destroy works because removal waits for the end of the frame.
        // The component is now due twice, by itself and through its object.
        Destroy(me->sceneObject());
    };
    auto* after = Make("after")->AddComponent<Counter>();
    Step();
    EXPECT_FALSE(r);
    EXPECT_EQ(after->updates, 1);
}

TEST_F(DestroyTest, DestroyingAParentTakesItsChildrenAndDelayedDestroyWaitsScaledTime) {
    SceneObject* p = Make("p");
    Ref<SceneObject> child(Make("child", p));
    Destroy(p, 0.5f);
    // A step is 1/60 s, so 29 of them come to about 0.483 s, just short of the 0.5 s delay.
    Step(29);
    EXPECT_TRUE(child);
    app().clock().timeScale = 0;
    // One second of real frames adds nothing to the scaled clock, so the delay stands where it
    // was.
    Step(60);
    EXPECT_TRUE(child);
    app().clock().timeScale = 1;
    // Steps 30 and 31 at normal speed bring the scaled time to about 0.517 s, past the delay.
    Step(2);
    EXPECT_FALSE(child);
}

TEST_F(DestroyTest, SceneChangeDestroysEverythingNotKept) {
    app().scenes().RegisterScene(1, "one", [] { SceneObject::Create("made-by-one"); });
    Ref<SceneObject> temp(Make("temp"));
    Ref<SceneObject> kept(Make("kept"));
    Ref<SceneObject> keptChild(Make("child", kept.get()));
    DontDestroyOnLoad(keptChild.get());  // keeps its root
    // Outside a frame the change happens within the call, so no Step is needed before the checks.
    app().scenes().LoadScene(1);
    EXPECT_FALSE(temp);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(keptChild);
    EXPECT_NE(app().scenes().FindActive("made-by-one"), nullptr);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), 1);
}

}  // namespace

namespace {

// The end of a game, before the engine itself goes: what objects write on their way out is in the
// store's file, as a later session reads it.
TEST_F(DestroyTest, EndingTheGameCommitsWhatObjectsWriteOnTheirWayOut) {
    struct SavesOnDestroy : Component {
        void OnDestroy() override { Application::Current().prefs().SetInt("last", 7); }
    };
    Make("saver")->AddComponent<SavesOnDestroy>();
    app().prefs().SetInt("earlier", 3);
    // Taken before End, so that the file can be opened again without asking the ended game.
    const std::string file = app().prefs().path();
    app().End();
    EXPECT_EQ(app().scenes().FindActive("saver"), nullptr);
    // A second store reads what reached the file, not what the first one holds in memory.
    PrefStore later(file);
    EXPECT_EQ(later.GetInt("earlier"), 3);
    EXPECT_EQ(later.GetInt("last"), 7);
    later.Close();
    app().End();  // again, as the destructor does: nothing more happens
}

}  // namespace
