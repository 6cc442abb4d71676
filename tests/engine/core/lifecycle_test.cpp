#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

std::vector<std::string>* g_log = nullptr;

// Writes every hook it gets as "<tag>.<hook>".
class Recorder : public Component {
public:
    std::string tag = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) {
        if (g_log) g_log->push_back(tag + "." + hook);
    }
};

class LifecycleTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        g_log = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, AddComponentWakesAtOnceAndStartsOnTheNextFrame) {
    SceneObject* o = Make("o");
    o->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsOnlyOnce) {
    SceneObject* o = Make("o");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    Step();
    o->SetActive(false);
    o->SetActive(true);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable",
                                             "r.OnEnable", "r.Update"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndDisabledComponentsGetNoUpdate) {
    SceneObject* parent = Make("p");
    SceneObject* child = Make("c", parent);
    auto* rc = child->AddComponent<Recorder>();
    rc->tag = "c";
    Step();
    log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    rc->SetEnabled(false);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, BuildScopeWakesComponentsAfterTheWholeTreeIsBuilt) {
    struct SeesChild : Component {
        bool sawChild = false;
        void Awake() override { sawChild = sceneObject()->Find("Child") != nullptr; }
    };
    app().BeginBuild();
    SceneObject* root = Make("Root");
    auto* c = root->AddComponent<SeesChild>();
    auto* r = root->AddComponent<Recorder>();
    Make("Child", root);
    EXPECT_TRUE(log.empty());
    app().EndBuild();
    EXPECT_TRUE(c->sawChild);
    EXPECT_TRUE(r->isActiveAndEnabled());
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsBeforeAnyUpdateOfTheFrame) {
    auto* a = Make("a")->AddComponent<Recorder>();
    a->tag = "a";
    Step();
    auto* b = Make("b")->AddComponent<Recorder>();
    b->tag = "b";
    log.clear();
    Step();
    // a was made first, so it updates first; b starts before either updates.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Start", "a.Update", "b.Update"}));
}

}  // namespace
