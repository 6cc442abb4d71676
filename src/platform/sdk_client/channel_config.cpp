#include "platform/sdk_client/channel_config.h"

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/core/settings.h"

namespace bistro {

namespace {

std::string Setting(const char* key) {
    engine::Application* app = engine::Application::CurrentOrNull();
    return app ? app->settings().GetString(key) : std::string();
}

}  // namespace

std::string ChannelConfig::Url_Game_Pay() { return Setting(Pay_Server_Setting); }

std::string ChannelConfig::GetUrl(const std::string& path) {
    const std::string server = Url_Game_Pay();
    return server.empty() ? std::string() : server + path;
}

Json ChannelConfig::GetJsonConfig() const {
    Json payData;
    payData["url"] = "";
    payData["orderVerifierURL"] = Url_Game_Pay_Order_Verifier_AppleStore();
    payData["orderVerifierURL_lost"] = Url_Game_Pay_Order_Verifier_AppleStore_Lost();
    Json config;
    config["printState"] = isPrint;
    config["appId"] = Apple_App_Id();
    config["payData"] = std::move(payData);
    engine::Application* app = engine::Application::CurrentOrNull();
    config["deviceUUID"] = app ? app->device().UniqueId() : std::string();
    config["channel"] = static_cast<int>(channel);
    return config;
}

std::string ChannelConfig_IOS::Apple_App_Id() const { return Setting(App_Id_Setting); }

ChannelConfig& GameSDKConstant::channelConfig() {
    static ChannelConfig config;
    return config;
}

ChannelConfig_IOS& GameSDKConstant::channelConfig_iOS() {
    static ChannelConfig_IOS config;
    return config;
}

}  // namespace bistro
