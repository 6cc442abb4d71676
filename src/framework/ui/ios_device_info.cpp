/*
 * Creates the single instance once, even if first calls coincide.
 */
#include "framework/ui/ios_device_info.h"

namespace bistro {

IOSDeviceInfo& IOSDeviceInfo::GetInstance() {
    static IOSDeviceInfo instance;
    return instance;
}

}  // namespace bistro
