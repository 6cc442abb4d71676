// World placement read through a chain of parents: every change above an object shows in its next
// reading, however often it was read before.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/scene_object.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

class TransformTest : public bistro_test::HeadlessFixture {
protected:
    // obj's world position folded from the local placements of the chain above it, as nothing
    // kept from an earlier reading would give it.
    static Vec3 Folded(const SceneObject* obj) {
        const Transform& t = obj->transform();
        if (!obj->parent()) return t.localPosition();
        Affine2 m;
        std::vector<const SceneObject*> above;
        for (const SceneObject* o = obj->parent(); o; o = o->parent()) above.push_back(o);
        m = Affine2::TRS(above[0]->transform().localPosition(), above[0]->transform().localRotation(),
                         above[0]->transform().localScale());
        for (std::size_t i = 1; i < above.size(); ++i) {
            const Transform& p = above[i]->transform();
            m = Affine2::TRS(p.localPosition(), p.localRotation(), p.localScale()) * m;
        }
        return m.Apply(t.localPosition());
    }

    static bool SameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

TEST_F(TransformTest, WorldPlacementFollowsEveryChangeAbove) {
    SceneObject* top = Make("Top");
    SceneObject* mid = Make("Mid", top);
    SceneObject* leaf = Make("Leaf", mid);
    top->transform().SetLocalPosition({3.3f, -1.7f, 2});
    mid->transform().SetLocalScale({0.7f, 1.3f, 0.9f});
    mid->transform().SetLocalRotation(33);
    leaf->transform().SetLocalPosition({1.1f, 2.2f, -0.4f});
    SceneObject* other = Make("Other");
    other->transform().SetLocalPosition({-50, 10, 5});
    other->transform().SetLocalScale({2, 2, 2});

    // Each reading comes right after a change and before anything else, so that what was kept
    // from the reading before the change would show.
    auto check = [&](const char* after) {
        const Vec3 world = leaf->transform().position();
        EXPECT_TRUE(SameBits(world, Folded(leaf))) << after;
        EXPECT_EQ(leaf->transform().positionZ(), world.z) << after;
        EXPECT_TRUE(SameBits(leaf->transform().position(), world)) << after;
        const Vec3 back = leaf->transform().InverseTransformPoint(leaf->transform().TransformPoint({1, 1, 1}));
        EXPECT_NEAR(back.x, 1, 1e-4) << after;
        EXPECT_NEAR(back.y, 1, 1e-4) << after;
    };
    check("the first reading");
    top->transform().SetLocalPosition({-8, 4, 1});
    check("the top moved");
    mid->transform().SetLocalRotation(-71);
    check("the middle turned");
    mid->transform().SetLocalScale({1.5f, 0.25f, 3});
    check("the middle scaled");
    mid->SetParent(other, false);
    check("the middle moved under another parent");
    leaf->SetParent(nullptr, true);
    check("the leaf became a root");
    leaf->SetParent(top, false);
    check("the leaf went under the top");
    top->transform().SetPosition({0.5f, 0.25f, 7});
    check("the top placed in the world");
}

}  // namespace
