/*
 * Places the furniture editor, the gift-code window and the collection book on the hub's canvas,
 * keeps their controllers in the hub root, and then gives the navigation the callbacks that open
 * and close them. The order counts: the room comes first, since placing the other screens lifts
 * panels out of it, and wiring comes last, since it reads the stored controllers and hangs badges
 * on a top-bar button. A screen whose template is missing leaves a null controller, which the
 * later steps tolerate.
 */
#include "content/scenes/hub_collection_screens.h"

#include <string>

#include "content/scenes/hub_misc_screens.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "menus/collection/cdk_controller.h"
#include "menus/collection/collect_item_constant.h"
#include "menus/collection/collect_item_window.h"
#include "menus/collection/furniture_controller.h"
#include "menus/collection/furniture_view.h"
#include "menus/collection/game_collect_item_manager.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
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
    // Passes null through, so that what Place returns can go in unchecked.
    return obj ? obj->GetComponentInChildren<T>(true) : nullptr;
}

// The collection button's badge, in the hub's group, holding the book's three tab badges.
void HangBookBadges(PassCenter& center, GamePassManager& navigation) {
    RedPointManager* badges = center.redPointManager.get();
    GameCollectItemManager* book = center.gameCollectItemManager.get();
    CollectItemWindow* window = book ? book->GetCollectItemWindow() : nullptr;
    SceneObject* button = navigation.TopButton(GamePassManager::Collection_Button);
    // Without the badge manager, the book's window or the button there is nothing to link, so no
    // dot is made.
    if (!badges || !window || !button) return;
    SceneObject* dot = Place(RedPoint::Template_Path, "RedPoint", button);
    RedPoint* point = dot ? dot->GetComponent<RedPoint>() : nullptr;
    if (!point) return;
    if (auto* rect = dot->GetComponent<engine::RectTransform>()) {
        const engine::Vec2 size = button->GetComponent<engine::RectTransform>()->sizeDelta;
        // Half the button's size less 20 on both axes: a 160 by 120 button gives (60, 40).
        rect->SetAnchoredPosition({size.x * 0.5f - 20, size.y * 0.5f - 20});
    }
    point->redPointName = "Collection";
    point->group = RedPointManager::Group_Pass;
    badges->AddRedPoint(point);
    // Each tab badge may be missing by itself. A present one becomes a child of the button's badge
    // and is also registered with the manager, as the parent was.
    for (RedPoint* tab : {window->secretRedPoint.get(), window->customerRedPoint.get(), window->achievementRedPoint.get()}) {
        if (!tab) continue;
        point->AddChild(tab);
        badges->AddRedPoint(tab);
    }
}

}  // namespace

void PlaceFurnitureRoom(PassCenter& center, SceneObject* canvas) {
    center.furnitureController = ComponentOf<FurnitureController>(
        Place(FurnitureController::Template_Path, FurnitureController::Window_Name, canvas));
}

void PlaceCollectionScreens(PassCenter& center, SceneObject* canvas) {
    if (FurnitureController* editor = center.furnitureController.get())
        // Found by the window's own tree: the view's tables are filled only when it wakes.
        if (SceneObject* panels = editor->sceneObject()->Find("Content")) {
            panels->SetParent(canvas, false);
            // Above what the canvas holds so far; screens placed afterwards still come over the
            // panels.
            panels->SetAsLastSibling();
        }
    center.cdkController = ComponentOf<CDKController>(Place(CDKController::Template_Path, CDKController::Window_Name, canvas));
    center.gameCollectItemManager = ComponentOf<GameCollectItemManager>(
        Place(CollectItemConstant::Menu_Template_Path, CollectItemConstant::Menu_Name, canvas));
}

void WireCollectionScreens(PassCenter& center, GamePassManager& navigation) {
    navigation.menuScreens[GamePassManager::Gift] = SlotOf(center.cdkController.get());
    navigation.furnitureScreen = SlotOf(center.furnitureController.get());
    if (GameCollectItemManager* book = center.gameCollectItemManager.get()) {
        // The callbacks hold this reference and ask it again at each call, so they do nothing once
        // it yields null.
        engine::Ref<GameCollectItemManager> ref(book);
        // A reference into the navigation's table, so the assignments below change the stored slot
        // itself.
        HubScreenSlot& slot = navigation.menuScreens[GamePassManager::Collection];
        slot.show = [ref] {
            if (GameCollectItemManager* m = ref.get()) m->ShowCollectItemWindow();
        };
        slot.hide = [ref] {
            if (GameCollectItemManager* m = ref.get()) m->CloseForHub();
        };
        HangBookBadges(center, navigation);
    }
}

}  // namespace bistro
