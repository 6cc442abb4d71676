// The hub with its real screens, played by taps through the input layer: the scripted player's hand
// and its steps in the gold shop, the settings and the refill window, and what the screens and the
// save show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/settings.h"
#include "engine/phone/desktop_billing.h"
#include "engine/phone/java_bridge.h"
#include "engine/store/pref_store.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "menus/hub/hub_fixture.h"
#include "menus/hub/pass_center.h"
#include "platform/billing/android_sdk_mgr.h"
#include "player/game_player.h"
#include "player/hub_menus.h"
#include "player/hub_screens.h"
#include "player/screen.h"
#include "shell/save/player_money_data.h"

namespace misc_test {

class MiscFixture : public hub_test::HubFixture {
protected:
    void SetUp() override {
        bistro::AndroidSDKMgr::ClearPrices();
        HubFixture::SetUp();
        player_ = std::make_unique<bistro_player::GamePlayer>(app());
        player_->problems.onProblem = [](const std::string& what) { ADD_FAILURE() << "the player: " << what; };
        menus_ = std::make_unique<bistro_player::HubMenus>(*player_);
        installFakes = false;
    }
    void TearDown() override {
        menus_.reset();
        player_.reset();
        bistro::AndroidSDKMgr::ClearPrices();
        HubFixture::TearDown();
    }

    bistro_player::GamePlayer& Player() { return *player_; }
    bistro_player::HubMenus& Menus() { return *menus_; }
    engine::DesktopBilling& Store() { return app().bridge().billing(); }

    int Gold() { return Core().GetPlayerMoneyData()->GetGoldCount(); }
    // The gold as the next launch reads it from the committed store file.
    int CommittedGold() {
        engine::PrefStore file(dataDir() + "/prefs.sqlite");
        bistro::Json json = bistro::Json::parse(file.GetString(bistro::PlayerPrefsKeys::Player_Prefs_Key_Money), nullptr, false);
        return json.is_object() && json.contains("gold") ? json["gold"].get<int>() : -1;
    }
    std::string GoldLabel() { return Nav()->goldCountLable ? Nav()->goldCountLable->text : std::string(); }

    // The label at path below root ("" for root's own).
    static std::string TextAt(engine::SceneObject* root, const std::string& path) {
        engine::SceneObject* obj = root && !path.empty() ? root->Find(path) : root;
        auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string("<no label " + path + ">");
    }
    // A tap where a finger reaches the named object under root, and a frame.
    void TapButtonOn(engine::SceneObject* root, const std::string& name) {
        engine::SceneObject* obj = bistro_player::Reachable(app(), root, name);
        ASSERT_NE(obj, nullptr) << name << " cannot be reached by a tap";
        Player().finger.Tap(*bistro_player::ScreenOf(obj));
        Step();
    }
    // The message box's text while it shows, else "".
    static std::string BoxText() {
        bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
        return box && box->IsShowing() && box->text ? box->text->text : std::string();
    }
    static std::string Said(const std::string& key) { return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(key)); }

private:
    std::unique_ptr<bistro_player::GamePlayer> player_;
    std::unique_ptr<bistro_player::HubMenus> menus_;
};

}  // namespace misc_test
