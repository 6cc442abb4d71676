// A second local backend, for the CTCC channel: it answers at once like the installed SDKBase, but
// its init answer names channel 12 and switches off ads, login, logout, the product list and
// sharing. Not installed in this product.
#pragma once

#include <string>

#include "platform/sdk_manager/sdk_base.h"

namespace bistro {

class CTCCSDK : public SDKBase {
public:
    explicit CTCCSDK(ZappzSDKManager& facade);

    void Init(const std::string& json) override;
    void Pay(const std::string& json) override;
};

}  // namespace bistro
