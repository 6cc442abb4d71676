#include "content/scenes/hub_collection_screens.h"

#include <string>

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

// A window of the window framework as a screen the navigation opens and closes without input.
HubScreenSlot WindowSlot(MVCController* window) {
    HubScreenSlot slot;
    if (!window) return slot;
    engine::Ref<MVCController> ref(window);
    slot.show = [ref] {
        if (MVCController* w = ref.get()) w->ShowView();
    };
    slot.hide = [ref] {
        if (MVCController* w = ref.get()) w->HideView();
    };
    slot.message = [ref](const std::string& message, const std::string& parameter) {
        if (MVCController* w = ref.get()) w->HandleMessage(message, parameter);
    };
    return slot;
}

}  // namespace

void PlaceCollectionScreens(PassCenter& center, SceneObject* canvas) {
    center.cdkController = ComponentOf<CDKController>(Place(CDKController::Template_Path, CDKController::Window_Name, canvas));
}

void WireCollectionScreens(PassCenter& center, GamePassManager& navigation) {
    navigation.menuScreens[GamePassManager::Gift] = WindowSlot(center.cdkController.get());
}

}  // namespace bistro
