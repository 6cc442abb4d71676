// The SDK library on a fresh engine: its object made, its backend installed (the local BaseSDK, or
// the one that hands requests to the desktop activity, whose answers come on a later frame), every
// answer seen on its bus noted, and the requests the activity got counted.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/phone/desktop_activity.h"
#include "engine/phone/java_bridge.h"
#include "framework/utils/json.h"
#include "platform/sdk_library/activity_sdk.h"
#include "platform/sdk_library/sdk_api_message.h"
#include "platform/sdk_library/sdk_manager.h"
#include "support/headless_fixture.h"

namespace sdk_library_test {

using bistro::Json;
using bistro::Corvanel::SDKEventConstant;
using bistro::Corvanel::SDKManager;

class LibraryFixture : public bistro_test::HeadlessFixture {
protected:
    static constexpr float kTimeout = 2.0f;

    void SetUp() override {
        HeadlessFixture::SetUp();
        app().settings().Set(bistro::Corvanel::WaitingCallbacks::Timeout_Setting, std::to_string(kTimeout));
    }

    // The library with the local backend.
    SDKManager* Local() {
        SDKManager* sdk = SDKManager::GetInstance();
        sdk->InitData(Json::object());
        return sdk;
    }
    // The library with the backend that hands every request to the desktop activity; the activity
    // echoes a request on the next frame unless a test gives its type another answer.
    SDKManager* ThroughActivity() {
        SDKManager* sdk = SDKManager::GetInstance();
        sdk->SetBackendFactory([this](SDKManager& m) {
            return std::make_unique<bistro::Corvanel::ActivitySDK>(m, app().bridge());
        });
        sdk->InitData(Json::object());
        Step(2);
        return sdk;
    }
    // Requests of a type reach the activity and are counted; answered with `answer` (nothing: never).
    void ActivityAnswers(int type, std::optional<std::string> answer) {
        app().bridge().desktopActivity().SetLibraryResponder(type, [this, answer](const std::string& request) {
            activityGot.push_back(Json::parse(request));
            return answer;
        });
    }
    // Notes "typed <type>" and "event0 <type>" for every answer raised on the library's bus.
    void Listen(SDKManager* sdk, std::vector<SDKEventConstant> types) {
        for (SDKEventConstant t : types)
            sdk->Register(t, [this](int key, const engine::BusMessage& m) {
                const auto* answer = dynamic_cast<const bistro::Corvanel::SDKApiMessage*>(&m);
                order.push_back((key == 0 ? "event0 " : "typed ") + (answer ? answer->json["type"].dump() : "?"));
                if (answer && key == 0) answers.push_back(answer->json);
            });
    }

    std::vector<std::string> order;
    std::vector<Json> answers;  // as raised under event 0
    std::vector<Json> activityGot;
};

}  // namespace sdk_library_test
