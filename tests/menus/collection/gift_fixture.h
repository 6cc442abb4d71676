// The real hub with its gift-code and invitation window, talking through the real web client to a
// stand-in game server on the loopback. The notice is a fake that records what each grant lists.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "menus/collection/cdk_controller.h"
#include "menus/collection/cdk_data.h"
#include "menus/collection/cdk_view.h"
#include "menus/hub/hub_fixture.h"
#include "platform/web/web_manager.h"
#include "shell/loading/loading.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_suite_data.h"
#include "shell/save/player_user_data.h"
#include "support/game_web_server.h"

namespace gift_test {

using bistro::CDKOutputData;
using bistro_test::GameWebServer;

class GiftFixture : public hub_test::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        installFakes = false;
        server = std::make_unique<GameWebServer>();
        bistro::WebManager::GetInstance()->outerIP = server->address();
        EnterHub([this](bistro::PassCenter& center) { notice = UseFakeNotice(center); });
        ASSERT_NE(Gift(), nullptr);
    }
    void TearDown() override {
        HubFixture::TearDown();
        server.reset();
    }

    bistro::CDKController* Gift() { return Center()->cdkController.get(); }
    bistro::CDKView* View() { return Gift()->GetView(); }
    CDKOutputData* State() { return Gift()->Output(); }
    bistro::PlayerUserData& Account() { return *Core().GetPlayerUserData(); }
    int Gold() { return Core().GetPlayerMoneyData()->GetGoldCount(); }
    engine::SceneObject* Part(const std::string& name) { return View()->FindChildInDict(name); }
    engine::SceneObject* Part(const std::string& name, const std::string& path) {
        engine::SceneObject* part = Part(name);
        return part ? part->Find(path) : nullptr;
    }
    bool Shows(const std::string& name, const std::string& path) {
        engine::SceneObject* obj = Part(name, path);
        return obj && obj->activeInHierarchy();
    }

    // Frames (with short sleeps, as a real loop would) until done holds; bounded.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Every post answered and the busy overlay gone (it takes the taps while it shows).
    bool Settle() {
        bistro::WebManager* web = bistro::WebManager::GetInstance();
        const bool answered = StepUntil([web] { return web->pendingPosts() == 0; });
        Step(2);
        return answered && StepUntil([this] { return !BusyShown(); }, 180);
    }

    // The top bar's gift button opens the window; it has slid in and the first answers are in.
    void OpenGift() {
        ASSERT_FALSE(Gift()->IsShown());
        TapTop(bistro::GamePassManager::Gift_Button);
        ASSERT_TRUE(StepUntil([this] { return View()->isShowed; }, 120)) << "the window slid in";
        ASSERT_TRUE(Settle());
    }
    void CloseGift() {
        TapTop(bistro::GamePassManager::Gift_Button);
        ASSERT_TRUE(StepUntil([this] { return !Part("Content")->activeSelf(); }, 120)) << "the window slid out";
    }
    // An account on the server, known to the game (the window registers it on its first opening).
    void Register() {
        OpenGift();
        ASSERT_NE(Account().GetUserID(), bistro::PlayerUserData::No_User_Id) << "the server gave an account";
        CloseGift();
    }
    void ShowPage(int page) {
        Tap(At(Part(page == 1 ? "ShareTableButton" : "ExchangeTableButton", "Button")));
        Step();
        ASSERT_EQ(State()->page, page);
    }
    // Types into a field of the exchange page as a player does: a tap on it, then the text.
    void Type(const char* visual, const std::string& text) {
        Tap(At(Part(visual, "InputField")));
        app().InjectInput(engine::InputEvent::Text(text));
        Step();
    }
    std::string FieldText(const char* visual) {
        engine::SceneObject* f = Part(visual, "InputField");
        return f ? f->GetComponent<engine::InputField>()->text() : "?";
    }
    void Press(const char* button) {
        engine::SceneObject* b = Part(button);
        ASSERT_NE(b, nullptr) << button;
        Tap(At(b));
        Step();
    }

    std::string BoxText() {
        bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
        return box && box->IsShowing() ? box->text->text : std::string();
    }
    static std::string Text(const std::string& key) { return bistro::CommonUtils::GetStr(bistro::LocalString::TryGet(key)); }
    void CloseBox() {
        if (bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get()) box->Hide();
        Step();
    }
    bool BusyShown() {
        bistro::Loading* overlay = bistro::Loading::instance.get();
        return overlay && overlay->IsShowing();
    }
    // The ids of every notice shown since the last call.
    std::vector<std::vector<std::string>> Notices() {
        std::vector<std::vector<std::string>> out = notice->shown;
        notice->shown.clear();
        return out;
    }

    std::unique_ptr<GameWebServer> server;
    hub_test::FakeNotice* notice = nullptr;
};

}  // namespace gift_test
