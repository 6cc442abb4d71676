// A small world for the collection, outfit, furniture, badge, tutorial and account kinds: four
// customer types, six furniture pieces in three slots (two of them free), three outfits with
// bonuses of 10 %, 20 % and 5 %, the message box, a fresh event bus that records achievement
// notices, and an SDK facade whose backend notes its analytics reports.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/camera.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/json.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/customer_loader.h"
#include "shell/config/furniture_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/suite_loader.h"
#include "shell/save/player_data.h"
#include "shell/save/player_data_hooks.h"
#include "shell/save/player_suite_data.h"
#include "support/headless_fixture.h"

namespace kinds_test {

using bistro::Json;

class NotingBackend : public bistro::SDKBase {
public:
    explicit NotingBackend(bistro::ZappzSDKManager& facade) : SDKBase(facade) {}
    void doReport(const std::string& json) override { reports.push_back(Json::parse(json)); }
    std::vector<Json> reports;
};

inline void BuildCameraScene() {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
}

inline Json CustomerTable() {
    Json types = Json::object();
    for (int i = 1; i <= 4; ++i) {
        std::string id = "customerType_" + std::to_string(i);
        types[id] = {{"refId", id}, {"kind", 1},         {"clothes", "c"},       {"gender", 1},
                     {"name", "n"}, {"descrition", "d"}, {"maxSatisfaction", 3}, {"foodMenuRefId", "foodMenu_1"},
                     {"rare", 0}};
    }
    return Json{
        {"customerKind",
         {{"configData", {{"customerKind_1", {{"refId", "customerKind_1"}, {"name", "n"}, {"descrition", "d"}}}}}}},
        {"customerType", {{"configData", types}}},
        {"customer", {{"configData", Json::object()}}}};
}

inline Json FurnitureTable() {
    Json pieces = Json::object();
    // id, slot, price: slots 1 and 2 have a free piece each; slot 3 has none.
    const std::vector<std::tuple<std::string, int, int>> rows = {{"furniture_111", 1, 0},   {"furniture_112", 1, 800},
                                                                 {"furniture_121", 2, 0},   {"furniture_122", 2, 600},
                                                                 {"furniture_231", 3, 400}, {"furniture_232", 3, 900}};
    for (const auto& [id, slot, price] : rows)
        pieces[id] = {{"refId", id},          {"type", 1},     {"subType", slot}, {"icon", "i"},
                      {"subSpriteName", "s"}, {"price", price}};
    return Json{{"furniture", {{"configData", pieces}}}};
}

inline Json SuiteTable() {
    auto outfit = [](const std::string& id, const std::string& buff) {
        return Json{{"refId", id},
                    {"onestoreRefId", "o"},
                    {"owner", 1},
                    {"subSpriteName", "s"},
                    {"skin", 1},
                    {"materialIcon", "m"},
                    {"materialId", "item_101"},
                    {"way", 1},
                    {"materialNum", 1},
                    {"name", "n"},
                    {"description", "d"},
                    {"price", 0},
                    {"buff", buff}};
    };
    return Json{{"skinSuite",
                 {{"configData",
                   {{"skinSuite_1", outfit("skinSuite_1", "1,10")},
                    {"skinSuite_2", outfit("skinSuite_2", "1,20")},
                    {"skinSuite_3", outfit("skinSuite_3", "2,5")},
                    {"skinSuite_4", outfit("skinSuite_4", "")}}}}},
                {"consumeItem", {{"configData", Json::object()}}}};
}

class SmallTablesFixture : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().RegisterScene(0, "Title", BuildCameraScene);
        app().scenes().RegisterScene(1, "Hub", BuildCameraScene);
        app().scenes().LoadScene(0);
        Step();
        bistro::GameEventBus::GetInstance()->Dispose();
        achievementSub = bistro::GameEventBus::GetInstance()->ListenFor<bistro::AchievementUnlockMessage>(
            bistro::GameMessageKind::Achievement_Unlock,
            std::function<void(const bistro::AchievementUnlockMessage&)>(
                [this](const bistro::AchievementUnlockMessage& m) { unlocked.push_back(m.refId); }));

        auto customer = std::make_shared<bistro::CustomerLoader>();
        customer->ChangeGameRecordData(CustomerTable());
        auto furniture = std::make_shared<bistro::FurnitureLoader>();
        furniture->ChangeGameRecordData(FurnitureTable());
        auto suite = std::make_shared<bistro::SuiteLoader>();
        suite->ChangeGameRecordData(SuiteTable());
        bistro::LoaderMap loaders;
        loaders[bistro::CustomerLoader::File_Name] = customer;
        loaders[bistro::FurnitureLoader::File_Name] = furniture;
        loaders[bistro::SuiteLoader::File_Name] = suite;
        bistro::GameDataManager::GetInstance().RegisterLoader(std::move(loaders));

        facade = bistro::ZappzSDKManager::GetInstance();
        auto noting = std::make_shared<NotingBackend>(*facade);
        backend = noting.get();
        facade->sdkApi = noting;
        facade->isNeedLogin = false;

        bistro::CommonUtils::isReadUnLoginData = false;
        bistro::PlayerDataHooks::Get() = {};
        bistro::PlayerSuiteData::checkPuddingSkinAchieve = nullptr;
        bistro::PlayerData::TakeDamageReports();
        // What the kinds write goes into the open transaction; the tests look for unflushed writes.
        prefs().Flush();
    }

    void TearDown() override {
        achievementSub.Reset();
        bistro::PlayerDataHooks::Get() = {};
        bistro::PlayerSuiteData::checkPuddingSkinAchieve = nullptr;
        bistro::PlayerData::TakeDamageReports();
        bistro::GameEventBus::GetInstance()->Dispose();
        HeadlessFixture::TearDown();
    }

    engine::PrefStore& prefs() { return app().prefs(); }
    std::string Stored(const std::string& key) { return prefs().GetString(key); }
    Json StoredJson(const std::string& key) { return Json::parse(prefs().GetString(key)); }

    // The reports of one kind name, their parameters in order.
    std::vector<std::string> ReportParams(const std::string& name) const {
        std::vector<std::string> out;
        for (const Json& r : backend->reports)
            if (r["name"] == name) out.push_back(r["param"].get<std::string>());
        return out;
    }

    // The text the message box shows, or "" while it is hidden.
    std::string BoxText() {
        bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
        return box && box->IsShowing() ? box->text->text : std::string();
    }
    void CloseBox() {
        if (bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get()) box->Hide();
    }

    bistro::ZappzSDKManager* facade = nullptr;
    NotingBackend* backend = nullptr;
    std::vector<std::string> unlocked;
    bistro::GameEventBus::Subscription achievementSub;
};

}  // namespace kinds_test
