#include "platform/sdk_manager/report_type.h"

namespace bistro {

std::string_view ReportTypeName(ReportType type) {
    switch (type) {
        case ReportType::unLockLevel: return "unLockLevel";
        case ReportType::enterLevel: return "enterLevel";
        case ReportType::levelSuccess: return "levelSuccess";
        case ReportType::levelFailed: return "levelFailed";
        case ReportType::unlockSkin: return "unlockSkin";
        case ReportType::buyGold: return "buyGold";
        case ReportType::buySpecialItem: return "buySpecialItem";
        case ReportType::unLockChef: return "unLockChef";
        case ReportType::unLockFurniture: return "unLockFurniture";
        case ReportType::unLockFoodMenu: return "unLockFoodMenu";
        case ReportType::upGradeFoodMenu: return "upGradeFoodMenu";
        case ReportType::unLockDevice: return "unLockDevice";
        case ReportType::upGradeDevice: return "upGradeDevice";
    }
    return "";
}

}  // namespace bistro
