// The started game taken to the hub, with the hub's own notice window: helpers to show a list of
// notice ids as a producer does, to press the notice's OK button and to read what the player sees.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_data.h"
#include "menus/hub/new_function_view.h"
#include "menus/hub/pass_center.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "support/headless_fixture.h"

namespace notice_test {

class NoticeFixture : public bistro_test::HeadlessFixture {
protected:
    static constexpr float Pop_Time = bistro::NewFunctionView::Pop_Time;

    void SetUp() override {
        HeadlessFixture::SetUp();
        StartGame();
    }

    // The start-up as a launch runs it: the title scene loads the tables and the player data.
    void StartGame() {
        RegisterContent();
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Main);
        for (int i = 0; i < 600 && !(bistro::GameManager::instance && Core().GetPlayerPassData()); ++i) Step();
        ASSERT_TRUE(bistro::GameManager::instance) << "the title scene made no core";
        ASSERT_NE(Core().GetPlayerCollectItemData(), nullptr);
        ASSERT_EQ(Core().curLanguageType, bistro::LanguageType::en_US);
    }

    // The hub with its own notice; runs until its bars have slid in.
    void EnterHub() {
        Core().LoadScene(bistro::SceneConstant::Scene_Pass);
        for (int i = 0; i < 120 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Pass; ++i) Step();
        ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Pass);
        ASSERT_NE(Center(), nullptr);
        StepSeconds(0.6f);
        ASSERT_NE(Controller(), nullptr) << "the hub has no notice";
        ASSERT_NE(View(), nullptr);
    }

    bistro::GameManager& Core() { return *bistro::GameManager::instance; }
    bistro::PassCenter* Center() { return bistro::PassCenter::Live(); }
    bistro::NewFunctionController* Controller() { return Center() ? Center()->newFunctionController.get() : nullptr; }
    bistro::NewFunctionView* View() {
        bistro::NewFunctionController* c = Controller();
        return c ? dynamic_cast<bistro::NewFunctionView*>(c->view.get()) : nullptr;
    }
    bistro::PlayerCollectItemData& Collection() { return *Core().GetPlayerCollectItemData(); }
    bistro::PlayerMoneyData& Money() { return *Core().GetPlayerMoneyData(); }

    // As a producer shows it: a fresh input, gone when the call returns.
    void Show(std::vector<std::string> ids) {
        bistro::NewFunctionInputData input;
        input.functionRefId = std::move(ids);
        Controller()->ShowView(&input);
    }
    // The notice's OK button pressed.
    void Confirm() {
        engine::SceneObject* ok = Window()->Find("Content/ConfirmButton");
        ASSERT_NE(ok, nullptr);
        ok->GetComponent<engine::Button>()->onClick.Invoke();
    }
    void WaitPopIn() { StepSeconds(Pop_Time + 0.1f); }

    engine::SceneObject* Window() { return View()->sceneObject(); }
    engine::SceneObject* Child(const std::string& path) { return Window()->Find(path); }
    bool Open() { return Child("Content")->activeSelf(); }
    std::string Label(const std::string& path) {
        engine::SceneObject* obj = Child(path);
        auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no label>";
    }
    std::string Title() { return Label("Content/TipsBG/Title"); }
    std::string Body() { return Label("Content/TipsBG/Text"); }
    // The icon's sprite name; "" when it shows none.
    std::string Icon() {
        auto* image = Child("Content/Item")->GetComponent<engine::Image>();
        return image && image->sprite ? image->sprite->name : "";
    }
    std::string IconPack() {
        auto* image = Child("Content/Item")->GetComponent<engine::Image>();
        return image && image->sprite ? image->sprite->pack : "";
    }
    std::string GoldLabel() {
        bistro::GamePassManager* nav = Center()->gamePassManager.get();
        return nav && nav->goldCountLable ? nav->goldCountLable->text : "<no label>";
    }
};

}  // namespace notice_test
