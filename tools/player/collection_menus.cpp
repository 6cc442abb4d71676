/*
 * Drives three hub menus through the player's finger and reads the results back from the menus'
 * own live objects. Each menu has an opening call that must succeed first: the calls that work
 * inside it check that it is open and fail otherwise. A step usually taps an object by name
 * through TapWhenReachable, then runs frames until the menu's state shows the effect, and ends
 * through Fail when it does not. Waits that depend on the game server go through AwaitAnswer
 * instead, since simulated frames can outrun a real reply. Redeeming and claiming turn to their
 * own page, so callers need not do it.
 */
#include "collection_menus.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "game_player.h"
#include "hub_screens.h"
#include "menus/collection/cdk_controller.h"
#include "menus/collection/cdk_data.h"
#include "menus/collection/cdk_view.h"
#include "menus/collection/collect_item_constant.h"
#include "menus/collection/collect_item_window.h"
#include "menus/collection/furniture_controller.h"
#include "menus/collection/furniture_output_data.h"
#include "menus/collection/furniture_view.h"
#include "menus/collection/game_collect_item_manager.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "platform/web/web_manager.h"
#include "screen.h"
#include "shell/game_manager.h"
#include "shell/loading/loading.h"
#include "shell/save/player_furniture_data.h"
#include "shell/save/player_money_data.h"

namespace bistro_player {

namespace {

using engine::SceneObject;
using namespace hub;

// Returns false so that a caller can report and leave in one statement. In the form `wait ||
// Fail(...)` the report is made only when the wait ran out, and the whole expression is then
// false.
bool Fail(GamePlayer& player, const std::string& what) {
    player.problems.Report(what + " (" + player.Describe() + ")");
    return false;
}

// Taps the first object of that name under root once a tap there would reach it.
bool TapWhenReachable(GamePlayer& player, SceneObject* root, const std::string& name, float seconds = 5) {
    // The wait's condition stores the object it found, so the tap goes to the very object that the
    // last frame's check found reachable. Nothing is reported here: the caller words the failure,
    // and a null root fails at once without running a frame.
    SceneObject* target = nullptr;
    if (!root || !player.StepUntil([&] { return (target = Reachable(player.finger.app(), root, name)) != nullptr; }, seconds))
        return false;
    player.finger.Tap(*ScreenOf(target));
    return true;
}

// Frames until done holds, giving the game server's answers real time to arrive.
bool AwaitAnswer(GamePlayer& player, const std::function<bool()>& done, float seconds) {
    // The limit is counted in frames, not in real time: 15 seconds become 900 frames, which may
    // run much faster than that.
    const long end = player.finger.frames() + static_cast<long>(seconds * 60);
    while (!done()) {
        // The condition is tested before the limit, so an answer that arrives with the last
        // allowed frame still counts.
        if (player.finger.frames() >= end) return false;
        bistro::WebManager* web = bistro::WebManager::instance.get();
        // While a post is pending each frame is held up for at least 2 ms; 900 such frames give
        // the server 1.8 real seconds or more. With nothing pending the frames run at full speed.
        if (web && web->pendingPosts() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        player.finger.Step();
    }
    return true;
}

// A popup window that does not exist counts as not shown, so this can be polled at any time.
bool BoxShown() {
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    return box && box->IsShowing();
}

// Reads the message box and closes it with its button.
bool CloseBox(GamePlayer& player, std::string* text) {
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    if (!box || !box->IsShowing()) return Fail(player, "no message box to close");
    // The text is read before the tap, while the box still stands with its message. A box without
    // a text object gives an empty string.
    if (text) *text = box->text ? box->text->text : std::string();
    if (!TapWhenReachable(player, box->sceneObject(), "ConfirmButton")) return Fail(player, "the message box's button cannot be tapped");
    return player.StepUntil([] { return !BoxShown(); }, 3) || Fail(player, "the message box did not close");
}

// No overlay object means not busy, so waits for the overlay to go end at once when there is none.
bool Busy() {
    bistro::Loading* overlay = bistro::Loading::instance.get();
    return overlay && overlay->IsShowing();
}

// The callback is optional and runs before any further frame, so it sees the menu exactly as the
// caller left it.
void Note(GamePlayer& player, Screen screen, const std::string& label) {
    if (player.onScreen) player.onScreen(screen, label);
}

bistro::GameManager* Core() { return bistro::GameManager::instance.get(); }

}  // namespace

// ---- The book ----

bool OpenBook(GamePlayer& player) {
    if (!Nav() || !Book()) return Fail(player, "the hub has no collection book");
    if (!TapWhenReachable(player, Nav()->topbar.get(), bistro::GamePassManager::Collection_Button))
        return Fail(player, "the collection button cannot be tapped");
    return player.StepUntil([] { return BookOpen(); }, 5) || Fail(player, "the book never slid in");
}

// Adds to the lists in `seen` without clearing them: pass a fresh one for each reading. After a
// failure it keeps what was read up to then.
bool ReadBook(GamePlayer& player, BookSeen& seen) {
    bistro::CollectItemWindow* window = Book() ? Book()->GetCollectItemWindow() : nullptr;
    if (!window || !BookOpen()) return Fail(player, "the book is not open");
    const int items = static_cast<int>(window->SecretItems().size());
    // Cells are numbered from 1 and the item list from 0, hence the n - 1 below. An item counts as
    // owned when its cell's picture is visible.
    for (int n = 1; n <= items; ++n) {
        SceneObject* cell = window->SecretSubCell(n);
        SceneObject* image = cell ? cell->Find("ItemImage") : nullptr;
        if (image && image->activeInHierarchy()) seen.ownedItems.push_back(window->SecretItems()[static_cast<std::size_t>(n - 1)]->refId);
    }
    // The first item shown as owned is tapped and its detail read.
    if (!seen.ownedItems.empty()) {
        const auto& all = window->SecretItems();
        // The id is turned back into a cell number: an item at offset 2 in the list is in cell 3.
        // The search finds it because the id was taken from this same list.
        const auto at = std::find_if(all.begin(), all.end(), [&](const auto& item) { return item->refId == seen.ownedItems[0]; });
        SceneObject* cell = window->SecretSubCell(static_cast<int>(at - all.begin()) + 1);
        // This tap is optional: if the cell's button is out of reach, the reading goes on without
        // the detail and without a report.
        if (cell && Reachable(player.finger.app(), cell, "Button")) {
            player.finger.Tap(*ScreenOf(Reachable(player.finger.app(), cell, "Button")));
            player.finger.Step(2);
        }
    }
    Note(player, Screen::Book, "book secrets");

    struct Tab {
        int number;
        const char* label;
    };
    // Only tabs 2 and 3 are tapped, as the secret items were already read above from the page the
    // book stood on.
    for (Tab tab : {Tab{2, "book customers"}, Tab{3, "book achievements"}}) {
        SceneObject* button = window->topbar ? window->topbar->Find("SwitchButton_" + std::to_string(tab.number)) : nullptr;
        if (!TapWhenReachable(player, button, "Button")) return Fail(player, std::string("the book's tab cannot be tapped: ") + tab.label);
        // The cells are read only after the window itself says the tab has changed; the two frames
        // after it let the new page come up.
        if (!player.StepUntil([&] { return window->selectedSwitchButton == tab.number; }, 2))
            return Fail(player, std::string("the book did not turn to ") + tab.label);
        player.finger.Step(2);
        SceneObject* list = window->ListOf(tab.number);
        // Starts at child 1, so the child's index is also the number used for the customer type
        // and the achievement cell. A missing list yields no entries and no failure.
        for (int i = 1; list && i < list->childCount(); ++i) {
            SceneObject* cell = list->GetChild(i);
            if (!cell->activeInHierarchy()) continue;
            if (tab.number == 2) {
                SceneObject* figure = cell->Find("character");
                auto* skeleton = figure ? figure->GetComponent<engine::SkeletonGraphic>() : nullptr;
                // A type not met is drawn as a silhouette.
                if (skeleton && !skeleton->material) seen.metCustomers.push_back("customerType_" + std::to_string(i));
            } else {
                SceneObject* icon = cell->Find("Icon");
                auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
                const std::string id = bistro::CollectItemConstant::AchievementOfCell(i);
                // An achievement shown with the sprite AchiIcon_0, or with no sprite at all, is
                // not counted as reached.
                if (image && image->sprite && image->sprite->name != "AchiIcon_0") seen.reachedAchievements.push_back(id);
                // Judged apart from the icon, so an id can be in both lists or in just one of
                // them.
                SceneObject* got = cell->Find("RewardState/GetReward");
                if (got && got->activeInHierarchy()) seen.takenRewards.push_back(id);
            }
        }
        Note(player, Screen::Book, tab.label);
    }
    return true;
}

bool CloseBook(GamePlayer& player) {
    bistro::GameCollectItemManager* book = Book();
    if (!book) return Fail(player, "the hub has no collection book");
    if (!TapWhenReachable(player, book->sceneObject(), "CloseBtn")) return Fail(player, "the book's close button cannot be tapped");
    // The book counts as closed when its window object is switched off, not when the tap lands.
    return player.StepUntil([&] { return !book->collectItemWindow->sceneObject()->activeSelf(); }, 5) ||
           Fail(player, "the book never closed");
}

// ---- The furniture editor ----

bool OpenEditor(GamePlayer& player) {
    if (!Nav() || !Editor()) return Fail(player, "the hub has no furniture editor");
    if (!TapWhenReachable(player, Nav()->buttons.get(), bistro::GamePassManager::Button_Furniture))
        return Fail(player, "the Decorate button cannot be tapped");
    return player.StepUntil([] { return EditorOpen(); }, 5) || Fail(player, "the editor never slid in");
}

bool DecorateWithGold(GamePlayer& player, std::vector<std::string>* bought) {
    bistro::FurnitureView* view = Editor();
    if (!view || !EditorOpen()) return Fail(player, "the editor is not open");
    if (!TapWhenReachable(player, view->sceneObject()->root(), "EditButton")) return Fail(player, "the editor's decorate button cannot be tapped");
    if (!player.StepUntil([&] { return EditorEditing(); }, 3)) return Fail(player, "the editor never went into edit mode");

    bistro::PlayerFurnitureData* owned = Core()->GetPlayerFurnitureData();
    // The gold is read once, before anything is tried. Pieces are only previewed until the
    // purchase, so `total` carries the running cost from tab to tab against this one figure.
    const int gold = Core()->GetPlayerMoneyData()->GetGoldCount();
    int total = 0;
    std::vector<std::string> tried;
    for (int tab = 1; tab <= bistro::FurnitureOutputData::Tab_Count; ++tab) {
        // The tab already showing is not tapped again.
        if (view->outputData->tabButtonIndex != tab) {
            if (!TapWhenReachable(player, view->FindChildInDict("TabButtons"), "TabButton_" + std::to_string(tab)))
                return Fail(player, "the editor's tab " + std::to_string(tab) + " cannot be tapped");
            if (!player.StepUntil([&] { return view->outputData->tabButtonIndex == tab; }, 2))
                return Fail(player, "the editor did not turn to tab " + std::to_string(tab));
        }
        // The cheapest piece not owned of each slot of the tab, cheapest slots first.
        std::map<int, bistro::FurnitureDataPtr> cheapest;
        // One candidate is kept per subType; of two at the same price the earlier in the list
        // stays.
        for (const bistro::FurnitureDataPtr& f : view->outputData->TabList())
            if (!owned->IsUnlockFurniture(f->refId) && (!cheapest.count(f->subType) || f->price < cheapest[f->subType]->price))
                cheapest[f->subType] = f;
        std::vector<bistro::FurnitureDataPtr> wanted;
        for (auto& [slot, f] : cheapest) wanted.push_back(f);
        // Cheapest first lets the loop stop at the first piece that is too dear, since those after
        // it cost as much or more. With 100 gold and prices 30, 50 and 60, the first two bring the
        // total to 80 and the third ends this tab.
        std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a->price < b->price; });
        for (const bistro::FurnitureDataPtr& f : wanted) {
            // The editor's rule: the gold must stay above the total.
            if (gold <= total + f->price) break;
            const auto& list = view->outputData->TabList();
            // The piece came from this same list, so it is found; its offset plus one is the
            // number in the cell's name.
            const int cell = static_cast<int>(std::find(list.begin(), list.end(), f) - list.begin()) + 1;
            SceneObject* cells = view->FindChildInDict("ScrollView");
            const std::string name = std::string(bistro::FurnitureView::Cell_Prefix) + std::to_string(cell);
            // Cells past the panel's right edge come in with a drag to the left.
            for (int drag = 0; drag < 4 && !Reachable(player.finger.app(), cells, name); ++drag) {
                // One drag covers 600 units centred on the list, and the pause afterwards lets it
                // come to rest before reach is tested again. After four drags the tap below still
                // waits its own five seconds, then fails.
                const engine::Vec2 at = *ScreenOf(cells);
                player.finger.Drag(at + engine::Vec2{300, 0}, at - engine::Vec2{300, 0}, 10);
                player.finger.StepSeconds(0.6f);
            }
            if (!TapWhenReachable(player, cells, name)) return Fail(player, "the furniture cell " + f->refId + " cannot be tapped");
            // The price joins the total only once the editor confirms the preview, so `tried`
            // holds just the pieces really shown in the room.
            if (!player.StepUntil([&] { return view->outputData->IsPreviewed(f->refId); }, 2))
                return Fail(player, "a tap on " + f->refId + " did not try it in the room");
            total += f->price;
            tried.push_back(f->refId);
        }
    }
    // The price panel slides in once something is tried: let it settle before the picture.
    if (!tried.empty()) player.finger.StepSeconds(bistro::FurnitureView::Price_Time + 0.1f);
    Note(player, Screen::Decorate, "decorate trying");
    // Having nothing to buy is a success: edit mode is cancelled and `bought` is left untouched.
    if (tried.empty()) {
        if (!TapWhenReachable(player, view->sceneObject()->root(), "CancelButton")) return Fail(player, "the editor's cancel button cannot be tapped");
        if (!player.StepUntil([] { return !EditorEditing(); }, 3)) return Fail(player, "the editor stayed in edit mode");
        player.StepUntil([&] { return !view->isScaling; }, 1);
        return true;
    }
    if (!TapWhenReachable(player, view->sceneObject()->root(), "ConfirmButton")) return Fail(player, "the editor's buy button cannot be tapped");
    if (!player.StepUntil([] { return BoxShown(); }, 3)) return Fail(player, "the purchase asked for no confirmation");
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    // The search starts at the box's two-button view because the name ConfirmButton is also used
    // by the editor's buy button and by the single-button message box.
    SceneObject* both = box->confirmOrCancelView.get();
    if (!TapWhenReachable(player, both, "ConfirmButton")) return Fail(player, "the purchase box's confirm button cannot be tapped");
    // The end of edit mode is the sign that the purchase went through; only after it is `bought`
    // written.
    if (!player.StepUntil([] { return !EditorEditing(); }, 3)) return Fail(player, "the purchase did not end edit mode");
    // Waits up to a second for the room's zoom to finish. The result is ignored, as CloseEditor
    // waits for it again.
    player.StepUntil([&] { return !view->isScaling; }, 1);
    if (bought) *bought = tried;
    return true;
}

bool CloseEditor(GamePlayer& player) {
    bistro::FurnitureView* view = Editor();
    if (!view) return Fail(player, "the hub has no furniture editor");
    // The back button does nothing while the room zooms (just after edit mode was left).
    player.StepUntil([&] { return !view->isScaling; }, 1);
    if (!TapWhenReachable(player, view->sceneObject()->root(), "QuitButton")) return Fail(player, "the editor's back button cannot be tapped");
    return player.WaitForHub();
}

// ---- The gift window ----

bool OpenGiftWindow(GamePlayer& player) {
    if (!Nav() || !GiftView()) return Fail(player, "the hub has no gift window");
    if (!TapWhenReachable(player, Nav()->topbar.get(), bistro::GamePassManager::Gift_Button))
        return Fail(player, "the gift button cannot be tapped");
    if (!player.StepUntil([] { return GiftOpen(); }, 5)) return Fail(player, "the gift window never slid in");
    // Its account's answer (the registration, the progress) comes in the background.
    AwaitAnswer(player, [] { return !bistro::WebManager::instance || bistro::WebManager::instance->pendingPosts() == 0; }, 10);
    // The wait's result is dropped: a server still silent after ten seconds does not make the
    // opening fail. Without a web manager there is nothing to wait for.
    return true;
}

bool ShowGiftPage(GamePlayer& player, int page) {
    bistro::CDKView* view = GiftView();
    if (!view || !GiftOpen()) return Fail(player, "the gift window is not open");
    // A page already showing returns without a tap and without a note, so the picture is taken
    // only when the page turns.
    if (view->outputData->page == page) return true;
    const char* tab = page == bistro::CDKOutputData::Exchange_Page ? "ExchangeTableButton" : "ShareTableButton";
    if (!TapWhenReachable(player, view->FindChildInDict(tab), "Button")) return Fail(player, "the gift window's tab cannot be tapped");
    if (!player.StepUntil([&] { return view->outputData->page == page; }, 2)) return Fail(player, "the gift window did not turn its page");
    Note(player, Screen::Gift, page == bistro::CDKOutputData::Exchange_Page ? "gift redeem" : "gift invite");
    return true;
}

// True means that an answer came and was dismissed, not that the code was accepted: a message box
// also ends in true. `boxText` is written only in that case, so a caller should hand in an empty
// string to tell the two apart.
bool RedeemCode(GamePlayer& player, const std::string& code, std::string* boxText) {
    bistro::CDKView* view = GiftView();
    if (!view || !ShowGiftPage(player, bistro::CDKOutputData::Exchange_Page)) return false;
    if (!TapWhenReachable(player, view->FindChildInDict("RedeemVisual"), "InputField")) return Fail(player, "the gift-code field cannot be tapped");
    // The text is sent to the app, not to the field, so the tap before it must have put the field
    // in focus.
    player.finger.app().InjectInput(engine::InputEvent::Text(code));
    player.finger.Step(2);
    if (!TapWhenReachable(player, view->FindChildInDict("RedeemVisual"), "RedeemButton"))
        return Fail(player, "the redeem button cannot be tapped");
    if (!AwaitAnswer(player, [] { return NoticeShown() || BoxShown(); }, 15)) return Fail(player, "the gift code got no answer");
    // The box is looked at first, so it is the one handled if a notice shows at the same moment.
    if (BoxShown()) {
        std::string text;
        if (!CloseBox(player, &text)) return false;
        if (boxText) *boxText = text;
    } else if (!player.ConfirmNotices()) {
        return false;
    }
    // The overlay may outlast the answer; waiting for it keeps it from covering the next tap.
    return player.StepUntil([] { return !Busy(); }, 3) || Fail(player, "the busy overlay stayed");
}

bool ClaimInvitation(GamePlayer& player) {
    bistro::CDKView* view = GiftView();
    if (!view || !ShowGiftPage(player, bistro::CDKOutputData::Share_Page)) return false;
    // Whether a tier can be claimed depends on progress from the server, so this wait also gives
    // real time.
    if (!AwaitAnswer(player, [&] { return view->CanClaim(); }, 10)) return Fail(player, "no invitation tier is offered to claim");
    Note(player, Screen::Gift, "gift invite");
    if (!TapWhenReachable(player, view->sceneObject(), "ShareGetButton")) return Fail(player, "the claim button cannot be tapped");
    if (!AwaitAnswer(player, [] { return NoticeShown() || BoxShown(); }, 15)) return Fail(player, "the claim got no answer");
    // A box here means refusal, so the result is false either way: CloseBox reports its own
    // failure, otherwise the refusal is reported with the box already closed.
    if (BoxShown()) return CloseBox(player, nullptr) && Fail(player, "the claim was refused");
    return player.ConfirmNotices() && (player.StepUntil([] { return !Busy(); }, 3) || Fail(player, "the busy overlay stayed"));
}

bool CloseGiftWindow(GamePlayer& player) {
    if (!TapWhenReachable(player, Nav()->topbar.get(), bistro::GamePassManager::Gift_Button))
        return Fail(player, "the gift button cannot be tapped");
    // The same button opens and closes the window, so success is read from its Content being
    // switched off.
    return player.StepUntil([] { return GiftView() && !GiftView()->FindChildInDict("Content")->activeSelf(); }, 5) ||
           Fail(player, "the gift window never closed");
}

}  // namespace bistro_player
