/*
 * Start reads the followers' template orders as offsets, which must happen before the first update
 * overwrites them. Update then recomputes the picture's order and, when it has changed, rewrites
 * picture and followers together.
 */
#include "level/hub/role_layer_manager.h"

#include "engine/time/time.h"
#include "level/hub/layer_utils.h"

namespace bistro {

void RoleLayerManager::Start() {
    for (const auto& ref : needChangObjArray)
        if (engine::SceneObject* obj = ref.get()) name2OrderDict[obj->name()] = LayerUtils::GetObjectOrder(obj);
}

void RoleLayerManager::Update() {
    if (engine::Time::frameCount() % 5 == 0) CheckOrderInLayer();
}

void RoleLayerManager::CheckOrderInLayer() {
    engine::SceneObject* picture = animatorObj.get();
    if (!picture) return;
    const int order = LayerUtils::GetCalObjectOrder(picture);
    if (order == animatorCrtOrder || needChangObjArray.empty()) return;
    LayerUtils::SetupObjectOrder(picture, order);
    animatorCrtOrder = order;
    for (const auto& ref : needChangObjArray) {
        engine::SceneObject* obj = ref.get();
        if (!obj) continue;
        auto it = name2OrderDict.find(obj->name());
        const int offset = it != name2OrderDict.end() ? it->second : 0;
        int followed = offset + order;
        // With order -500 and offset 3 the effect lands at -498, one below another follower with
        // the same offset.
        if (obj->name() == Special_Effect_Name) followed -= 1;
        LayerUtils::SetupObjectOrder(obj, followed);
    }
}

}  // namespace bistro
