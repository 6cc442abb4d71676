// Look-ups of an object's components by type: they follow every component added, queued for
// destruction or removed, whether the type is a component class or an interface beside it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

// An interface a component may also implement (as drawing components implement the renderer's).
class Tagged {
public:
    virtual ~Tagged() = default;
    virtual int tag() const = 0;
};

class Base : public Component {};
class Derived : public Base, public Tagged {
public:
    int tag() const override { return 7; }
};
class Other : public Component {};

// On waking, adds a component beside itself and reads the object's components by type.
class Adder : public Component {
public:
    std::size_t basesSeenOnWaking = 0;

protected:
    void Awake() override {
        (void)GetComponent<Base>();  // a look-up before the addition
        sceneObject()->AddComponent<Derived>();
        basesSeenOnWaking = sceneObject()->GetComponents<Base>().size();
    }
};

class ComponentLookupTest : public bistro_test::HeadlessFixture {};

TEST_F(ComponentLookupTest, LookUpsFollowComponentsAddedAndRemoved) {
    SceneObject* obj = Make("Obj");
    EXPECT_EQ(obj->GetComponent<Base>(), nullptr);
    EXPECT_TRUE(obj->ComponentsOf<Base>().empty());

    auto* base = obj->AddComponent<Base>();
    auto* other = obj->AddComponent<Other>();
    auto* derived = obj->AddComponent<Derived>();
    EXPECT_EQ(obj->GetComponent<Base>(), base);
    EXPECT_EQ(obj->GetComponents<Base>(), (std::vector<Base*>{base, derived}));
    EXPECT_EQ(obj->GetComponent<Other>(), other);
    // An interface beside the component class is found at its own address.
    EXPECT_EQ(obj->GetComponent<Tagged>(), static_cast<Tagged*>(derived));
    EXPECT_EQ(obj->GetComponent<Tagged>()->tag(), 7);

    // Queued for destruction: no longer found, though it is there until the frame ends.
    Destroy(base);
    EXPECT_EQ(obj->GetComponent<Base>(), derived);
    EXPECT_EQ(obj->GetComponents<Base>(), (std::vector<Base*>{derived}));
    std::vector<Base*> all;
    for (Base* b : obj->ComponentsOf<Base>()) all.push_back(b);
    EXPECT_EQ(all, (std::vector<Base*>{base, derived}));
    Step();
    EXPECT_EQ(obj->ComponentsOf<Base>().size(), 1u);

    DestroyImmediate(derived);
    EXPECT_EQ(obj->GetComponent<Base>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Other>(), other);

    auto* again = obj->AddComponent<Derived>();
    EXPECT_EQ(obj->GetComponent<Tagged>(), static_cast<Tagged*>(again));
}

TEST_F(ComponentLookupTest, ComponentAddedWhileAnotherWakesIsFoundAtOnce) {
    SceneObject* obj = Make("Obj");
    auto* adder = obj->AddComponent<Adder>();
    EXPECT_EQ(adder->basesSeenOnWaking, 1u);
    EXPECT_NE(obj->GetComponent<Derived>(), nullptr);
}

TEST_F(ComponentLookupTest, ChildrenLookUpsCountInactiveOnesOnlyWhenAsked) {
    SceneObject* root = Make("Root");
    SceneObject* a = Make("A", root);
    SceneObject* b = Make("B", a);
    auto* ra = root->AddComponent<Derived>();
    auto* ab = a->AddComponent<Base>();
    auto* bb = b->AddComponent<Derived>();
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{ra, ab, bb}));
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{ra}));
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{ra, ab, bb}));
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), nullptr);
}

}  // namespace
