#include "content/scenes/hub_collection_screens.h"

#include <string>

#include "content/scenes/hub_misc_screens.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "menus/collection/cdk_controller.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"

namespace bistro {

namespace {

using engine::SceneObject;

// A template copy under the canvas under its own name, or null (logged) when it is missing.
SceneObject* Place(const std::string& path, const std::string& name, SceneObject* parent) {
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Debug("Hub scene: no template {}; the hub goes on without {}", path, name);
        return nullptr;
    }
    SceneObject* obj = engine::Resources::Current().Instantiate(path, parent);
    if (obj) obj->SetName(name);
    return obj;
}

template <class T>
T* ComponentOf(SceneObject* obj) {
    return obj ? obj->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void PlaceCollectionScreens(PassCenter& center, SceneObject* canvas) {
    center.cdkController = ComponentOf<CDKController>(Place(CDKController::Template_Path, CDKController::Window_Name, canvas));
}

void WireCollectionScreens(PassCenter& center, GamePassManager& navigation) {
    navigation.menuScreens[GamePassManager::Gift] = SlotOf(center.cdkController.get());
}

}  // namespace bistro
