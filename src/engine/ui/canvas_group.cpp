/*
 * Climbs from an object through its parents until a canvas group settles whether controls may be
 * used; without one they may.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"

namespace engine {

bool CanvasGroup::GroupsAllowInteraction(const SceneObject* obj) {
    for (const SceneObject* o = obj; o; o = o->parent()) {
        for (CanvasGroup* g : o->ComponentsOf<CanvasGroup>()) {
            if (g->destroying() || !g->isActiveAndEnabled()) continue;
            if (!g->interactable) return false;
            // Reached when this group is interactable: groups higher up are then not asked, even
            // one that is switched off.
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
