/*
 * Binds each button under the list to its child index, runs the action chosen by that index on a
 * click, and keeps one status text in step with the ad network, the reward count and the SDK
 * client. Clicks arrive only once Start has found the list. The status is rebuilt after a click
 * and on every update, so a change made outside the panel shows as well.
 */
#include "platform/sdk_client/test_sdk.h"

#ifndef BISTRO_RELEASE

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/string_utils.h"
#include "platform/ads/ad_mgr.h"
#include "platform/sdk_client/game_sdk_manager.h"

namespace bistro {

namespace {

std::string Text(const std::string& textId) { return CommonUtils::GetStr(LocalString::TryGet(textId)); }

}  // namespace

void TestSDK::Start() {
    engine::SceneObject* list = sceneObject()->Find(List_Name);
    if (!list) {
        engine::Log::Warning("TestSDK: the panel has no \"{}\"; no button bound", List_Name);
        return;
    }
    // The index counts all children, also those without a button: with a button, a label and a
    // button in the list, the last one is index 2 and initialises the SDK client.
    for (int i = 0; i < list->childCount(); ++i) {
        engine::SceneObject* child = list->GetChild(i);
        auto* button = child ? child->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        engine::Ref<TestSDK> self(this);
        const int index = i;
        button->onClick.AddListener([self, index] {
            if (self) self->OnClickBtn(index);
        });
    }
    RefreshStatus();
}

void TestSDK::OnClickBtn(int index) {
    engine::Log::Debug("TestSDK::OnClickBtn {}", index);
    switch (index) {
        case 0:
            AdMgr::Instance()->InitData();
            break;
        case 1: {
            engine::Ref<TestSDK> self(this);
            AdMgr::Instance()->ShowRewardedAd(
                [self, index] {
                    // The reward is counted only while the reference still yields a panel, because
                    // the ad can end after the panel is gone.
                    engine::Log::Debug("TestSDK::ShowRewardedAd success - btn_{}", index);
                    if (TestSDK* panel = self.get()) ++panel->rewarded_;
                },
                nullptr);
            break;
        }
        case 2:
            GameSDKManager::GetInstance()->InitData();
            break;
        default:
            break;
    }
    RefreshStatus();
}

void TestSDK::Update() { RefreshStatus(); }

void TestSDK::RefreshStatus() {
    AdMgr* ads = AdMgr::instance.get();
    const std::string status =
        fmt::format("{}\n{}\n{}", Text(ads && ads->isInited ? "TestSDK_Ads_On" : "TestSDK_Ads_Off"),
                    StringUtils::ReplaceAll(Text("TestSDK_Rewarded"), "{0}", std::to_string(rewarded_)), Text(GameSDKManager::isInit ? "TestSDK_Library_On" : "TestSDK_Library_Off"));
    // Update comes through here each time, so the label is looked up and written only when the
    // text has changed.
    if (status == shownStatus_) return;
    shownStatus_ = status;
    if (engine::SceneObject* line = sceneObject()->Find(Status_Name))
        if (auto* label = line->GetComponent<engine::Text>()) label->text = status;
}

}  // namespace bistro

#endif  // BISTRO_RELEASE
