// What a dragged figure is let go on: a ray from the release point straight up, its first
// collider that is not part of the dragged object itself. A collider counts for a target when its
// object or one of the object's parents below the event's own root bears a name holding the
// target's name part; a target under the release point counts even when another collider there
// ranks above it.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace bistro::release_ray {

// The object, holding namePart in its name, that the release at `at` lands on; null when none.
// eventRoot (the event manager's object, whose name may hold the part too) is never the target.
engine::SceneObject* Target(engine::Vec2 at, const engine::SceneObject* dragged, std::string_view namePart,
                            const engine::SceneObject* eventRoot);

}  // namespace bistro::release_ray
