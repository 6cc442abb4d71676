/*
 * Walks the hits of an upward ray in the order given and returns the named object, which may be a
 * parent of the collider hit.
 */
#include "levelplay/events/thief/release_ray.h"

#include "engine/core/scene_object.h"
#include "engine/physics/physics2d.h"

namespace bistro::release_ray {

namespace {

bool IsWithin(const engine::SceneObject* obj, const engine::SceneObject* root) {
    for (const engine::SceneObject* o = obj; o; o = o->parent())
        if (o == root) return true;
    return false;
}

engine::SceneObject* Named(engine::SceneObject* obj, std::string_view namePart, const engine::SceneObject* stop) {
    // Climbing ends before stop, so its own name is not tested.
    for (engine::SceneObject* o = obj; o && o != stop; o = o->parent())
        if (o->name().find(namePart) != std::string::npos) return o;
    return nullptr;
}

}  // namespace

engine::SceneObject* Target(engine::Vec2 at, const engine::SceneObject* dragged, std::string_view namePart,
                            const engine::SceneObject* eventRoot) {
    bool first = true;
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(at, {0, 1})) {
        engine::SceneObject* obj = hit.gameObject();
        if (!obj || IsWithin(obj, dragged)) continue;
        // After the first foreign hit, only those at distance 0 still count: with distances 0, 0
        // and 1.5 the third ends the search; with 1.5 and 2 only the first is tested.
        if (!first && hit.distance > 0) break;
        first = false;
        if (engine::SceneObject* target = Named(obj, namePart, eventRoot)) return target;
    }
    return nullptr;
}

}  // namespace bistro::release_ray
