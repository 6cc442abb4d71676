/*
 * Gives each listed object its depth order in one pass, skipping null entries; a candle at order
 * -500 ends at -300.
 */
#include "level/hub/object_layer_manager.h"

#include "level/hub/layer_utils.h"

namespace bistro {

void ObjectLayerManager::Start() {
    for (const auto& ref : objArray) {
        engine::SceneObject* obj = ref.get();
        if (!obj) continue;
        const int order = LayerUtils::CalAndSetupObjectOrder(obj);
        if (obj->name() == Candle_Name) LayerUtils::SetupObjectOrder(obj, order + Candle_Lift);
    }
}

}  // namespace bistro
