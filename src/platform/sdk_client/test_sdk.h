// The SDK test panel of the debug log console: the buttons under its child "List", bound by their
// child index when the panel first runs: 0 starts the rewarded-ad network (AdMgr::InitData), 1 shows
// a rewarded ad, 2 initialises the SDK library's client (GameSDKManager::InitData). A status line
// tells what each has done. Release builds contain none of it.
#pragma once

#ifndef BISTRO_RELEASE

#include <string>

#include "engine/core/component.h"

namespace bistro {

class TestSDK : public engine::Component {
public:
    static constexpr const char* List_Name = "List";
    static constexpr const char* Status_Name = "Status";

    void OnClickBtn(int index);
    // How many rewarded ads this panel has shown to their reward.
    int rewardedCount() const { return rewarded_; }

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshStatus();

    int rewarded_ = 0;
    std::string shownStatus_;
};

}  // namespace bistro

#endif  // BISTRO_RELEASE
