// The phone maker's device-information object; kept for the one query it offers.
#pragma once

namespace bistro {

class IOSDeviceInfo {
public:
    // The one instance, made on first use.
    static IOSDeviceInfo& GetInstance();

    bool isLowEndDevice() const { return false; }

private:
    IOSDeviceInfo() = default;
};

}  // namespace bistro
