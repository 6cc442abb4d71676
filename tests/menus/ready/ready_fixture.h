// The hub on the headless engine with its ready menu: helpers to open the menu for a level, find
// the window's parts, tap them through the input layer, and answer the store's purchases.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/hub/hub_fixture.h"
#include "menus/ready/choose_chef_button.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/ready/ready_menu_window.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/pass_level_data.h"
#include "shell/energy/common_energy_fly_obj.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_money_data.h"

namespace ready_test {

using bistro::GameReadyMenuManager;
using bistro::ReadyMenuWindow;

class ReadyFixture : public hub_test::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (HasFatalFailure()) return;
        EnterHub([this](bistro::PassCenter& center) {
            if (useFakeLevelMenu) UseFakeLevelMenu(center);
        });
        if (HasFatalFailure()) return;
        token_ = app().scenes().AddSceneLoadedListener([this](int index) { loadedScenes.push_back(index); });
        ASSERT_NE(Menu(), nullptr) << "the hub has no ready menu";
        ASSERT_NE(Window(), nullptr) << "the ready menu has no window";
    }
    void TearDown() override {
        app().scenes().RemoveSceneLoadedListener(token_);
        HubFixture::TearDown();
    }

    GameReadyMenuManager* Menu() { return Center() ? Center()->gameReadyMenuManager.get() : nullptr; }
    ReadyMenuWindow* Window() { return Menu() ? Menu()->readyMenuWindow.get() : nullptr; }
    bool WindowOpen() { return Window() && Window()->sceneObject()->activeSelf(); }
    // A part of the window by its path under the window.
    engine::SceneObject* Part(const std::string& path) { return Window()->sceneObject()->Find(path); }
    engine::SceneObject* Card() { return Window()->crtReadySceneObj.get(); }

    static bistro::PassLevelDataPtr Level(const std::string& refId) {
        return bistro::GenerationDataManager::GetAllPassLevelData(refId);
    }

    // Opens the ready menu for the level and lets the slides end.
    void Open(bistro::PassLevelDataPtr level) {
        ASSERT_NE(level, nullptr);
        Menu()->ShowWindow(std::move(level));
        StepSeconds(0.6f);
        ASSERT_TRUE(WindowOpen());
        ASSERT_FALSE(Menu()->IsWindowMoveIng());
    }
    void Open(const std::string& refId) { Open(Level(refId)); }

    // A tap where the part shows.
    void TapPart(const std::string& path) {
        engine::SceneObject* obj = Part(path);
        ASSERT_NE(obj, nullptr) << path;
        Tap(At(obj));
    }
    void TapStart() { TapPart("StartButton"); }
    void TapClose() { TapPart("AllView/CloseButton/Button"); }

    static std::string TextOf(const engine::SceneObject* obj) {
        auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return label ? label->text : std::string("<no label>");
    }
    static std::string SpriteOf(const engine::SceneObject* obj) {
        auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name : std::string();
    }
    static bool Shown(const engine::SceneObject* obj) { return obj && obj->activeInHierarchy(); }

    int FlyingHearts() {
        int count = 0;
        if (!Menu()) return 0;
        for (auto* heart : Menu()->sceneObject()->GetComponentsInChildren<bistro::CommonEnergyFlyObj>(true))
            count += heart->sceneObject()->destroying() ? 0 : 1;
        return count;
    }

    bistro::PlayerMoneyData& Money() { return *Core().GetPlayerMoneyData(); }
    bistro::PlayerChefData& Chefs() { return *Core().GetPlayerChefData(); }
    bistro::ZappzSDKManager& Facade() { return *bistro::ZappzSDKManager::GetInstance(); }

    // The store stand-in: purchases wait here until the test answers them.
    void UseScriptedStore() {
        Facade().isNeedRequestProductList = false;
        Facade().hooks.billing.pay = [this](const std::string& productId,
                                            bistro::SDKHooks::Billing::PayCallback done) {
            paidProducts.push_back(productId);
            pendingPay = std::move(done);
        };
    }
    // The waiting purchase answered through the facade's callback (0 is success).
    void AnswerByCallback(int code) {
        ASSERT_TRUE(pendingPay) << "no purchase is waiting";
        auto done = std::move(pendingPay);
        pendingPay = nullptr;
        done(bistro::GameReadyMenuManager::Consume_Item_Paitent_Buff, code);
    }
    // A purchase result on the event bus, as the platform's pay answer raises it.
    static void AnswerByBus(bool success, const std::string& productId = GameReadyMenuManager::Consume_Item_Paitent_Buff) {
        bistro::GameEventBus::GetInstance()->Send(bistro::SDKMessageKind::PayProduct,
                                                  bistro::PayProductyMessage(productId, success));
    }

    // Every owned chef at work in the order given (posIndex from 1), the rest idle.
    void SetWorkingChefs(const std::vector<std::string>& refIds) {
        for (const auto& [refId, info] : Chefs().GetAllPlayerChefInfo()) {
            info->SetupChefState(bistro::ChefState::Idle);
            info->posIndex = 0;
        }
        int pos = 0;
        for (const std::string& refId : refIds) {
            Chefs().UnlockChef(refId, 0);
            const bistro::PlayerChefInfoPtr* info = Chefs().GetAllPlayerChefInfo().Find(refId);
            ASSERT_TRUE(info && *info) << refId;
            (*info)->SetupChefState(bistro::ChefState::Work);
            (*info)->posIndex = ++pos;
        }
    }

    bool useFakeLevelMenu = true;
    std::vector<int> loadedScenes;
    std::vector<std::string> paidProducts;
    bistro::SDKHooks::Billing::PayCallback pendingPay;

private:
    int token_ = -1;
};

}  // namespace ready_test
