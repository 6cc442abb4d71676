/*
 * Works the hub's gold shop, settings, language list and credits by finding a button in the live
 * scene, tapping it and stepping frames until the expected change shows. The small lookups at the
 * top fetch a panel again whenever they are called, so a wait goes on working while windows come
 * and go. TapWhenReachable polls through such a lookup and then taps. A missed step mostly ends in
 * Fail, which records the problem and gives false, so the caller stops there. The opening
 * functions return at once when their screen is already open, and the other steps call them first.
 */
#include "hub_menus.h"

#include "engine/core/scene_object.h"
#include "hub_screens.h"
#include "menus/hub/game_pass_manager.h"
#include "framework/popup/pop_up_window.h"
#include "menus/misc/gold_menu_manager.h"
#include "menus/misc/setting_menu_view.h"
#include "screen.h"

namespace bistro_player {

namespace {

engine::SceneObject* TopBar() { return hub::Nav() ? hub::Nav()->topbar.get() : nullptr; }
engine::SceneObject* ShopPanel() { return hub::GoldShop() ? hub::GoldShop()->content.get() : nullptr; }
engine::SceneObject* Board() { return hub::Settings() ? hub::Settings()->Background.get() : nullptr; }
engine::SceneObject* LanguageList() {
    return hub::Settings() ? hub::Settings()->FindChildInDict("LanguageView") : nullptr;
}
engine::SceneObject* Credits() { return hub::Settings() ? hub::Settings()->FindChildInDict("ThankView") : nullptr; }
engine::SceneObject* Box() {
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    return box && box->IsShowing() ? box->sceneObject() : nullptr;
}
// A missing object counts as not shown, so a wait for the list or the credits to close also ends
// when the settings view itself is gone.
bool Shown(engine::SceneObject* obj) { return obj && obj->activeInHierarchy(); }

}  // namespace

// Gives false so that a caller can report and leave in one statement. Describe is read here, after
// the wait has failed, and so tells the state in which the step got stuck.
bool HubMenus::Fail(const std::string& what) {
    player_.problems.Report(what + " (" + player_.Describe() + ")");
    return false;
}

// The root is a function and not a pointer because the panel may not exist yet when the wait
// begins. The condition itself sets target, so what is tapped is what the last check found. On a
// timeout nothing is tapped or reported here: the caller words the problem.
bool HubMenus::TapWhenReachable(engine::SceneObject* (*root)(), const std::string& name, float seconds) {
    engine::SceneObject* target = nullptr;
    if (!player_.StepUntil([&] { return (target = Reachable(app(), root(), name)) != nullptr; }, seconds)) return false;
    player_.finger.Tap(*ScreenOf(target));
    return true;
}

bool HubMenus::OpenGoldShop() {
    if (hub::GoldShopOpen()) return true;
    if (!player_.WaitForHub()) return false;
    if (!TapWhenReachable(TopBar, bistro::GamePassManager::Gold_Button))
        return Fail("the top bar's gold button could not be reached by a tap");
    if (!player_.StepUntil([] { return hub::GoldShopOpen(); }, 3)) return Fail("the gold button did not open the gold shop");
    return true;
}

bool HubMenus::CloseGoldShop() {
    if (!hub::GoldShopOpen()) return true;
    if (!TapWhenReachable(ShopPanel, "CloseBtn")) return Fail("the gold shop's close button could not be reached");
    // The shop can stop counting as open while it still moves, so both flags are awaited. The shop
    // must also still exist: if the hub goes away meanwhile, the wait runs out and is reported.
    if (!player_.StepUntil([] { return !hub::GoldShopOpen() && hub::GoldShop() && !hub::GoldShop()->isMove; }, 3))
        return Fail("the gold shop did not close");
    return true;
}

// Cell 2 means the object "Left" under "Cell_2", looked up once, without a wait, after the shop
// has opened. True says that the paying state has ended, not that gold was added; a caller who
// cares compares the gold.
bool HubMenus::BuyGoldPack(int cell) {
    if (!OpenGoldShop()) return false;
    const std::string name = "Cell_" + std::to_string(cell);
    engine::SceneObject* target = ShopPanel() ? Reachable(app(), ShopPanel()->Find(name), "Left") : nullptr;
    if (!target) return Fail("the buy button of the gold shop's " + name + " could not be reached");
    player_.finger.Tap(*ScreenOf(target));
    if (!player_.StepUntil([] { return hub::GoldShop() && !hub::GoldShop()->isPaying(); }, 10))
        return Fail("the store never answered the purchase of " + name);
    return true;
}

bool HubMenus::OpenSettings() {
    if (hub::SettingsOpen()) return true;
    if (!player_.WaitForHub()) return false;
    if (!TapWhenReachable(TopBar, bistro::GamePassManager::Setting_Button))
        return Fail("the top bar's settings gear could not be reached by a tap");
    if (!player_.StepUntil([] { return hub::SettingsOpen(); }, 3)) return Fail("the gear did not open the settings");
    return true;
}

bool HubMenus::CloseSettings() {
    // Asks IsOpen and not hub::SettingsOpen, so a board that is open but has not finished sliding
    // in is closed too, instead of being taken for closed.
    if (!hub::Settings() || !hub::Settings()->IsOpen()) return true;
    if (!TapWhenReachable(Board, "CloseBtn")) return Fail("the settings' close button could not be reached");
    if (!player_.StepUntil([] { return !hub::Settings()->IsOpen() && !hub::Settings()->IsMoving(); }, 3))
        return Fail("the settings did not close");
    return true;
}

// The switch is not read before or after: true says that the tap was made, and two calls are two
// taps.
bool HubMenus::TapSwitch(const std::string& name) {
    if (!OpenSettings()) return false;
    if (!TapWhenReachable(Board, name)) return Fail("the settings' " + name + " could not be reached by a tap");
    player_.finger.Step();
    return true;
}

bool HubMenus::ToggleMusic() { return TapSwitch("MusicBtn"); }
bool HubMenus::ToggleSound() { return TapSwitch("SFXBtn"); }

// True means the button was tapped; whether the box went away is not watched.
bool HubMenus::ConfirmBox() {
    engine::SceneObject* confirm = nullptr;
    if (!player_.StepUntil([&] { return (confirm = Reachable(app(), Box(), "ConfirmButton")) != nullptr; }, 3))
        return Fail("the message box never offered its confirm button");
    player_.finger.Tap(*ScreenOf(confirm));
    player_.finger.Step();
    return true;
}

bool HubMenus::ChooseLanguage(int languageNumber) {
    if (!OpenSettings()) return false;
    // A list that is already open is used as it stands, without another tap on the language
    // button.
    if (!Shown(LanguageList())) {
        if (!TapWhenReachable(Board, "LanguageBtn")) return Fail("the settings' language button could not be reached");
        if (!player_.StepUntil([] { return Shown(LanguageList()); }, 2)) return Fail("the language list did not open");
    }
    const std::string name = bistro::SettingMenuView::Language_Button_Prefix + std::to_string(languageNumber);
    engine::SceneObject* grid = LanguageList()->Find(bistro::SettingMenuView::Language_Grid_Path);
    engine::SceneObject* cell = grid ? grid->Find(name) : nullptr;
    engine::SceneObject* hit = cell ? Reachable(app(), cell, "Button") : nullptr;
    // A missing grid, a missing cell and a button that no tap reaches now all end in this one
    // report.
    if (!hit) return Fail("the language " + name + " cannot be chosen by a tap");
    player_.finger.Tap(*ScreenOf(hit));
    return ConfirmBox();
}

bool HubMenus::ViewLanguages() {
    if (!OpenSettings()) return false;
    if (!TapWhenReachable(Board, "LanguageBtn")) return Fail("the settings' language button could not be reached");
    if (!player_.StepUntil([] { return Shown(LanguageList()); }, 2)) return Fail("the language list did not open");
    // The list stays on the screen for half a second before its close button is looked for.
    player_.finger.StepSeconds(0.5f);
    if (!TapWhenReachable(LanguageList, "CloseBtn")) return Fail("the language list's close button could not be reached");
    if (!player_.StepUntil([] { return !Shown(LanguageList()); }, 2)) return Fail("the language list did not close");
    return true;
}

bool HubMenus::ViewCredits() {
    if (!OpenSettings()) return false;
    if (!TapWhenReachable(Board, "ThankBtn")) return Fail("the settings' credits button could not be reached");
    if (!player_.StepUntil([] { return Shown(Credits()); }, 2)) return Fail("the credits did not open");
    player_.finger.StepSeconds(0.5f);
    if (!TapWhenReachable(Credits, "CloseBtn")) return Fail("the credits' close button could not be reached");
    if (!player_.StepUntil([] { return !Shown(Credits()); }, 2)) return Fail("the credits did not close");
    return true;
}

}  // namespace bistro_player
