#include "hub_menus.h"

#include "engine/core/scene_object.h"
#include "hub_screens.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/misc/gold_menu_manager.h"
#include "screen.h"

namespace bistro_player {

namespace {

engine::SceneObject* TopBar() { return hub::Nav() ? hub::Nav()->topbar.get() : nullptr; }
engine::SceneObject* ShopPanel() { return hub::GoldShop() ? hub::GoldShop()->content.get() : nullptr; }

}  // namespace

bool HubMenus::Fail(const std::string& what) {
    player_.problems.Report(what + " (" + player_.Describe() + ")");
    return false;
}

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
    if (!player_.StepUntil([] { return !hub::GoldShopOpen() && hub::GoldShop() && !hub::GoldShop()->isMove; }, 3))
        return Fail("the gold shop did not close");
    return true;
}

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

}  // namespace bistro_player
