// The pieces with which an object (a table, a machine, a piece of scenery) blocks the floor; each
// piece's world position and local scale give the blocked cells.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace bistro {

class BlockManager : public engine::Component {
public:
    // Set by the object's template.
    std::vector<engine::Ref<engine::SceneObject>> blockArray;

    // A copy of the living block objects.
    std::vector<engine::SceneObject*> GetBlockList() const;
};

}  // namespace bistro
