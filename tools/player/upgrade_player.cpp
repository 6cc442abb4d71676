/*
 * Works the upgrade window, the outfit menu and the gift window by taps and drags, then reads the
 * game's own data to learn whether a tap had its effect. The acts share one pattern: wait until
 * the target can be tapped, tap it, wait a limited time for the result, and report a problem when
 * a wait runs out. Purchases are built from the smaller acts: bring the tab or outfit into view,
 * tap its button, answer the message box where there is one, check the new state and only then
 * count it in the tally. The upgrade tabs must be reached through an open window, which the
 * purchases do not open themselves.
 */
#include "upgrade_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/popup/pop_up_window.h"
#include "game_player.h"
#include "guide_follower.h"
#include "hub_screens.h"
#include "menus/collection/cdk_controller.h"
#include "menus/collection/cdk_data.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/hub/level_menu_view.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/upgrade/chef_panel_data.h"
#include "menus/upgrade/chef_panel_view.h"
#include "menus/upgrade/menu_panel_data.h"
#include "menus/upgrade/menu_panel_view.h"
#include "menus/upgrade/restaurant_panel_data.h"
#include "menus/upgrade/restaurant_panel_view.h"
#include "menus/upgrade/suite_menu_data.h"
#include "menus/upgrade/suite_menu_model.h"
#include "menus/upgrade/suite_menu_view.h"
#include "menus/upgrade/upgrade_window_view.h"
#include "screen.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/suite_loader.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_suite_data.h"

namespace bistro_player {

namespace {

bistro::UpgradeWindowView* Window() { return hub::UpgradeView(); }

// Null when the window is missing, the tab has no panel or the panel lacks that view, so one test
// of the result covers all three cases.
template <class View>
View* TabView(int tab) {
    bistro::UpgradeWindowView* window = Window();
    engine::SceneObject* panel = window ? window->Panel(tab) : nullptr;
    return panel ? panel->GetComponent<View>() : nullptr;
}

// These tab numbers are the ones OpenTab takes: 1 for the chefs, 2 for the recipes, 3 for the
// machines. The literal numbers in the acts below must change together with these.
bistro::ChefPanelView* Chefs() { return TabView<bistro::ChefPanelView>(1); }
bistro::MenuPanelView* Recipes() { return TabView<bistro::MenuPanelView>(2); }
bistro::RestaurantPanelView* Machines() { return TabView<bistro::RestaurantPanelView>(3); }

bistro::GameManager* Core() { return bistro::GameManager::instance.get(); }
// Reads as 0 while the manager or its money data is missing, so nothing with a price above 0 looks
// affordable then.
int Gold() { return Core() && Core()->GetPlayerMoneyData() ? Core()->GetPlayerMoneyData()->GetGoldCount() : 0; }

bool BoxShown() {
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    return box && box->IsShowing();
}

// The chef, recipe and machine panels are all expected to hold their list under this path. A null
// result goes on to TapInList, which reports it.
engine::SceneObject* ScrollOf(engine::SceneObject* panel) { return panel ? panel->Find("ListBack/ScrollView") : nullptr; }

}  // namespace

// Returns false so that a failing step can report and leave in a single statement. The player's
// own description is added so the report tells where it happened.
bool UpgradePlayer::Fail(const std::string& what) {
    player_.problems.Report(what + " (" + player_.Describe() + ")");
    return false;
}

// Not a plain query: on the hub or the map it lets half a second of frames pass. The screen is
// therefore checked a second time, as it may have changed meanwhile.
bool UpgradePlayer::HubIsFree() {
    if (player_.Current() != Screen::Hub && player_.Current() != Screen::Map) return false;
    // A guide that is still to come in the hub shows within a moment of its arrival.
    player_.finger.StepSeconds(0.5f);
    return !GuideFollower::OverlayShown() && (player_.Current() == Screen::Hub || player_.Current() == Screen::Map);
}

// The early return is needed because the same button also closes the window (see
// CloseUpgradeWindow): a tap while it is open would shut it.
bool UpgradePlayer::OpenUpgradeWindow() {
    if (hub::UpgradeOpen()) return true;
    if (!player_.WaitForHub()) return false;
    engine::Application& app = player_.finger.app();
    bistro::GamePassManager* nav = hub::Nav();
    engine::SceneObject* button = nav ? nav->BottomButton(bistro::GamePassManager::Button_Upgrade) : nullptr;
    engine::SceneObject* hit = button ? button->Find(bistro::GamePassManager::Hit_Area) : nullptr;
    // A missing button needs no check of its own. CanTap is false for null, so the wait runs out
    // and ends in the same report.
    if (!player_.StepUntil([&] { return CanTap(app, hit); }, 5)) return Fail("the hub's Upgrade button cannot be reached by a tap");
    player_.finger.Tap(*ScreenOf(hit));
    if (!player_.StepUntil([] { return hub::UpgradeOpen(); }, 5)) return Fail("the Upgrade button did not open the upgrade window");
    // The hub's buttons unlock once the window has slid in.
    player_.StepUntil([&] { return CanTap(app, hit); }, 1);
    return true;
}

// Takes the other way into the upgrade window: map, cell of the day, ready menu, chef slot. It
// ends on the chefs' tab, and any other tab counts as a failure.
bool UpgradePlayer::OpenUpgradeFromReadyMenu(int day, int slot) {
    if (!player_.OpenMap()) return false;
    engine::Application& app = player_.finger.app();
    const std::string cellName = std::string(bistro::LevelMenuView::Cell_Prefix) + std::to_string(day);
    engine::SceneObject* cell = nullptr;
    // The page and the cell are looked up again at each check, so a cell that comes into reach
    // while the map settles is found. The assignment inside the condition keeps it for the tap.
    if (!player_.StepUntil([&] { return (cell = Reachable(app, hub::MapView()->ShownPage(), cellName)) != nullptr; }, 5))
        return Fail("the map's cell of day " + std::to_string(day) + " cannot be reached by a tap");
    player_.finger.Tap(*ScreenOf(cell));
    // Waiting for the menu to stop moving matters because a tap goes to the position read at that
    // moment, and a sliding button would have left it.
    if (!player_.StepUntil([] { return hub::ReadyOpen() && !hub::Ready()->IsWindowMoveIng(); }, 5))
        return Fail("the ready menu did not open for day " + std::to_string(day));
    const std::string slotName = "ChefButton_" + std::to_string(slot);
    engine::SceneObject* hit = nullptr;
    // The check also stores the slot's button in hit, so the tap below goes to the very object
    // that was last found reachable.
    if (!player_.StepUntil([&] {
            engine::SceneObject* slotObj = hub::Ready()->sceneObject()->FindDeep(slotName);
            hit = slotObj ? slotObj->Find("Button") : nullptr;
            return CanTap(app, hit);
        }, 3))
        return Fail("the ready menu's chef slot " + std::to_string(slot) + " cannot be reached by a tap");
    player_.finger.Tap(*ScreenOf(hit));
    // Both halves are needed: the upgrade window has to be open and the ready menu gone before the
    // shown tab is read.
    if (!player_.StepUntil([] { return hub::UpgradeOpen() && !hub::ReadyOpen(); }, 5))
        return Fail("the ready menu's chef slot did not open the upgrade window");
    if (Window()->ShownTab() != 1) return Fail("the chef slot opened the upgrade window on another tab than the chefs'");
    return true;
}

bool UpgradePlayer::CloseUpgradeWindow() {
    if (!hub::UpgradeShown()) return true;
    engine::Application& app = player_.finger.app();
    bistro::GamePassManager* nav = hub::Nav();
    engine::SceneObject* button = nav ? nav->BottomButton(bistro::GamePassManager::Button_Upgrade) : nullptr;
    engine::SceneObject* hit = button ? button->Find(bistro::GamePassManager::Hit_Area) : nullptr;
    // An open message box holds the tap back, so a box has to be answered with AnswerBox before
    // the window can be closed.
    if (!player_.StepUntil([&] { return CanTap(app, hit) && !BoxShown(); }, 5))
        return Fail("the Upgrade button cannot be reached to close the window");
    player_.finger.Tap(*ScreenOf(hit));
    // Closed means hidden, at rest and with the button tappable again, so that the next act can
    // start from the hub at once. A missing view does not count as closed.
    auto closed = [&] {
        bistro::UpgradeWindowView* view = Window();
        return view && !view->IsShown() && !view->IsMoving() && CanTap(app, hit);
    };
    if (!player_.StepUntil(closed, 5)) return Fail("the Upgrade button did not close the upgrade window");
    return true;
}

// Does not open the window itself: OpenUpgradeWindow or OpenUpgradeFromReadyMenu has to come
// first. If the tab is already up in an open window, no tap is made and the call succeeds.
bool UpgradePlayer::OpenTab(int tab) {
    bistro::UpgradeWindowView* window = Window();
    if (!window || !hub::UpgradeShown()) return Fail("the upgrade window is not open to switch to tab " + std::to_string(tab));
    if (window->ShownTab() == tab && hub::UpgradeOpen()) return true;
    engine::Application& app = player_.finger.app();
    engine::SceneObject* button = window->TabButton(tab);
    // The window may be shown without being open yet, so the tap on the tab waits for the open
    // state as well as for the button.
    if (!player_.StepUntil([&] { return hub::UpgradeOpen() && CanTap(app, button); }, 5))
        return Fail("the tab button " + std::to_string(tab) + " cannot be reached by a tap");
    player_.finger.Tap(*ScreenOf(button));
    if (!player_.StepUntil([&] { return Window() && Window()->ShownTab() == tab && hub::UpgradeOpen(); }, 5))
        return Fail("the tab button " + std::to_string(tab) + " did not bring its tab");
    return true;
}

bool UpgradePlayer::AnswerBox(bool confirm) {
    engine::Application& app = player_.finger.app();
    const char* name = confirm ? "ConfirmButton" : "CancelButton";
    engine::SceneObject* target = nullptr;
    // The lambda has a side effect: it stores the button it found in target, and the tap below
    // uses it. The box is fetched anew each time because it may appear only after some frames.
    auto reachable = [&] {
        bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
        target = box && box->IsShowing() ? Reachable(app, box->sceneObject(), name) : nullptr;
        return target != nullptr;
    };
    if (!player_.StepUntil(reachable, 5)) return Fail(std::string("the message box's ") + name + " cannot be reached");
    player_.finger.Tap(*ScreenOf(target));
    // Success here means only that the box went away. Whether the confirmed purchase took place is
    // for the caller to check in the game's data.
    if (!player_.StepUntil([] { return !BoxShown(); }, 2)) return Fail("the message box stayed after its button was tapped");
    return true;
}

// Scrolls a list until the part can be tapped, then taps it. Each round lets the list rest, tests
// the part, and drags one step towards bringing it to the centre of the list; after forty rounds
// it gives up with a report.
bool UpgradePlayer::TapInList(engine::SceneObject* scrollView, engine::SceneObject* part, const std::string& what) {
    engine::Application& app = player_.finger.app();
    // Frames run inside the loop, and the list can be rebuilt or closed during them. The
    // references are therefore tested again after each wait, and a lost one ends the loop in the
    // failure report.
    engine::Ref<engine::ScrollRect> scroll(scrollView ? scrollView->GetComponent<engine::ScrollRect>() : nullptr);
    engine::Ref<engine::SceneObject> view(scrollView), target(part);
    if (!scroll || !target) return Fail("no list to find " + what + " in");
    const engine::Vec2 screen = app.backend().ScreenSize();
    // On a screen 1000 high one drag moves the list by at most 120, so forty drags cover at most
    // 4800.
    const float step = screen.y * 0.12f;
    for (int drag = 0; drag < 40 && scroll && target; ++drag) {
        // Let the list come to rest and its layout settle.
        player_.StepUntil([&] { return !scroll || std::abs(scroll->velocity().y) < 1; }, 2);
        player_.finger.Step(2);
        if (!target || !view) break;
        if (CanTap(app, target.get())) {
            player_.finger.Tap(*ScreenOf(target.get()));
            return true;
        }
        const std::optional<engine::Vec2> at = ScreenOf(target.get());
        const std::optional<engine::Vec2> centre = ScreenOf(view.get());
        if (!at || !centre) break;
        // The drag is the way from the part to the centre, cut to one step. With the centre at
        // 500, a part at 900 and a step of 120, the difference of -400 becomes -120; a part at 560
        // gives -60 and lands in the centre.
        const float dy = std::clamp(centre->y - at->y, -step, step);
        // The part is already centred and still cannot be tapped, so further drags would bring
        // nothing; the loop ends in the report below.
        if (std::abs(dy) < 1) break;
        // Slowly, so that the list does not glide on past the cell.
        player_.finger.Drag(*centre, {centre->x, centre->y + dy}, 12);
    }
    return Fail(what + " never came into reach in its list");
}

// Hires one chef from the chefs' tab. The upgrade window must be open, since OpenTab fails
// otherwise.
bool UpgradePlayer::BuyChef(const std::string& chefRefId) {
    if (!OpenTab(1)) return false;
    bistro::ChefPanelView* view = Chefs();
    bistro::ChefPanelOutputData* data = view ? view->outputData : nullptr;
    int index = -1;
    // Without data the loop does not run and index stays -1, so a missing view and an unlisted
    // chef both end in the report below. An index of 0 or more also proves that view is not null
    // where it is used.
    for (int i = 0; data && i < static_cast<int>(data->displayedChefDataList.size()); ++i)
        if (data->displayedChefDataList[static_cast<std::size_t>(i)]->refId == chefRefId) index = i;
    engine::SceneObject* cell = index >= 0 ? view->Cell(index) : nullptr;
    if (!cell) return Fail("the chef tab shows no cell of " + chefRefId);
    // Read before the tap, so the tally takes what the game really charged and not a listed price:
    // 500 before and 380 after add 120.
    const int before = Gold();
    if (!TapInList(ScrollOf(view->sceneObject()), cell->Find("BuyButton/Button"), "the buy button of " + chefRefId)) return false;
    if (!AnswerBox(true)) return false;
    bistro::PlayerChefData* chefs = Core()->GetPlayerChefData();
    if (!player_.StepUntil([&] { return chefs->IsUnlockChef(chefRefId); }, 2)) return Fail("the confirmed purchase of " + chefRefId + " did not hire the chef");
    // Notices that follow the purchase have to be confirmed first, or they would lie over whatever
    // the next act wants to tap.
    if (!player_.ConfirmNotices()) return false;
    ++tally.chefsBought;
    tally.goldSpent += before - Gold();
    return true;
}

// Takes two taps in a fixed order: first the working slot, which chooses where the chef goes, then
// the chef's cell in the list.
bool UpgradePlayer::PutChefToWork(const std::string& chefRefId, int slot) {
    if (!OpenTab(1)) return false;
    bistro::ChefPanelView* view = Chefs();
    engine::Application& app = player_.finger.app();
    engine::SceneObject* slotCell = view ? view->Slot(slot) : nullptr;
    engine::SceneObject* slotHit = slotCell ? slotCell->Find("Button") : nullptr;
    if (!CanTap(app, slotHit)) return Fail("the working slot " + std::to_string(slot) + " cannot be reached by a tap");
    player_.finger.Tap(*ScreenOf(slotHit));
    if (!player_.StepUntil([&] { return Chefs() && Chefs()->outputData && Chefs()->outputData->selectedEquippedChef == slot; }, 2))
        return Fail("a tap on working slot " + std::to_string(slot) + " did not choose it");
    player_.finger.Step(2);
    // The view is fetched and the list searched only now, after the slot was chosen and two frames
    // have run, so that the index fits the list as it stands after that tap.
    view = Chefs();
    bistro::ChefPanelOutputData* data = view ? view->outputData : nullptr;
    if (!data) return Fail("the chef tab went away");
    int index = -1;
    for (int i = 0; i < static_cast<int>(data->displayedChefDataList.size()); ++i)
        if (data->displayedChefDataList[static_cast<std::size_t>(i)]->refId == chefRefId) index = i;
    engine::SceneObject* cell = index >= 0 ? view->Cell(index) : nullptr;
    if (!cell) return Fail("the chef tab lists no idle " + chefRefId + " to put to work");
    if (!TapInList(ScrollOf(view->sceneObject()), cell->Find("Button"), "the cell of " + chefRefId)) return false;
    // Judges by who stands in the slot, not by the tap having landed. An empty slot or one without
    // chef data counts as not yet done, so the wait goes on.
    auto working = [&] {
        bistro::PlayerChefInfoPtr chef = Chefs() && Chefs()->outputData ? Chefs()->outputData->SlotChef(slot) : nullptr;
        return chef && chef->chefData && chef->chefData->refId == chefRefId;
    };
    if (!player_.StepUntil(working, 2)) return Fail("a tap on " + chefRefId + " did not put the chef in slot " + std::to_string(slot));
    ++tally.chefsPutToWork;
    return true;
}

// Raises one dish by one level, paid in gold and confirmed in the message box. Needs the upgrade
// window open.
bool UpgradePlayer::RaiseDish(const std::string& foodRefId) {
    if (!OpenTab(2)) return false;
    bistro::MenuPanelView* view = Recipes();
    bistro::MenuPanelOutputData* data = view ? view->outputData : nullptr;
    int number = 0;
    // Dishes are numbered from 1 up to and including Count(), unlike the chef list, which starts
    // at 0. That leaves 0 free to mean that the dish is not listed.
    for (int i = 1; data && i <= data->Count(); ++i)
        if (data->Dish(i)->refId == foodRefId) number = i;
    engine::SceneObject* cell = number > 0 ? view->Cell(number) : nullptr;
    if (!cell) return Fail("the recipe tab lists no " + foodRefId);
    const int level = data->Level(number);
    const int before = Gold();
    if (!TapInList(ScrollOf(view->sceneObject()), cell->Find("Content/UpgradeButton/Button"), "the upgrade button of " + foodRefId))
        return false;
    if (!AnswerBox(true)) return false;
    // The level noted before the tap is the yardstick: a dish at level 2 must read 3 for the
    // purchase to count.
    if (!player_.StepUntil([&] { return Recipes() && Recipes()->outputData->Level(number) == level + 1; }, 2))
        return Fail("the confirmed upgrade of " + foodRefId + " did not raise it");
    ++tally.dishesRaised;
    tally.goldSpent += before - Gold();
    return true;
}

// Follows the steps of RaiseDish on the machines' tab, with machines numbered from 1 in the same
// way and 0 meaning not listed.
bool UpgradePlayer::RaiseDevice(const std::string& deviceRefId) {
    if (!OpenTab(3)) return false;
    bistro::RestaurantPanelView* view = Machines();
    bistro::RestaurantPanelOutputData* data = view ? view->outputData : nullptr;
    int number = 0;
    for (int i = 1; data && i <= data->Count(); ++i)
        if (data->Device(i)->refId == deviceRefId) number = i;
    engine::SceneObject* cell = number > 0 ? view->Cell(number) : nullptr;
    if (!cell) return Fail("the machine tab lists no " + deviceRefId);
    const int level = data->Level(number);
    const int before = Gold();
    if (!TapInList(ScrollOf(view->sceneObject()), cell->Find("Content/UpgradeButton/Button"), "the upgrade button of " + deviceRefId))
        return false;
    if (!AnswerBox(true)) return false;
    if (!player_.StepUntil([&] { return Machines() && Machines()->outputData->Level(number) == level + 1; }, 2))
        return Fail("the confirmed upgrade of " + deviceRefId + " did not raise it");
    ++tally.devicesRaised;
    tally.goldSpent += before - Gold();
    return true;
}

// Returns how many purchases succeeded. If a tab cannot be brought up, it stops there and returns
// the count so far.
int UpgradePlayer::SpendWhatIsAffordable() {
    int bought = 0;
    // Machines, then dishes, each cheapest first, while the gold lasts.
    for (bool more = true; more;) {
        more = false;
        if (!OpenTab(3) || !Machines() || !Machines()->outputData) return bought;
        // One machine is bought per round, then prices and gold are read anew, because the
        // purchase changes both. With 300 gold and machines at 100 and 250, the first round buys
        // the one at 100, and the 200 left no longer reach the other.
        bistro::RestaurantPanelOutputData* machines = Machines()->outputData;
        int best = 0;
        for (int i = 1; i <= machines->Count(); ++i)
            if (machines->Check(i) == bistro::DeviceUpgrade::Possible && machines->Price(i) <= Gold() &&
                (best == 0 || machines->Price(i) < machines->Price(best)))
                best = i;
        // A purchase that fails leaves more false and so ends the loop; trying again would pick
        // the same machine each time.
        if (best > 0 && RaiseDevice(machines->Device(best)->refId)) {
            ++bought;
            more = true;
        }
    }
    for (bool more = true; more;) {
        more = false;
        if (!OpenTab(2) || !Recipes() || !Recipes()->outputData) return bought;
        bistro::MenuPanelOutputData* dishes = Recipes()->outputData;
        int best = 0;
        for (int i = 1; i <= dishes->Count(); ++i) {
            // A dish's price is looked up by its present level, not by its number as for the
            // machines, so both sides of the comparison go through Level().
            const int price = dishes->Price(dishes->Level(i));
            if (dishes->Check(i) == bistro::RecipeUpgrade::Possible && price <= Gold() &&
                (best == 0 || price < dishes->Price(dishes->Level(best))))
                best = i;
        }
        if (best > 0 && RaiseDish(dishes->Dish(best)->refId)) {
            ++bought;
            more = true;
        }
    }
    // The cheapest chef for gold, in place of the working chef of the lowest rank.
    if (!OpenTab(1) || !Chefs() || !Chefs()->outputData) return bought;
    bistro::ChefPanelOutputData* chefs = Chefs()->outputData;
    bistro::ChefDataPtr cheapest;
    for (int i = 0; i < static_cast<int>(chefs->displayedChefDataList.size()); ++i) {
        bistro::ChefDataPtr chef = chefs->displayedChefDataList[static_cast<std::size_t>(i)];
        // Only chefs not yet owned and sold for gold are considered. At equal prices the one
        // listed first stays chosen.
        if (!chefs->IsGot(i) && chef->gainWay == bistro::ChefGainWay::PurchaseWithGold && chef->gold <= Gold() &&
            (!cheapest || chef->gold < cheapest->gold))
            cheapest = chef;
    }
    if (cheapest && BuyChef(cheapest->refId)) {
        ++bought;
        int slot = 0;
        // Looks for the filled slot whose chef has the lowest level; 0 means none found yet.
        // Levels 3 and 1 in slots 1 and 2 give slot 2, and between equal levels the lower slot
        // stays.
        for (int k = 1; Chefs() && Chefs()->outputData && k <= bistro::ChefPanelOutputData::Slot_Count; ++k) {
            bistro::PlayerChefInfoPtr at = Chefs()->outputData->SlotChef(k);
            if (at && at->chefData && (slot == 0 || at->chefData->level < Chefs()->outputData->SlotChef(slot)->chefData->level))
                slot = k;
        }
        // The new chef takes over only with a strictly higher level; at an equal level the working
        // chef stays. The swap is not counted in the result, which already holds the purchase.
        if (slot > 0 && Chefs() && cheapest->level > Chefs()->outputData->SlotChef(slot)->chefData->level)
            PutChefToWork(cheapest->refId, slot);
    }
    return bought;
}

// ---- The outfit menu ----

bool UpgradePlayer::OpenOutfits() {
    // As with the upgrade window, the button that opens this menu also closes it, so an open menu
    // must not be tapped again.
    if (hub::OutfitOpen()) return true;
    if (!player_.WaitForHub()) return false;
    engine::Application& app = player_.finger.app();
    bistro::GamePassManager* nav = hub::Nav();
    engine::SceneObject* button = nav ? nav->TopButton(bistro::GamePassManager::Suite_Button) : nullptr;
    engine::SceneObject* hit = button ? button->Find(bistro::GamePassManager::Hit_Area) : nullptr;
    if (!player_.StepUntil([&] { return CanTap(app, hit); }, 5)) return Fail("the top bar's outfit button cannot be reached by a tap");
    player_.finger.Tap(*ScreenOf(hit));
    if (!player_.StepUntil([] { return hub::OutfitOpen(); }, 5)) return Fail("the outfit button did not open the outfit menu");
    return true;
}

bool UpgradePlayer::CloseOutfits() {
    if (!hub::OutfitShown()) return true;
    engine::Application& app = player_.finger.app();
    bistro::GamePassManager* nav = hub::Nav();
    engine::SceneObject* button = nav ? nav->TopButton(bistro::GamePassManager::Suite_Button) : nullptr;
    engine::SceneObject* hit = button ? button->Find(bistro::GamePassManager::Hit_Area) : nullptr;
    // Also waits until the menu is fully open, so a call made while it is still coming in does not
    // tap too early.
    if (!player_.StepUntil([&] { return CanTap(app, hit) && !BoxShown() && hub::OutfitOpen(); }, 5))
        return Fail("the outfit button cannot be reached to close the menu");
    player_.finger.Tap(*ScreenOf(hit));
    // nav cannot be null here: without it hit would be null as well, and the wait above would have
    // ended in the report.
    engine::SceneObject* start = nav->BottomButton(bistro::GamePassManager::Button_Start);
    engine::SceneObject* startHit = start ? start->Find(bistro::GamePassManager::Hit_Area) : nullptr;
    // The bottom Start button serves as the sign that the hub can be used again, so that the next
    // act need not wait for it.
    if (!player_.StepUntil([&] { return !hub::OutfitShown() && !hub::OutfitView()->IsMoving() && CanTap(app, startHit); }, 5))
        return Fail("the outfit button did not close the outfit menu");
    return true;
}

// Selects an outfit without buying or wearing it. The table tells which waiter owns it; the menu
// is turned to that waiter first if it shows another, then the cell is tapped.
bool UpgradePlayer::ChooseOutfit(const std::string& suiteRefId) {
    bistro::SuiteMenuView* view = hub::OutfitView();
    if (!view || !hub::OutfitOpen() || !view->outputData) return Fail("the outfit menu is not open to choose " + suiteRefId);
    engine::Application& app = player_.finger.app();
    auto table = bistro::GameDataManager::GetInstance().GetLoader<bistro::SuiteLoader>(bistro::SuiteLoader::File_Name);
    bistro::SuiteSkinDataPtr suite = table ? table->GetSuiteSkinData(suiteRefId) : nullptr;
    if (!suite) return Fail("no outfit " + suiteRefId + " in the table");
    if (view->outputData->curCharacter != suite->owner) {
        // Waiter 1 is reached by the left arrow, any other owner by the right one. A single tap
        // has to bring the owner up, or the call fails.
        engine::SceneObject* arrow = view->FindChildInDict(suite->owner == 1 ? "LeftButton" : "RightButton");
        engine::SceneObject* hit = arrow ? arrow->Find("Button") : nullptr;
        if (!player_.StepUntil([&] { return CanTap(app, hit) && !view->Busy(); }, 3))
            return Fail("the arrow to waiter " + std::to_string(suite->owner) + " cannot be reached by a tap");
        player_.finger.Tap(*ScreenOf(hit));
        if (!player_.StepUntil([&] { return view->outputData->curCharacter == suite->owner; }, 2))
            return Fail("the arrow did not turn to waiter " + std::to_string(suite->owner));
    }
    // Searched only after the turn, so the index fits the list that is shown for the owner.
    const int index = bistro::SuiteMenuModel::FindSuitInList(*view->outputData, suiteRefId);
    if (index < 0) return Fail("the outfit menu lists no " + suiteRefId);
    if (view->outputData->selectedCell == index) return true;
    // Cells are numbered from 1 while the list counts from 0, so index 4 is cell 5. The selected
    // cell in the output data is compared with the index, without the added 1.
    engine::SceneObject* cell = view->Cell(index + 1);
    engine::SceneObject* hit = cell ? cell->Find("Button") : nullptr;
    if (!player_.StepUntil([&] { return CanTap(app, hit) && !view->Busy(); }, 3))
        return Fail("the cell of " + suiteRefId + " cannot be reached by a tap");
    player_.finger.Tap(*ScreenOf(hit));
    if (!player_.StepUntil([&] { return view->outputData->selectedCell == index; }, 2)) return Fail("a tap did not select " + suiteRefId);
    return true;
}

bool UpgradePlayer::TapOutfitButton(const std::string& name) {
    bistro::SuiteMenuView* view = hub::OutfitView();
    engine::SceneObject* button = view ? view->FindChildInDict(name) : nullptr;
    engine::Application& app = player_.finger.app();
    // The order of the two tests matters: without a view the button is null too, CanTap gives
    // false and view->Busy() is not reached.
    if (!player_.StepUntil([&] { return CanTap(app, button) && !view->Busy(); }, 3))
        return Fail("the outfit menu's " + name + " cannot be reached by a tap");
    player_.finger.Tap(*ScreenOf(button));
    return true;
}

// The common end of BuyOutfit and ExchangeOutfit: waits for the unlock in the save data, clears
// the notices, then counts the outfit and the gold that went since goldBefore was read.
bool UpgradePlayer::Unlocked(const std::string& suiteRefId, int goldBefore) {
    bistro::PlayerSuiteData* suites = Core()->GetPlayerSuiteData();
    if (!player_.StepUntil([&] { return suites->isUnlockSuite(suiteRefId); }, 2))
        return Fail("the outfit " + suiteRefId + " was not unlocked");
    if (!player_.ConfirmNotices()) return false;
    ++tally.outfitsGot;
    tally.goldSpent += goldBefore - Gold();
    return true;
}

bool UpgradePlayer::BuyOutfit(const std::string& suiteRefId) {
    if (!ChooseOutfit(suiteRefId)) return false;
    const int before = Gold();
    if (!TapOutfitButton("BuyButton") || !AnswerBox(true)) return false;
    return Unlocked(suiteRefId, before);
}

// Goes straight from the tap to the unlock check, with no message box to confirm as in BuyOutfit.
bool UpgradePlayer::ExchangeOutfit(const std::string& suiteRefId) {
    if (!ChooseOutfit(suiteRefId)) return false;
    if (!TapOutfitButton("ExchangeButton")) return false;
    return Unlocked(suiteRefId, Gold());
}

// Follows the button of an outfit that is got by invitation, gift code or sharing. Returns the
// page on which the gift window opened, or 0 after a failure.
int UpgradePlayer::TakeOutfitWay(const std::string& suiteRefId) {
    if (!ChooseOutfit(suiteRefId)) return 0;
    bistro::SuiteMenuView* view = hub::OutfitView();
    std::string button;
    // The loop does not stop at the first match, so if several of these buttons were active, the
    // last one in this order would be used.
    for (const char* way : {"InviteButton", "RedeemButton", "ShareButton"})
        if (engine::SceneObject* obj = view->FindChildInDict(way); obj && obj->activeInHierarchy()) button = way;
    if (button.empty()) {
        Fail("the outfit " + suiteRefId + " shows no invite, gift-code or share button");
        return 0;
    }
    if (!TapOutfitButton(button)) return 0;
    bistro::PassCenter* root = hub::Root();
    // The controller's output has to exist before the wait ends, because the page is read from it
    // below. The outfit menu must also be gone.
    auto open = [&] {
        bistro::CDKController* gift = root ? root->cdkController.get() : nullptr;
        return gift && gift->IsShown() && !hub::OutfitShown() && gift->Output();
    };
    if (!player_.StepUntil(open, 5)) {
        Fail("the outfit's " + button + " did not open the gift-code and invitation window");
        return 0;
    }
    player_.finger.StepSeconds(0.5f);
    return root->cdkController->Output()->page;
}

// The gift button of the top bar closes the window here. The call returns only after another half
// second of frames.
bool UpgradePlayer::CloseGiftWindow() {
    engine::Application& app = player_.finger.app();
    bistro::GamePassManager* nav = hub::Nav();
    engine::SceneObject* button = nav ? nav->TopButton(bistro::GamePassManager::Gift_Button) : nullptr;
    engine::SceneObject* hit = button ? button->Find(bistro::GamePassManager::Hit_Area) : nullptr;
    if (!player_.StepUntil([&] { return CanTap(app, hit); }, 5)) return Fail("the top bar's gift button cannot be reached by a tap");
    player_.finger.Tap(*ScreenOf(hit));
    bistro::PassCenter* root = hub::Root();
    // Without a root or a controller the condition stays false, so a window that cannot be
    // examined is reported and not taken for closed.
    if (!player_.StepUntil([&] { return root && root->cdkController && !root->cdkController->IsShown(); }, 5))
        return Fail("the gift button did not close the gift window");
    player_.finger.StepSeconds(0.5f);
    return true;
}

bool UpgradePlayer::WearOutfit(const std::string& suiteRefId) {
    if (!ChooseOutfit(suiteRefId)) return false;
    bistro::SuiteMenuView* view = hub::OutfitView();
    // Used twice: before the tap, so that an outfit already worn succeeds without a tap or a
    // count, and after it, to confirm the change.
    auto worn = [&] { return view->outputData->Worn() == suiteRefId; };
    if (worn()) return true;
    if (!TapOutfitButton("EquipButton")) return false;
    if (!player_.StepUntil(worn, 2)) return Fail("the wear button did not dress the waiter in " + suiteRefId);
    ++tally.outfitsWorn;
    return true;
}

}  // namespace bistro_player
