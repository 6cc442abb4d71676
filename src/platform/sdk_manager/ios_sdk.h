// The backend of an iPhone build: it behaves as the installed SDKBase. Not installed in this
// product.
#pragma once

#include "platform/sdk_manager/sdk_base.h"

namespace bistro {

class IOSSDK : public SDKBase {
public:
    // The prefix of the store's product ids on that platform; nothing reads it.
    static constexpr const char* IAP_Start_Str = "zar.ired.";

    explicit IOSSDK(ZappzSDKManager& facade) : SDKBase(facade) {}
};

}  // namespace bistro
