// Fades and switches off a whole UI subtree: its alpha multiplies into every graphic below it;
// interactable and blocksRaycasts apply to every control and hit target below it.
#pragma once

#include "engine/core/component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one have no effect on its subtree.
    bool ignoreParentGroups = false;

    // Do the canvas groups at and above obj let its controls be used?
    static bool GroupsAllowInteraction(const SceneObject* obj);
};

}  // namespace engine
