// The hub on the headless engine with its real upgrade window: helpers to open it with the
// Upgrade button, switch its tabs, find a tab's cells and tap them through the input layer, answer
// the message box, and watch the gold the wallet spends (on the channel whose server keeps the
// gold, each spending reaches the server with its reason).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/device.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/json.h"
#include "menus/hub/hub_fixture.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "menus/upgrade/chef_panel_data.h"
#include "menus/upgrade/chef_panel_view.h"
#include "menus/upgrade/menu_panel_data.h"
#include "menus/upgrade/menu_panel_view.h"
#include "menus/upgrade/restaurant_panel_data.h"
#include "menus/upgrade/restaurant_panel_view.h"
#include "menus/upgrade/upgrade_window_controller.h"
#include "menus/upgrade/upgrade_window_data.h"
#include "menus/upgrade/upgrade_window_view.h"
#include "platform/sdk/sdk_utils.h"
#include "player/screen.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_red_point_data.h"

namespace upgrade_test {

using bistro::Json;

// The facade's backend on the server-gold channel: every spending is answered with the new total.
class GoldServer : public bistro::SDKBase {
public:
    explicit GoldServer(bistro::ZappzSDKManager& facade) : SDKBase(facade) {}
    // The gold in a request is signed, negative for a spending, so it is added to the total: 10000
    // with -300 gives "1_9700". The leading 1 means accepted, and "0_0" refuses and leaves the
    // total alone. A request is recorded before that choice, so a refused one is listed too.
    std::string doModifyGold(const std::string& json) override {
        Json request = Json::parse(json);
        requests.push_back(request);
        if (refuse) return "0_0";
        total += request["gold"].get<int>();
        return "1_" + std::to_string(total);
    }
    void doReport(const std::string& json) override { reports.push_back(Json::parse(json)); }

    // Requests that add gold are left out, so the list holds the reasons of spendings in the order
    // they were made.
    std::vector<std::string> Reasons() const {
        std::vector<std::string> out;
        for (const Json& r : requests)
            if (r["gold"].get<int>() < 0) out.push_back(r["src"].get<std::string>());
        return out;
    }
    // Reports of other names are skipped and the order of arrival is kept, which lets a test
    // compare whole sequences.
    std::vector<std::string> ReportParams(const std::string& name) const {
        std::vector<std::string> out;
        for (const Json& r : reports)
            if (r["name"] == name) out.push_back(r["param"].get<std::string>());
        return out;
    }

    // The balance on the server's side; UseGoldServer sets it to the same amount as the wallet.
    int total = 0;
    bool refuse = false;
    std::vector<Json> requests;
    std::vector<Json> reports;
};

class UpgradeFixture : public hub_test::HubFixture {
protected:
    void SetUp() override {
        // The real screens as the hub scene wires them.
        installFakes = false;
        HubFixture::SetUp();
        // A failed ASSERT inside a called function returns from that function alone, so the
        // failure is checked after each step before going on with a hub that may not exist.
        if (HasFatalFailure()) return;
        EnterHub();
        if (HasFatalFailure()) return;
        ASSERT_NE(Window(), nullptr) << "the hub has no upgrade window";
    }

    bistro::UpgradeWindowController* Controller() { return Center()->upgradeWindowController.get(); }
    // Null when the hub has no upgrade controller, which SetUp turns into a failure before a test
    // body runs.
    bistro::UpgradeWindowView* Window() { return Controller() ? Controller()->GetView() : nullptr; }
    bistro::UpgradeMenuOutputData* State() { return Controller()->Output(); }
    // Finds the view on the panel of a tab, numbered from 1: chefs, recipes, machines. It gives
    // null if the panel is missing or carries another view; the window itself must exist.
    template <class View>
    View* Tab(int tab) {
        engine::SceneObject* panel = Window()->Panel(tab);
        return panel ? panel->GetComponent<View>() : nullptr;
    }
    bistro::ChefPanelView* Chefs() { return Tab<bistro::ChefPanelView>(1); }
    bistro::MenuPanelView* Recipes() { return Tab<bistro::MenuPanelView>(2); }
    bistro::RestaurantPanelView* Machines() { return Tab<bistro::RestaurantPanelView>(3); }

    // The Upgrade button; the window slid in (or out) and the hub's buttons back.
    void TapUpgrade() {
        TapBottom(bistro::GamePassManager::Button_Upgrade);
        StepSeconds(0.4f);
    }
    void OpenWindow() {
        // The button toggles, so calling this with the window open would slide it out and fail the
        // next check.
        TapUpgrade();
        ASSERT_TRUE(Window()->IsShown());
        ASSERT_FALSE(Window()->IsMoving());
    }
    void TapTab(int tab) { Tap(At(Window()->TabButton(tab))); }
    void SwitchTab(int tab) {
        // TapTab leaves time standing; the wait here lets the switch finish before the shown tab
        // is read.
        TapTab(tab);
        StepSeconds(0.3f);
        ASSERT_EQ(Window()->ShownTab(), tab);
    }

    // A tap on a part of a list cell, the list scrolled first so that the cell shows.
    void TapInList(engine::SceneObject* part) {
        ASSERT_NE(part, nullptr);
        // The list is found by going up from the part, so the same helper serves the lists of all
        // tabs.
        engine::ScrollRect* scroll = part->GetComponentInParent<engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        // The position runs from 1 at the top to 0 at the bottom in steps of 0.05. Repeated float
        // subtraction may end slightly beside 0, so the limit is a little below it and the value
        // is clamped when used.
        for (float y = 1; y >= -0.01f; y -= 0.05f) {
            // Tested before scrolling, so a part already in reach is tapped without moving the
            // list.
            if (bistro_player::CanTap(app(), part)) break;
            scroll->SetVerticalNormalizedPosition(std::max(y, 0.0f));
            // The new position needs a frame before the part's place on the screen can be judged.
            Step();
        }
        // The loop can also end by running out of positions, so reach is tested once more. The
        // failure then names the object lying at the part's centre, which tells a covered button
        // from one outside the screen.
        if (!bistro_player::CanTap(app(), part)) {
            auto at = bistro_player::ScreenOf(part);
            engine::SceneObject* hit = at ? engine::ui::ObjectAt(*at) : nullptr;
            FAIL() << part->name() << " cannot be tapped in its list; at " << (at ? at->x : -1) << "," << (at ? at->y : -1)
                   << " lies " << (hit ? hit->name() : std::string("nothing"));
        }
        Tap(At(part));
        Step();
    }

    // ---- The message box ----
    static bistro::PopUpWindow* Box() { return bistro::PopUpWindow::instance.get(); }
    static bool BoxShown() { return Box() && Box()->IsShowing(); }
    // A marker stands in when no box shows, so a test comparing texts fails with a clear reason.
    static std::string BoxText() { return BoxShown() && Box()->text ? Box()->text->text : std::string("<no box>"); }
    static std::string Said(const std::string& textId) {
        return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(textId));
    }
    static std::string Filled(const std::string& textId, const std::string& value) {
        std::string text = Said(textId);
        // Fills the first "{0}" alone, 3 characters long; a text without it comes back unchanged.
        const std::size_t at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, value);
        return text;
    }
    void AnswerBox(bool confirm) {
        ASSERT_TRUE(BoxShown());
        // The box has two layouts. The one with both buttons is used if it is active, otherwise
        // the one for plain messages; a layout lacking the wanted button fails the check below.
        engine::SceneObject* view = Box()->confirmOrCancelView.get();
        if (!view || !view->activeInHierarchy()) view = Box()->confirmView.get();
        engine::SceneObject* button = view ? view->Find(confirm ? "ConfirmButton" : "CancelButton") : nullptr;
        ASSERT_NE(button, nullptr);
        Tap(At(button));
        Step();
    }

    // ---- The player's data ----
    bistro::PlayerMoneyData& Money() { return *Core().GetPlayerMoneyData(); }
    bistro::PlayerChefData& ChefData() { return *Core().GetPlayerChefData(); }
    bistro::PlayerCollectItemData& Items() { return *Core().GetPlayerCollectItemData(); }
    void SetGold(int gold) {
        // Setting the wallet does not by itself stand for the label, so the hub's text is
        // refreshed too; HubGold reads that label.
        Money().SetGoldCount(gold);
        Nav()->UpdateGoldText();
    }
    // Reads the number off the label, so it must be a plain number; stoi throws on other text.
    int HubGold() { return std::stoi(Nav()->goldCountLable->text); }

    // The wallet on the channel whose server keeps the gold, online.
    GoldServer& UseGoldServer(int gold) {
        bistro::ZappzSDKManager* facade = bistro::ZappzSDKManager::GetInstance();
        auto server = std::make_shared<GoldServer>(*facade);
        server->total = gold;
        facade->sdkApi = server;
        facade->curSDKChannel = bistro::SDKChannel::YiJie_Pelnor;
        Money().SetGoldCount(gold);
        // The fixture shares ownership, which keeps the returned reference valid for the whole
        // test even if the facade changes its backend.
        server_ = server;
        return *server;
    }

    // An object that is missing or has no text gives a marker, so lookups by path can be passed
    // straight in without a null check.
    static std::string TextOf(const engine::SceneObject* obj) {
        auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return label ? label->text : std::string("<no label>");
    }
    static std::string SpriteOf(const engine::SceneObject* obj) {
        auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
        // Empty for a missing object, a missing image or an image without a sprite alike.
        return image && image->sprite ? image->sprite->name : std::string();
    }
    // A part under a hidden parent counts as hidden, even if it is active itself, and a null
    // object counts as hidden too.
    static bool Shown(const engine::SceneObject* obj) { return obj && obj->activeInHierarchy(); }
    // Reads the badge's state from the player's data, while Badge finds the object that shows it
    // on the hub.
    static bool Lit(const std::string& badge) { return bistro::PlayerRedPointData::IsRedPointActive(badge); }
    bistro::RedPoint* Badge(const std::string& name) { return Center()->redPointManager->FindRedPoint(name); }

private:
    std::shared_ptr<GoldServer> server_;
};

}  // namespace upgrade_test
