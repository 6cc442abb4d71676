/*
 * Turns a height in the scene into a drawing order and reads or writes the order and layer of an
 * object, whichever of three drawing components it carries.
 */
#include "level/hub/layer_utils.h"

#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite_renderer.h"

namespace bistro {

// A lower y gives a higher order, so nearer objects cover those behind them: y 2.5 gives -250, y
// -1.5 gives 150. The fraction is cut toward zero, so heights less than 0.01 apart can share an
// order.
int LayerUtils::CalOrderInLayer(float y) {
    const float product = -100.0f * y;
    return static_cast<int>(std::trunc(product));
}

int LayerUtils::GetCalObjectOrder(const engine::SceneObject* obj) {
    if (!obj) return 0;
    return CalOrderInLayer(obj->transform().position().y);
}

int LayerUtils::CalAndSetupObjectOrder(engine::SceneObject* obj) {
    const int order = GetCalObjectOrder(obj);
    SetupObjectOrder(obj, order);
    return order;
}

// Only the first component found is changed, and children keep their own order.
void LayerUtils::SetupObjectOrder(engine::SceneObject* obj, int order) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingOrder = order;
    } else if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) {
        skeleton->sortingOrder = order;
    } else if (auto* canvas = obj->GetComponent<engine::Canvas>()) {
        canvas->sortingOrder = order;
    }
}

// Checks components in the setter's sequence, so a saved order goes back to the same component.
int LayerUtils::GetObjectOrder(const engine::SceneObject* obj) {
    if (!obj) return 0;
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) return sprite->sortingOrder;
    if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) return skeleton->sortingOrder;
    if (auto* canvas = obj->GetComponent<engine::Canvas>()) return canvas->sortingOrder;
    return 0;
}

void LayerUtils::SetupObjectSortingLayerName(engine::SceneObject* obj, const std::string& layer) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingLayerName = layer;
    } else if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) {
        skeleton->sortingLayerName = layer;
    } else if (auto* canvas = obj->GetComponent<engine::Canvas>()) {
        canvas->sortingLayerName = layer;
    }
}

}  // namespace bistro
