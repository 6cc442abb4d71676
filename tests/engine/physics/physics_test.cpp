/*
 * Checks point and ray queries and body movement against geometry worked out by hand. The helpers
 * put a collider on a new scene object, and Order gives that object a renderer, because colliders
 * that overlap at the same place are ranked by how they are drawn. Queries see the current
 * transforms, so tests move, disable or destroy an object and query again without stepping.
 * Body2D::MovePosition is the exception: its request waits for a physics step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/body_2d.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sprite_renderer.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

class PhysicsTest : public bistro_test::HeadlessFixture {
protected:
    // The size is the full width and height before scaling, centred on the position: {1, 2} at (2,
    // 0) covers x 1.5 to 2.5 and y -1 to 1.
    BoxCollider2D* Box(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
        auto* o = Make(name, parent);
        o->transform().SetLocalPosition({pos.x, pos.y, 0});
        auto* b = o->AddComponent<BoxCollider2D>();
        b->size = size;
        return b;
    }
    CircleCollider2D* Circle(const std::string& name, Vec2 pos, float r) {
        auto* o = Make(name);
        o->transform().SetLocalPosition({pos.x, pos.y, 0});
        auto* c = o->AddComponent<CircleCollider2D>();
        c->radius = r;
        return c;
    }
    // Adds a new renderer on each call, so it is meant to be used once per object.
    static void Order(Collider2D* c, int order, const std::string& layer = "Default") {
        auto* r = c->sceneObject()->AddComponent<SpriteRenderer>();
        r->sortingOrder = order;
        r->sortingLayerName = layer;
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->sceneObject()->name());
        return out;
    }
    // Keeps the order of the hits, which is what the ranking tests compare.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hs) {
        std::vector<std::string> out;
        for (auto& h : hs) out.push_back(h.gameObject()->name());
        return out;
    }
};

TEST_F(PhysicsTest, OverlapPointFollowsTheTransformAndSkipsDisabledOrMaskedColliders) {
    BoxCollider2D* slot = Box("DishObject_1", {2, 0}, {1, 2});
    // The offset moves the centre to x 2.5, so the box now covers x 2 to 3.
    slot->offset = {0.5f, 0};
    EXPECT_TRUE(slot->OverlapPoint({2.9f, 0.9f}));
    EXPECT_FALSE(slot->OverlapPoint({1.4f, 0}));
    // Rotated a quarter turn and scaled: the box is 4 wide (its 2 of height x 2) and 1 tall.
    slot->sceneObject()->transform().SetLocalRotation(90);
    slot->sceneObject()->transform().SetLocalScale({1, 2, 1});
    // With the offset gone the box is centred on (2, 0) again and covers x 0 to 4 and y -0.5 to
    // 0.5.
    slot->offset = {0, 0};
    EXPECT_TRUE(slot->OverlapPoint({3.9f, 0.4f}));
    EXPECT_FALSE(slot->OverlapPoint({2, 0.6f}));
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}), slot);

    slot->sceneObject()->SetLayer(5);
    // The mask has one bit per layer. Bit 4 does not include layer 5, while the next mask has bits
    // 5 and 0 set and does.
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}, 1 << 4), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}, (1 << 5) | 1), slot);
    slot->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}), nullptr);
    // A disabled collider also denies the point when asked directly, not just through the world
    // query.
    EXPECT_FALSE(slot->OverlapPoint({3.9f, 0}));

    CircleCollider2D* angel = Circle("Angel_1", {0, 0}, 0.5f);
    angel->sceneObject()->transform().SetLocalScale({3, -1, 1});  // the larger scale counts
    // The radius is 0.5 times 3, or 1.5, so 1.4 is inside and 1.6 outside, even along the y axis
    // whose own scale is -1.
    EXPECT_TRUE(angel->OverlapPoint({0, 1.4f}));
    EXPECT_FALSE(angel->OverlapPoint({0, 1.6f}));
}

TEST_F(PhysicsTest, OverlapPointAllRanksByRendererSortingThenDepthThenNewest) {
    // Later layers lie on top: Menu over Info over Default.
    app().renderer().DefineSortingLayers({"Default", "Info", "Menu"});
    auto* a = Box("A", {0, 0}, {2, 2});
    auto* b = Box("B", {0.1f, 0}, {2, 2});
    auto* c = Box("C", {0.2f, 0}, {2, 2});
    auto* d = Box("D", {0.3f, 0}, {2, 2});
    Order(a, 5, "Info");
    // The highest order number sits in the lowest layer, so B coming last proves that the layer is
    // compared before the order.
    Order(b, 100, "Default");
    Order(c, 5, "Info");
    c->sceneObject()->transform().SetLocalPosition({0.2f, 0, -1});  // nearer the camera
    // D has no renderer of its own: its parent's counts.
    auto* holder = Make("Holder");
    auto* hr = holder->AddComponent<SpriteRenderer>();
    hr->sortingLayerName = "Menu";
    d->sceneObject()->SetParent(holder);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0.5f})), (std::vector<std::string>{"D", "C", "A", "B"}));
    auto* e = Box("E", {0, 0}, {2, 2});
    Order(e, 5, "Info");
    // E now equals C in layer, order and depth. The newer object wins that tie, which puts E in
    // front of C.
    e->sceneObject()->transform().SetLocalPosition({0, 0, -1});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0.5f})), (std::vector<std::string>{"D", "E", "C", "A", "B"}));
}

TEST_F(PhysicsTest, RaycastMeetsContainingCollidersFirstThenByDistance) {
    app().renderer().DefineSortingLayers({"Default", "Info"});
    auto* below = Box("Floor", {0, -5}, {10, 1});     // behind the ray
    auto* near = Box("EventThief", {0, 3}, {1, 1});   // enters at y 2.5
    auto* far = Circle("Far", {0, 8}, 1);             // enters at y 7
    auto* holdA = Box("HoldA", {0, 0}, {1, 1});
    auto* holdB = Box("HoldB", {0.2f, 0}, {1, 1});
    Order(holdA, 1, "Info");
    Order(holdB, 2, "Info");
    (void)below;
    // The direction is five units long, yet distances come back in world units: from y 0.1 to the
    // box edge at 2.5 is 2.4. Both Hold boxes contain the start, so they come first with distance
    // 0, and the higher sorting order decides between them.
    auto hits = Physics2D::RaycastAll({0.1f, 0.1f}, {0, 5});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"HoldB", "HoldA", "EventThief", "Far"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[2].distance, 2.4f, 1e-5f);
    EXPECT_NEAR(hits[2].point.y, 2.5f, 1e-5f);
    // The normal points back against the ray, out of the face that was hit.
    EXPECT_NEAR(hits[2].normal.y, -1, 1e-5f);
    // The ray passes 0.1 beside the circle's centre.
    EXPECT_NEAR(hits[3].distance, 7.9f - std::sqrt(0.99f), 1e-4f);
    // The circle has radius 1, so a hit 0.1 to the side of its centre gives a normal with x of
    // 0.1.
    EXPECT_NEAR(hits[3].normal.x, 0.1f, 1e-4f);
    // A ray from outside everything meets the nearest; a short ray meets nothing.
    RaycastHit2D first = Physics2D::Raycast({0, 1}, {0, 1});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider.get(), near);
    EXPECT_FALSE(Physics2D::Raycast({0, 1}, {0, 1}, 1.4f));
    // The box edge is exactly 1.5 away from the start, and the maximum distance is inclusive; 1.4
    // falls short.
    EXPECT_TRUE(Physics2D::Raycast({0, 1}, {0, 1}, 1.5f));
    // Disabled colliders are not met; a ray downwards meets the floor.
    near->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 1}, {0, 1}).collider.get(), far);
    EXPECT_EQ(Physics2D::Raycast({3, 1}, {0, -1}).gameObject()->name(), "Floor");
    // A ray without direction hits nothing, although a floor lies below its start.
    EXPECT_FALSE(Physics2D::Raycast({3, 1}, {0, 0}));
}

TEST_F(PhysicsTest, RaycastThroughTurnedAndScaledBox) {
    auto* b = Box("Turned", {5, 0}, {1, 1});
    b->sceneObject()->transform().SetLocalRotation(45);
    b->sceneObject()->transform().SetLocalScale({2, 2, 1});
    // A 2 x 2 square turned 45 degrees: its left corner is at x 5 - sqrt(2).
    RaycastHit2D h = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(h);
    EXPECT_NEAR(h.distance, 5 - std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(h.normal.x, -std::sqrt(0.5f), 1e-4f);
    // The ray meets a corner shared by two faces, and either face may supply the normal. Its y can
    // therefore have either sign, and just the size is checked.
    EXPECT_NEAR(std::fabs(h.normal.y), std::sqrt(0.5f), 1e-4f);
}

// Asks its body to move on each Update and notes where the body was just after asking, which
// reveals on which side of the physics step Update runs.
class Mover : public Component {
public:
    void Update() override {
        if (auto* b = GetComponent<Body2D>()) {
            b->MovePosition({target, 1});
            seenInUpdate = b->position().x;
        }
    }
    float target = 0;
    // Starts at a value the test does not expect, so an Update that never ran is noticed.
    float seenInUpdate = -1;
};

TEST_F(PhysicsTest, MovePositionLandsOnTheNextPhysicsStepAndNotAtTimeScaleZero) {
    auto* o = Make("Thief");
    o->transform().SetLocalPosition({0, 0, 4});
    auto* body = o->AddComponent<Body2D>();
    body->MovePosition({1, 1});
    body->MovePosition({2, 1});  // the last request before the step wins
    // Asking does not move the body: it stays at the origin until the step.
    EXPECT_EQ(body->position(), (Vec2{0, 0}));
    Step();
    EXPECT_EQ(body->position(), (Vec2{2, 1}));
    // The move is two-dimensional and must keep the object's depth, which rendering and hit
    // ranking depend on.
    EXPECT_EQ(o->transform().position().z, 4);

    auto* mover = o->AddComponent<Mover>();
    mover->target = 3;
    Step();  // Update asks; the step of this frame has already run
    EXPECT_EQ(mover->seenInUpdate, 2);
    EXPECT_EQ(body->position().x, 2);
    mover->target = 4;
    Step();  // this frame's step applies the previous request, then Update asks again
    EXPECT_EQ(mover->seenInUpdate, 3);

    app().clock().timeScale = 0;
    // Stops further requests; the move to 4 from the last Update is still waiting.
    mover->SetEnabled(false);
    Step(5);
    EXPECT_EQ(body->position().x, 3);
    // Five frames at time scale 0 run no physics step, and the request is held, not lost. The
    // first frame at normal speed applies it.
    EXPECT_TRUE(body->hasPendingMove());
    app().clock().timeScale = 1;
    Step();
    EXPECT_EQ(body->position().x, 4);

    // Unlike MovePosition, this places the body at once, with no step in between.
    body->SetPosition({-1, -1});
    EXPECT_EQ(body->position(), (Vec2{-1, -1}));
    EXPECT_FALSE(body->hasPendingMove());
}

TEST_F(PhysicsTest, DestroyedCollidersLeaveTheQueries) {
    auto* a = Box("A", {0, 0}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), a);
    Destroy(a->sceneObject());
    // No frame is stepped after Destroy, so the collider has to leave the queries immediately.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    auto* b = Box("B", {0, 0}, {1, 1});
    b->sceneObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    b->sceneObject()->SetActive(true);
    // Switching the object back on returns the same collider to the queries, again without a step.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), b);
}

}  // namespace
