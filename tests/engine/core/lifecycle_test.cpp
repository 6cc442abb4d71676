/*
 * Checks the order of the component hooks as objects are made, switched and destroyed. Recorder
 * writes each hook to the vector behind g_log, which LifecycleTest points at its own log for the
 * length of a test. Whole logs are compared, so a surplus call fails as surely as a misplaced one.
 * Awake and OnEnable come straight from AddComponent or SetActive, while Start and Update need a
 * Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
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
        // The base goes first, so any hook fired while it tears down still finds a live log; only
        // then is the pointer cleared.
        HeadlessFixture::TearDown();
        g_log = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, AddComponentWakesAtOnceAndStartsOnTheNextFrame) {
    SceneObject* o = Make("o");
    o->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Start and the first Update share a frame, so two steps give one Start and two Updates.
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
    // Switching off and on between frames gives OnDisable and OnEnable at once, but no second
    // Awake or Start.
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
    // Set after AddComponent, so Awake and OnEnable were logged under the default tag "r"; the
    // clear below drops them.
    rc->tag = "c";
    Step();
    log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own switch is untouched; only its place under an inactive parent turns it off.
    EXPECT_TRUE(child->activeSelf());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    rc->SetEnabled(false);
    Step();
    // The log wasn't cleared since the parent went off. The third entry comes from SetEnabled, and
    // the step adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, BuildScopeWakesComponentsAfterTheWholeTreeIsBuilt) {
    struct SeesChild : Component {
        bool sawChild = false;
        void Awake() override { sawChild = sceneObject()->Find("Child") != nullptr; }
    };
    // Until EndBuild, Awake is held back. Without that, SeesChild would wake inside AddComponent,
    // before Child exists, and find nothing.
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

// The passes skip the many components with nothing to do (inactive, switched off) without reading
// them, yet a component switched on, off or destroyed during a pass is seen by that same pass.
TEST_F(LifecycleTest, ChangesMadeDuringAPassReachTheComponentsLaterInIt) {
    struct Switcher : Component {
        std::function<void()> onUpdate;
        void Update() override {
            // Takes the callback out of the member and runs it from a local; an empty one tests
            // false, and the update does nothing.
            if (auto fn = std::move(onUpdate)) fn();
        }
    };
    // Made before the recorders, so its Update comes ahead of theirs and its changes concern
    // components the pass has yet to reach.
    auto* switcher = Make("switcher")->AddComponent<Switcher>();
    std::vector<Recorder*> r;
    for (int i = 0; i < 20; ++i) {
        SceneObject* o = Make("o" + std::to_string(i));
        // Switched off before the recorder is added, so number 18 has not even had Awake.
        if (i == 18) o->SetActive(false);  // never started
        r.push_back(o->AddComponent<Recorder>());
        r.back()->tag = std::to_string(i);
    }
    Step();
    // Number 14 has already started, so when it is switched back on it can update in the same
    // pass.
    r[14]->SetEnabled(false);
    Step();
    log.clear();
    switcher->onUpdate = [&] {
        // Within this pass 12 must drop out, 14 must come back in, 16 must get no update though it
        // still exists, and 18 wakes but waits for Start in the next frame.
        r[12]->SetEnabled(false);
        r[14]->SetEnabled(true);
        Destroy(r[16]);
        r[18]->sceneObject()->SetActive(true);
    };
    // Builds the expected "<i>.Update" lines in creation order. With 12 and 16 skipped there are
    // 17 lines without number 18, and 18 lines with it.
    auto updates = [](std::initializer_list<int> skipped, bool with18) {
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i)
            if (std::find(skipped.begin(), skipped.end(), i) == skipped.end() && (i != 18 || with18))
                out.push_back(std::to_string(i) + ".Update");
        return out;
    };
    Step();
    // These hooks fire inside the switcher's Update, so they head the log. Number 16 is missing
    // here because Destroy leaves its OnDisable and OnDestroy to the end of the frame.
    std::vector<std::string> expected{"12.OnDisable", "14.OnEnable", "18.Awake", "18.OnEnable"};
    for (const std::string& u : updates({12, 16}, false)) expected.push_back(u);
    expected.insert(expected.end(), {"16.OnDisable", "16.OnDestroy"});
    EXPECT_EQ(log, expected);
    log.clear();
    Step();
    // Start comes before all updates, even though 18 stands near the end of the list.
    expected = {"18.Start"};
    for (const std::string& u : updates({12, 16}, true)) expected.push_back(u);
    EXPECT_EQ(log, expected);
}

}  // namespace
