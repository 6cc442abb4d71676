// 2D colliders, kinematic bodies and the queries the game asks of them: which colliders hold a
// point, and what a ray meets first.
//
// Colliders follow their object's transform (position, rotation and scale) at every query. Where
// several colliders tie (several hold a point, or a ray starts inside several), they are ranked as
// the pointer sees them: the one whose renderer draws on top first (sorting layer, then order),
// then the nearer to the camera (smaller z), then the one created last.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/renderer.h"

namespace engine {

class Application;
class Body2D;
class SceneObject;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;  // from the origin; 0 when the ray starts inside
    explicit operator bool() const { return static_cast<bool>(collider); }
    SceneObject* gameObject() const;
};

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(Application& app);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // One physics step: bodies take the moves asked since the last step.
    void Step(float dt);

    // Queries over the current application's enabled colliders; layerMask has bit n for layer n.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = AllLayers);
    // direction need not be unit length; distance is in world units along it.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity, int layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                                int layerMask = AllLayers);

    // The sort key a collider is ranked by: that of the first renderer on its object or above it.
    static SortKey SortKeyOf(const Collider2D& c);
    // Is a ranked above b?
    static bool RanksAbove(const Collider2D& a, const Collider2D& b);

    // Trigger colliders answer queries too unless this is off.
    bool queriesHitTriggers = true;

    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Register(Body2D* b);
    void Unregister(Body2D* b);
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

private:
    [[maybe_unused]] Application& app_;
    std::vector<Collider2D*> colliders_;
    std::vector<Body2D*> bodies_;
};

}  // namespace engine
