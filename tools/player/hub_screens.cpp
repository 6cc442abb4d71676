/*
 * Finds the hub's managers and views by following pointers from the live PassCenter, and tells
 * whether its screens are open. A missing link gives null and a question about a missing screen
 * gives false, so callers may also ask outside the hub. Nothing is stored: the pointers are read
 * afresh, and a result should not be kept over frames in which the hub may close. Some questions
 * ask for visibility alone, others also that movement has ended, which matters before a tap is
 * aimed at a button.
 */
#include "hub_screens.h"

#include "engine/core/scene_object.h"
#include "menus/collection/cdk_controller.h"
#include "menus/collection/cdk_view.h"
#include "menus/collection/collect_item_window.h"
#include "menus/collection/furniture_controller.h"
#include "menus/collection/furniture_view.h"
#include "menus/collection/game_collect_item_manager.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/level_menu_controller.h"
#include "menus/hub/level_menu_view.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_view.h"
#include "menus/hub/pass_center.h"
#include "menus/misc/gold_menu_manager.h"
#include "menus/misc/setting_menu_controller.h"
#include "menus/misc/setting_menu_view.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/ready/ready_menu_window.h"
#include "menus/upgrade/suite_menu_controller.h"
#include "menus/upgrade/suite_menu_view.h"
#include "menus/upgrade/upgrade_window_controller.h"
#include "menus/upgrade/upgrade_window_view.h"

namespace bistro_player::hub {

bistro::PassCenter* Root() { return bistro::PassCenter::Live(); }

bistro::GamePassManager* Nav() { return Root() ? Root()->gamePassManager.get() : nullptr; }

// The controller holds its view by a more general type, hence the cast; a view of another class
// gives null just as a missing one does.
bistro::LevelMenuView* MapView() {
    bistro::LevelMenuController* map = Root() ? Root()->levelMenuController.get() : nullptr;
    return map ? dynamic_cast<bistro::LevelMenuView*>(map->view.get()) : nullptr;
}

bistro::GameReadyMenuManager* Ready() { return Root() ? Root()->gameReadyMenuManager.get() : nullptr; }

bistro::NewFunctionView* Notice() {
    bistro::NewFunctionController* c = Root() ? Root()->newFunctionController.get() : nullptr;
    return c ? dynamic_cast<bistro::NewFunctionView*>(c->view.get()) : nullptr;
}

bistro::GoldMenuManager* GoldShop() { return Root() ? Root()->goldMenuManager.get() : nullptr; }

bistro::SettingMenuView* Settings() {
    bistro::SettingMenuController* c = Root() ? Root()->settingMenuController.get() : nullptr;
    return c ? c->GetView() : nullptr;
}

bistro::UpgradeWindowView* UpgradeView() {
    bistro::UpgradeWindowController* c = Root() ? Root()->upgradeWindowController.get() : nullptr;
    return c ? c->GetView() : nullptr;
}

bistro::SuiteMenuView* OutfitView() {
    bistro::SuiteMenuController* c = Root() ? Root()->suiteMenuController.get() : nullptr;
    return c ? c->GetView() : nullptr;
}

bool MapOpen() {
    bistro::LevelMenuView* view = MapView();
    // A map that is shown but still sliding is not open, so a wait on this lasts until the slide
    // ends.
    return view && view->IsShown() && !view->isViewMoving;
}

bool ReadyOpen() {
    bistro::GameReadyMenuManager* ready = Ready();
    // The manager can be there without its window showing, so the window's own scene object is
    // asked.
    return ready && ready->readyMenuWindow && ready->readyMenuWindow->sceneObject()->activeInHierarchy();
}

bool UpgradeShown() {
    bistro::UpgradeWindowView* view = UpgradeView();
    return view && view->IsShown();
}

bool UpgradeOpen() {
    bistro::UpgradeWindowView* view = UpgradeView();
    // Sliding and scrolling both move the buttons, and a point found during either could be off by
    // the time it is tapped.
    return view && view->IsShown() && !view->IsMoving() && !view->isScrolling;
}

bool OutfitShown() {
    bistro::SuiteMenuView* view = OutfitView();
    return view && view->IsShown();
}

bool OutfitOpen() {
    bistro::SuiteMenuView* view = OutfitView();
    return view && view->IsShown() && !view->IsMoving();
}

bool NoticeShown() {
    bistro::NewFunctionView* notice = Notice();
    return notice && notice->IsShown();
}

bool GoldShopOpen() {
    bistro::GoldMenuManager* shop = GoldShop();
    return shop && shop->IsShown();
}

bool SettingsOpen() {
    bistro::SettingMenuView* view = Settings();
    // IsOpen alone is the looser test, which CloseSettings uses; IsMenuIn adds that the board is
    // in its place.
    return view && view->IsOpen() && view->IsMenuIn();
}

bistro::GameCollectItemManager* Book() { return Root() ? Root()->gameCollectItemManager.get() : nullptr; }

bistro::FurnitureView* Editor() {
    bistro::FurnitureController* editor = Root() ? Root()->furnitureController.get() : nullptr;
    return editor ? editor->GetView() : nullptr;
}

bistro::CDKView* GiftView() {
    bistro::CDKController* gift = Root() ? Root()->cdkController.get() : nullptr;
    return gift ? gift->GetView() : nullptr;
}

bool BookOpen() {
    bistro::GameCollectItemManager* book = Book();
    // IsShown and isShowing are separate: open needs the first true and the second false.
    return book && book->IsShown() && !book->isShowing;
}

bool EditorOpen() {
    bistro::FurnitureView* view = Editor();
    engine::SceneObject* top = view ? view->FindChildInDict("Top") : nullptr;
    // The height is compared exactly, so the slide has to end on GetTopPosY itself; a panel a
    // fraction short of it still counts as moving.
    return view && view->IsOpen() && top && top->transform().localPosition().y == view->GetTopPosY();
}

bool EditorEditing() {
    bistro::FurnitureView* view = Editor();
    engine::SceneObject* bottom = view ? view->FindChildInDict("Bottom") : nullptr;
    // EditorOpen stands first because it is false without a view, and the short circuit then keeps
    // view from being used. The bottom panel is held to the same exact comparison as the top one.
    return EditorOpen() && view->IsEditing() && !view->isScaling && bottom &&
           bottom->transform().localPosition().y == view->GetBottomInPosY();
}

bool GiftOpen() {
    bistro::CDKView* view = GiftView();
    // Needs both the window's shown state and its isShowed flag; either alone is not enough.
    return view && view->IsShown() && view->isShowed;
}

}  // namespace bistro_player::hub
