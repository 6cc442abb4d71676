// The skeleton-data assets the skeleton cache loads, by asset name and resource path.
#pragma once

#include <string>

namespace bistro {

struct SkeletonDataAssetConstant {
    static inline const std::string ASSET_CUSTOMER = "Customer";
    // The hub's customers (the collection book's figures) are the level's own.
    static inline const std::string ASSET_CUSTOMER_PATH = "Level/Customer/Customer";
    static inline const std::string ASSET_CHEF = "Chef";
    // The chef is the kitchen's own figure, and the brother the thief in his chef's clothes.
    static inline const std::string ASSET_Chef_PATH = "Level/Chef/Chef";
    static inline const std::string ASSET_BROTHER = "Brother";
    static inline const std::string ASSET_BROTHER_PATH = "Level/BigEvent/OpeningChef";
    static inline const std::string ASSET_PUDDING_1 = "Pudding_1";
    static inline const std::string ASSET_PUDDING_1_PATH = "UI/Pass/MainMenuPack/MainMenuPudding/MainMenuPudding_SkeletonData";
    static inline const std::string ASSET_PUDDING_2 = "Pudding_2";
    static inline const std::string ASSET_PUDDING_2_PATH = "UI/Pass/MainMenuPack/MainMenuPudding/MainMenuPudding_2_SkeletonData";
    static inline const std::string ASSET_PUDDING_3 = "Pudding_3";
    static inline const std::string ASSET_PUDDING_3_PATH = "UI/Pass/MainMenuPack/MainMenuPudding/MainMenuPudding_3_SkeletonData";
};

}  // namespace bistro
