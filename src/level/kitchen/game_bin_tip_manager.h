// The bin beside the kitchen where a dish nobody wants is dropped, with its tip window. The level
// switches its drop target off during the fever stage and hides the tip.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace bistro {

class GameBinTipManager : public engine::Component {
public:
    // The bin's drop targets (objects carrying a 2D box collider), set in the scene.
    std::vector<engine::Ref<engine::SceneObject>> binObjList;
    engine::Ref<engine::SceneObject> tipWindow;

    // Disables (true) or enables (false) every bin drop target.
    void CloseAllDishesBoxCollider(bool isClose);
    void HideWindow();
};

}  // namespace bistro
