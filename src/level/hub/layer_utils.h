// Depth sorting of the floor: what stands lower on the screen is drawn over what stands higher, by
// a drawing order of trunc(-100 x world y) on the object's sprite renderer, else its skeleton
// (mesh) renderer, else its canvas.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace bistro {

class LayerUtils {
public:
    // trunc(-100 x y), the product in single precision, the fraction dropped toward zero.
    static int CalOrderInLayer(float y);
    static int GetCalObjectOrder(const engine::SceneObject* obj);
    // Computes the object's order, applies it and answers it.
    static int CalAndSetupObjectOrder(engine::SceneObject* obj);
    // An object without a sprite, skeleton or canvas renderer is left alone.
    static void SetupObjectOrder(engine::SceneObject* obj, int order);
    // 0 when the object has none of the three.
    static int GetObjectOrder(const engine::SceneObject* obj);
    static void SetupObjectSortingLayerName(engine::SceneObject* obj, const std::string& layer);
};

}  // namespace bistro
