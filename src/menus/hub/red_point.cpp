#include "menus/hub/red_point.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "shell/save/player_red_point_data.h"

namespace bistro {

void RedPoint::Active(bool activeParent) {
    RedPoint* node = this;
    // Stops at the first node already lit: everything above it is lit already.
    while (node && !node->isActive) {
        node->isActive = true;
        if (!activeParent) break;
        node = node->parent.get();
    }
}

void RedPoint::UnActive(bool unactiveChildren) {
    if (!isActive) return;
    isActive = false;
    PlayerRedPointData::SetUnActiveData(redPointName);
    if (unactiveChildren) {
        // A copy: a child's own climb may not change this list, but a screen may rebuild it.
        const std::vector<engine::Ref<RedPoint>> list = children;
        for (const auto& child : list)
            if (RedPoint* c = child.get()) c->UnActive(true);
    }
    if (RedPoint* up = parent.get()) {
        const bool anyLit = std::any_of(up->children.begin(), up->children.end(), [](const engine::Ref<RedPoint>& c) {
            return c.get() && c->isActive;
        });
        if (!anyLit) up->UnActive(false);
    }
    Check();
}

void RedPoint::Check() {
    if (engine::SceneObject* dot = sceneObject()) dot->SetActive(isActive);
}

void RedPoint::AddChild(RedPoint* child) {
    if (!child || child == this) return;
    child->parent = engine::Ref<RedPoint>(this);
    for (const auto& c : children)
        if (c.get() == child) return;
    children.emplace_back(child);
}

}  // namespace bistro
