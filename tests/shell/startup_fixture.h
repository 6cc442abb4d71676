// A whole game on the headless engine: the content registered, the title scene loaded as the bistro
// program loads it, and helpers to wait for the welcome button and tap objects where they show.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/ui_query.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_data.h"
#include "support/headless_fixture.h"

namespace shell_test {

class StartupFixture : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
    }

    // A second launch on the same data folder (the old engine quits normally first).
    void RelaunchGame() {
        Relaunch();
        RegisterContent();
    }

    // Loads the title scene, as the program does before its first frame.
    void StartGame() { app().scenes().LoadScene(0); }

    bistro::GameManager& Core() { return *bistro::GameManager::instance; }
    bistro::ZappzSDKManager& Facade() { return *bistro::ZappzSDKManager::instance; }
    engine::PrefStore& Store() { return app().prefs(); }

    // The active object at a path ("Canvas/WelcomeView/Button"), or null.
    engine::SceneObject* Find(const std::string& path) { return app().scenes().FindActive(path); }

    // Runs frames until the object at path is active, at most seconds of game time; null when it
    // never shows.
    engine::SceneObject* WaitFor(const std::string& path, float seconds = 12) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (engine::SceneObject* obj = Find(path)) return obj;
            Step();
        }
        return Find(path);
    }

    engine::SceneObject* WaitForWelcomeButton() { return WaitFor("Canvas/WelcomeView/Button"); }

    // A tap through the input layer where the object shows.
    void TapObject(const engine::SceneObject* obj) {
        ASSERT_NE(obj, nullptr);
        std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(obj);
        ASSERT_TRUE(at.has_value()) << obj->name() << " is not on the screen";
        Tap(*at);
    }

    // Every text the nine kinds keep, by key (plain form: no login in this product).
    std::map<std::string, std::string> StoredKinds() {
        std::map<std::string, std::string> out;
        for (const auto& [kind, data] : Core().GetAllPlayerDataDict())
            for (const std::string& key : data->GetStoredKeys())
                out[key] = Store().Has(key) ? Store().GetString(key) : std::string("<absent>");
        return out;
    }
};

// A backend that answers init with the given channel and login rule and otherwise behaves as the
// installed one (logins answer at once with user "1" or "2").
class ChannelBackend : public bistro::SDKBase {
public:
    ChannelBackend(bistro::ZappzSDKManager& facade, std::string channel, bool needLogin)
        : SDKBase(facade), channel_(std::move(channel)), needLogin_(needLogin) {}

    void Init(const std::string& /*json*/) override {
        bistro::Json answer;
        answer["isCanAds"] = 1;
        answer["isNeedLogin"] = needLogin_ ? 1 : 0;
        answer["isNeedLogout"] = 0;
        answer["isNeedRequestProductList"] = 1;
        answer["isCanShare"] = 0;
        answer["SDKChannel"] = channel_;
        answer["region"] = 1;
        facade.OnInit(answer.dump());
    }

private:
    std::string channel_;
    bool needLogin_;
};

// Installs that backend for the next start (the facade is made now and kept across scenes).
inline void UseChannel(const std::string& channel, bool needLogin) {
    bistro::ZappzSDKManager::GetInstance()->SetBackendFactory(
        [channel, needLogin](bistro::ZappzSDKManager& facade) -> std::unique_ptr<bistro::SDKBase> {
            return std::make_unique<ChannelBackend>(facade, channel, needLogin);
        });
}

}  // namespace shell_test
