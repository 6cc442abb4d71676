// The SDK's answers to the facade and the store's answers to the billing bridge, as the phone side
// delivers them: one text to a named method. The first byte picks the answer.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "platform/billing/android_sdk_mgr.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bistro_fuzz::App();
    const bistro_fuzz::Input in = bistro_fuzz::Split(data, size);
    bistro::ZappzSDKManager* facade = bistro::ZappzSDKManager::GetInstance();
    bistro::AndroidSDKMgr* billing = bistro::AndroidSDKMgr::Instance();
    switch (in.choice % 16) {
        case 0: facade->OnInit(in.text); break;
        case 1: facade->OnLogin(in.text); break;
        case 2: facade->OnPay(in.text); break;
        case 3: facade->OnShare(in.text); break;
        case 4: facade->OnAds(in.text); break;
        case 5: facade->OnRequestProductList(in.text); break;
        case 6: facade->OnSendServer(in.text); break;
        case 7: facade->OnLoginRealName(in.text); break;
        case 8: facade->OnOpenRealName(in.text); break;
        case 9: if (billing) billing->paySuccessCallBack(in.text); break;
        case 10: if (billing) billing->payFailCallBack(in.text); break;
        case 11: if (billing) billing->queryProductPriceSuccessCallback(in.text); break;
        case 12: if (billing) billing->queryProductPriceFailCallback(in.text); break;
        case 13: if (billing) billing->querySuccessCallBack(in.text); break;
        case 14: if (billing) billing->queryFailCallBack(in.text); break;
        default: if (billing) billing->onErrorCallback(in.text); break;
    }
    return 0;
}
