#include "platform/sdk_manager/ctcc_sdk.h"

#include "framework/utils/json.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"

namespace bistro {

CTCCSDK::CTCCSDK(ZappzSDKManager& owner) : SDKBase(owner) { PrintLog("CTCCSDK", "CTCCSDK", ""); }

void CTCCSDK::Init(const std::string& json) {
    PrintLog("CTCCSDK", "Init", json);
    Json answer;
    answer["isCanAds"] = 0;
    answer["isNeedLogin"] = 0;
    answer["isNeedLogout"] = 0;
    answer["isNeedRequestProductList"] = 0;
    answer["isCanShare"] = 0;
    // A number: the facade reads it as its text, "12".
    answer["SDKChannel"] = 12;
    answer["region"] = 1;
    facade.OnInit(answer.dump());
    LoadPlayerDataOutsideTitle();
}

void CTCCSDK::Pay(const std::string& json) {
    PrintLog("CTCCSDK", "Pay", json);
    SDKBase::Pay(json);
}

}  // namespace bistro
