/*
 * Exercises scene loading, lookup by name, path and tag, sibling order, calls to methods by name,
 * and reparenting. SceneTest registers scenes 1 and 3, whose builders each create one root, so
 * FindActive tells which scene is standing. A LoadScene outside a frame is done when the call
 * returns, while an async load moves on with the frames, so only the async test steps the app.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

class SceneTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        app().scenes().RegisterScene(1, "hub", [] { SceneObject::Create("HubRoot"); });
        app().scenes().RegisterScene(3, "level", [] { SceneObject::Create("LevelRoot"); });
    }
};

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    app().scenes().LoadScene(1);
    auto op = app().scenes().LoadSceneAsync(3);
    // Cleared before the first step, while the load has had no frame to finish in.
    op->allowActivation = false;
    Step(30);
    // Held loads stop at 0.9, so code that allows activation must wait for that value and not for
    // 1 or isDone.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), 1);
    EXPECT_NE(app().scenes().FindActive("HubRoot"), nullptr);
    op->allowActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), 3);
    EXPECT_EQ(app().scenes().FindActive("HubRoot"), nullptr);
    EXPECT_NE(app().scenes().FindActive("LevelRoot"), nullptr);
}

TEST_F(SceneTest, LoadedListenersHearEachChange) {
    std::vector<int> heard;
    int token = app().scenes().AddSceneLoadedListener([&](int i) { heard.push_back(i); });
    app().scenes().LoadScene(1);
    app().scenes().LoadScene(3);
    app().scenes().RemoveSceneLoadedListener(token);
    // Scene 1 loads a second time, but with the listener removed the list stays at 1, 3.
    app().scenes().LoadScene(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithALogLine) {
    app().scenes().LoadScene(1);
    app().scenes().LoadScene(42);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), 1);
    EXPECT_TRUE(Log::Contains("scene 42"));
}

TEST_F(SceneTest, FindActiveSkipsInactiveObjectsAndWalksPaths) {
    SceneObject* root = Make("Root");
    SceneObject* above = Make("Above", root);
    SceneObject* center = Make("CenterObject", above);
    center->SetTag("EventCenter");
    EXPECT_EQ(app().scenes().FindActive("CenterObject"), center);
    EXPECT_EQ(app().scenes().FindActive("Root/Above/CenterObject"), center);
    EXPECT_EQ(root->Find("Above/CenterObject"), center);
    // A path whose last part is missing gives null, not the deepest object that did match.
    EXPECT_EQ(root->Find("Above/Missing"), nullptr);
    EXPECT_EQ(app().scenes().FindWithTag("EventCenter"), center);
    // Only the middle object is switched off; the one searched for is hidden through its parent.
    above->SetActive(false);
    EXPECT_EQ(app().scenes().FindActive("CenterObject"), nullptr);
    EXPECT_EQ(app().scenes().FindWithTag("EventCenter"), nullptr);
    // A path below an object still finds inactive children.
    EXPECT_EQ(root->Find("Above/CenterObject"), center);
}

TEST_F(SceneTest, SiblingIndexOrdersChildren) {
    SceneObject* p = Make("p");
    SceneObject* a = Make("a", p);
    SceneObject* b = Make("b", p);
    SceneObject* c = Make("c", p);
    // From a, b, c this makes c, a, b; sending a to the end then makes c, b, a, which leaves b at
    // index 1.
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(2), a);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

struct Answers : Component {
    std::vector<std::string> got;
    // Publishing in Awake makes the names callable as soon as AddComponent returns.
    void Awake() override {
        Publish("OnText", std::function<void(const std::string&)>([this](const std::string& s) { got.push_back("text:" + s); }));
        Publish("OnNumber", std::function<void(int)>([this](int i) { got.push_back("int:" + std::to_string(i)); }));
        Publish("OnPlain", std::function<void()>([this] { got.push_back("plain"); }));
    }
};

TEST_F(SceneTest, MethodsByName) {
    SceneObject* o = Make("SDKManager");
    auto* a = o->AddComponent<Answers>();
    EXPECT_TRUE(SendMessage("SDKManager", "OnText", std::string("{\"code\":0}")));
    EXPECT_TRUE(o->Invoke("OnNumber", 7));
    // A method without parameters still answers a call that brings an argument, which is dropped.
    EXPECT_TRUE(o->Invoke("OnPlain", std::string("ignored")));
    // A string doesn't fit the int method, so the call reports false and adds nothing to got.
    EXPECT_FALSE(o->Invoke("OnNumber", std::string("not a number")));
    EXPECT_FALSE(SendMessage("SDKManager", "Missing"));
    EXPECT_FALSE(SendMessage("Nobody", "OnText", std::string("x")));
    EXPECT_EQ(a->got, (std::vector<std::string>{"text:{\"code\":0}", "int:7", "plain"}));
    EXPECT_TRUE(Log::Contains("Missing"));
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacement) {
    SceneObject* p = Make("p");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalRotation(90);
    p->transform().SetLocalScale({2, 2, 1});
    SceneObject* c = Make("c");
    c->transform().SetPosition({10, 4, 0});
    // With true the world placement is kept and the local one is worked out anew.
    c->SetParent(p, true);
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 4, 1e-4);
    // 4 world units up from a parent turned 90 degrees and scaled 2 is 2 local units along -x... of +x.
    Vec3 l = c->transform().localPosition();
    // Undoing the parent in turn: (10, 4) less (10, 0) is (0, 4), turned back 90 degrees it is (4,
    // 0), and divided by the scale of 2 it is (2, 0).
    EXPECT_NEAR(l.x, 2, 1e-4);
    EXPECT_NEAR(l.y, 0, 1e-4);
    // The parent doubles sizes, so the child's own scale must have been halved to keep its world
    // size.
    EXPECT_NEAR(c->transform().lossyScale().x, 1, 1e-4);
    // With false the local numbers stay, so the local x of 2 now reads as the world x.
    c->SetParent(nullptr, false);
    EXPECT_NEAR(c->transform().position().x, 2, 1e-4);
}

}  // namespace
