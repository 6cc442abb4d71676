// A world for the player-data kinds: the game's own tables loaded, an SDK facade whose backend
// notes its reports and answers gold requests as a test tells it, the message box's template, and
// the kinds' hooks wired to the fixture (full saves counted, the notices and achievements kept).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/camera.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/json.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_data.h"
#include "shell/save/player_data_hooks.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_prefs_keys.h"
#include "shell/save/player_suite_data.h"
#include "support/headless_fixture.h"

namespace save_test {

using bistro::Json;

// The installed backend's answers, with the reports noted and the gold answers scripted.
class ScriptedBackend : public bistro::SDKBase {
public:
    explicit ScriptedBackend(bistro::ZappzSDKManager& facade) : SDKBase(facade) {}

    void doReport(const std::string& json) override { reports.push_back(Json::parse(json)); }
    std::string doModifyGold(const std::string& json) override {
        goldRequests.push_back(Json::parse(json));
        if (goldAnswers.empty()) return "0_0";
        std::string answer = goldAnswers.front();
        goldAnswers.pop_front();
        return answer;
    }

    // The reports of one kind name, their parameters in order.
    std::vector<std::string> ReportParams(const std::string& name) const {
        std::vector<std::string> out;
        for (const Json& r : reports)
            if (r["name"] == name) out.push_back(r["param"].get<std::string>());
        return out;
    }

    std::vector<Json> reports;
    std::vector<Json> goldRequests;
    std::deque<std::string> goldAnswers;
};

// Kinds 1 to 4 and 6, made fresh; the others are not needed here.
struct Kinds {
    std::unique_ptr<bistro::PlayerMoneyData> money = std::make_unique<bistro::PlayerMoneyData>();
    std::unique_ptr<bistro::PlayerChefData> chef = std::make_unique<bistro::PlayerChefData>();
    std::unique_ptr<bistro::PlayerCollectItemData> collect = std::make_unique<bistro::PlayerCollectItemData>();
    std::unique_ptr<bistro::PlayerPassData> pass = std::make_unique<bistro::PlayerPassData>();
    std::unique_ptr<bistro::PlayerSuiteData> suite = std::make_unique<bistro::PlayerSuiteData>();

    bistro::PlayerData* Get(uint8_t kind) const {
        using K = bistro::PlayerPrefsKeys;
        switch (kind) {
            case K::Player_Money_Data_Kind: return money.get();
            case K::Player_Chef_Data_Kind: return chef.get();
            case K::Player_CollectItem_Data_Kind: return collect.get();
            case K::Player_Pass_Data_Kind: return pass.get();
            case K::Player_Suite_Data_Kind: return suite.get();
            default: return nullptr;
        }
    }
    std::vector<bistro::PlayerData*> All() const { return {money.get(), chef.get(), collect.get(), pass.get(), suite.get()}; }
};

inline void BuildCameraScene() {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
}

class SaveFixture : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().RegisterScene(0, "Title", BuildCameraScene);
        app().scenes().LoadScene(0);
        Step();
        bistro::GameEventBus::GetInstance()->Dispose();
        auto error = bistro::GameDataManager::GetInstance().Init();
        ASSERT_FALSE(error.has_value()) << "the game's tables must load";

        facade = bistro::ZappzSDKManager::GetInstance();
        auto scripted = std::make_shared<ScriptedBackend>(*facade);
        backend = scripted.get();
        facade->sdkApi = scripted;
        facade->isNeedLogin = false;  // this product's platform: plain keys

        bistro::CommonUtils::isReadUnLoginData = false;
        bistro::PlayerData::TakeDamageReports();
        bistro::PlayerSuiteData::checkPuddingSkinAchieve = nullptr;
        Rewire();
    }

    void TearDown() override {
        bistro::PlayerDataHooks::Get() = {};
        bistro::PlayerSuiteData::checkPuddingSkinAchieve = nullptr;
        bistro::CommonUtils::isReadUnLoginData = false;
        bistro::PlayerData::TakeDamageReports();
        HeadlessFixture::TearDown();
    }

    // The hooks, on the current kinds (call again after remaking them).
    void Rewire() {
        bistro::PlayerDataHooks& hooks = bistro::PlayerDataHooks::Get();
        hooks = {};
        hooks.saveAllPlayerData = [this] {
            ++fullSaves;
            for (bistro::PlayerData* kind : kinds.All()) kind->ToWrite();
            prefs().Flush();
        };
        hooks.setNewFunctionRefId = [this](const std::string& id) { newFunctionRefId = id; };
        hooks.setNextPlayLevelID = [this](const std::string& id) { nextPlayLevelID = id; };
        hooks.reachOnceAchievement = [this](const std::string& id) { kinds.collect->ReachOnceAchievement(id); };
    }

    // Fresh kinds, as a new load makes them.
    void Remake() {
        kinds = Kinds{};
        Rewire();
    }

    engine::PrefStore& prefs() { return app().prefs(); }
    // The key a damaged text of key was kept under, found from the clock value before the load.
    std::string BackupKey(const std::string& key, int64_t before) {
        for (int64_t t = before; t <= before + 2; ++t) {
            std::string candidate = key + "_Damaged_" + std::to_string(t);
            if (prefs().Has(candidate)) return candidate;
        }
        return {};
    }
    std::string Stored(const std::string& key) { return prefs().GetString(key); }
    Json StoredJson(const std::string& key) { return Json::parse(prefs().GetString(key)); }

    bistro::ZappzSDKManager* facade = nullptr;
    ScriptedBackend* backend = nullptr;
    Kinds kinds;
    int fullSaves = 0;
    std::string newFunctionRefId;
    std::string nextPlayLevelID;
};

}  // namespace save_test
