/*
 * Places the hub's smaller screens and turns controllers into slots, the sets of callbacks through
 * which the navigation opens, closes and messages a screen. Placing stores the controllers in the
 * hub root and wiring reads them from there, so wiring has to run afterwards. The collection
 * screens use the same conversion for their own controllers. A missing template costs only its own
 * screen.
 */
#include "content/scenes/hub_misc_screens.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "framework/audio/game_audio_manager.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/misc/gold_menu_manager.h"
#include "menus/misc/rate_tip_controller.h"
#include "menus/misc/recovery_menu.h"
#include "menus/misc/setting_menu_controller.h"
#include "menus/misc/sign_controller.h"

namespace bistro {

namespace {

using engine::SceneObject;

// A template copy under the canvas, or null (logged) when the template is missing.
SceneObject* Place(const std::string& path, SceneObject* parent) {
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Debug("Hub scene: no template {}", path);
        return nullptr;
    }
    // The part after the last slash names the copy: "a/b/Menu" gives "Menu". Without a slash, npos
    // + 1 wraps to 0 and the whole path is kept.
    SceneObject* obj = engine::Resources::Current().Instantiate(path, parent);
    // Found again by the template's own name, without the "(Clone)".
    if (obj) obj->SetName(path.substr(path.rfind('/') + 1));
    return obj;
}

// For a screen with its own pair of open and close methods, given as member pointers; the message
// callback stays unset.
template <class T>
HubScreenSlot SlotOf(T* screen, void (T::*show)(), void (T::*hide)()) {
    HubScreenSlot slot;
    if (!screen) return slot;
    engine::Ref<T> ref(screen);
    slot.show = [ref, show] {
        if (T* s = ref.get()) (s->*show)();
    };
    slot.hide = [ref, hide] {
        if (T* s = ref.get()) (s->*hide)();
    };
    return slot;
}

}  // namespace

HubScreenSlot SlotOf(MVCController* controller) {
    HubScreenSlot slot;
    // A missing screen gives a slot with no callbacks set.
    if (!controller) return slot;
    engine::Ref<MVCController> ref(controller);
    slot.show = [ref] {
        if (MVCController* c = ref.get()) c->ShowView(nullptr);
    };
    slot.hide = [ref] {
        if (MVCController* c = ref.get()) c->HideView();
    };
    slot.message = [ref](const std::string& message, const std::string& parameter) {
        if (MVCController* c = ref.get()) c->HandleMessage(message, parameter);
    };
    return slot;
}

void PlaceHubPanels(PassCenter& center, SceneObject* canvas) {
    // The hub's sound effects (the buttons' clicks), heard while the sound switch is on.
    Place(GameAudioManager::Template_Path, nullptr);
    if (SceneObject* gold = Place(GoldMenuManager::Template_Path, canvas))
        center.goldMenuManager = gold->GetComponent<GoldMenuManager>();
    if (SceneObject* settings = Place(SettingMenuController::Template_Path, canvas))
        center.settingMenuController = settings->GetComponent<SettingMenuController>();
    if (SceneObject* sign = Place(SignController::Template_Path, canvas)) center.signController = sign->GetComponent<SignController>();
}

void WireHubPanels(PassCenter& center, GamePassManager& navigation) {
    // Without the shop the Gold entry is left as it was, while the two entries below are
    // overwritten even by an empty slot.
    if (GoldMenuManager* shop = center.goldMenuManager.get())
        navigation.menuScreens[GamePassManager::Gold] =
            SlotOf(shop, &GoldMenuManager::ShowWindow, &GoldMenuManager::HideWindow);
    navigation.menuScreens[GamePassManager::Setting] = SlotOf(center.settingMenuController.get());
    // Never opened from the top bar (its button stays hidden); closed and queued behind as the others.
    navigation.menuScreens[GamePassManager::Sign] = SlotOf(center.signController.get());
}

void PlaceHubWindows(PassCenter& center, SceneObject* canvas) {
    // Kept as the object itself, not as one of its components, and null when the template is
    // missing.
    center.RecoveryMenuObj = Place(RecoveryMenu::Template_Path, canvas);
    if (SceneObject* rate = Place(RateTipController::Template_Path, canvas))
        center.rateTipController = rate->GetComponent<RateTipController>();
}

}  // namespace bistro
